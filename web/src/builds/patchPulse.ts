// The patch pulse: which patch the static data is on, whether the built-in tables match it, a
// short meta list, and the publisher's patch-notes page for a patch.
import { CHAMPION_DATA_PATCH, championIdByName } from "../data/champions/catalogue";
import { gamePatchLabel, parseGamePatch } from "../data/gamePatch";
import { PUBLISHER_SITE_PREFIX } from "../config/addresses";
import { BAKED_NAME_KEYS } from "../staticData/itemTables";
import { CHAMPION_BUILD_TABLE } from "./championBuildTable";

export const BUILTIN_DATA_VERSION = "16.16.1";
const BUILTIN_MAJOR_MINOR = "16.16";
const CURATED_META_PATCH = "16.14";
const LIVE_META_MIN_GAMES = 30;

export interface PatchPulse {
  ddragonVersion: string;
  gamePatch: string;
  catalogPatch: string;
  inSync: boolean;
}

export type MetaTier = "OP" | "S" | "A" | "B" | "C";

export interface PatchChangelog {
  pulse: PatchPulse;
  itemCount: number;
  itemPatch: string;
  metaLive: boolean;
  metaPatch: string;
  metaTop: Array<{ champion: string; tier: MetaTier; score: number }>;
  strengthTop: Array<{ champion: string; score: number }>;
  botlaneWatch: Array<{ champion: string; name: string; archetype: string }>;
  highlightKeys: Array<{ key: string; n?: number; patch?: string }>;
}

export interface ChampionStatsRow {
  championName?: unknown;
  sampleSize?: unknown;
  winRate?: unknown;
  pickRate?: unknown;
  banRate?: unknown;
}

// The fallback meta list of patch 16.14, ADC only, every entry tier C.
const CURATED_META: ReadonlyArray<readonly [string, number]> = [
  ["jinx", 59],
  ["kaisa", 59],
  ["caitlyn", 57],
  ["ashe", 55],
  ["ezreal", 53],
  ["miss-fortune", 52],
  ["jhin", 51],
  ["smolder", 50],
  ["varus", 49],
  ["tristana", 49],
  ["draven", 49],
  ["samira", 49],
  ["xayah", 48],
  ["seraphine", 48],
  ["sivir", 47],
  ["vayne", 47],
  ["lucian", 46],
  ["twitch", 46],
  ["kog-maw", 46],
  ["nilah", 46],
  ["aphelios", 45],
  ["zeri", 45],
  ["ziggs", 44],
  ["kalista", 41],
];

const majorMinor = (version: string): string | null => {
  const patch = parseGamePatch(version);
  return patch ? `${patch.major}.${patch.minor}` : null;
};

export function patchPulse(version?: string | null): PatchPulse {
  const given = typeof version === "string" && version.trim() !== "" ? version.trim() : null;
  const ddragonVersion = given ?? BUILTIN_DATA_VERSION;
  // Another version is in sync when its major.minor is the built-in tables' one.
  const inSync =
    given === null || given === BUILTIN_DATA_VERSION || majorMinor(given) === BUILTIN_MAJOR_MINOR;
  return {
    ddragonVersion,
    gamePatch: gamePatchLabel(ddragonVersion),
    catalogPatch: gamePatchLabel(CHAMPION_DATA_PATCH),
    inSync,
  };
}

const finite = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? value : null;
const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

function tierOf(score: number): MetaTier {
  if (score >= 90) return "OP";
  if (score >= 82) return "S";
  if (score >= 72) return "A";
  if (score >= 60) return "B";
  return "C";
}

function liveMeta(
  rows: readonly ChampionStatsRow[],
): Array<{ champion: string; tier: MetaTier; score: number }> {
  const meta: Array<{ champion: string; tier: MetaTier; score: number }> = [];
  for (const row of rows) {
    if (!row || typeof row !== "object") continue;
    const games = finite(row.sampleSize);
    const champion = typeof row.championName === "string" ? championIdByName(row.championName) : null;
    if (games === null || games < LIVE_META_MIN_GAMES || champion === null) continue;
    const win = clamp(50 + ((finite(row.winRate) ?? 0.5) - 0.5) * 220, 0, 100);
    const pick = Math.sqrt(Math.max(0, finite(row.pickRate) ?? 0)) * 220;
    const ban = Math.sqrt(Math.max(0, finite(row.banRate) ?? 0)) * 180;
    const score = Math.round(clamp(0.65 * win + 0.2 * pick + 0.15 * ban, 0, 100));
    meta.push({ champion, tier: tierOf(score), score });
  }
  return meta.sort((a, b) => b.score - a.score);
}

export function patchChangelog(
  version: string | null | undefined,
  statistics: readonly ChampionStatsRow[] | null | undefined,
  strengthTable: Readonly<Record<string, number>> = {},
): PatchChangelog {
  const pulse = patchPulse(version);
  const live = liveMeta(Array.isArray(statistics) ? statistics : []);
  const meta =
    live.length > 0
      ? live
      : CURATED_META.map(([champion, score]) => ({ champion, tier: "C" as const, score }));
  const metaLive = meta.length > 0;
  const metaPatch = live.length > 0 ? pulse.gamePatch : gamePatchLabel(CURATED_META_PATCH);
  const strength =
    live.length > 0
      ? live.map(({ champion, score }) => ({ champion, score }))
      : Object.entries(strengthTable)
          .filter(([, score]) => typeof score === "number" && Number.isFinite(score))
          .map(([champion, score]) => ({ champion, score }));
  const botlaneWatch = CHAMPION_BUILD_TABLE.slice(0, 8).map((row) => ({
    champion: row.slug,
    name: row.name,
    archetype: row.suggestedArchetype,
  }));
  const itemCount = BAKED_NAME_KEYS.size;
  const highlightKeys: PatchChangelog["highlightKeys"] = [
    { key: "patch.hl.assets", patch: pulse.gamePatch },
    { key: "patch.hl.items", n: itemCount, patch: BUILTIN_DATA_VERSION },
    metaLive
      ? { key: "patch.hl.meta", patch: metaPatch || pulse.gamePatch, n: meta.length }
      : { key: "patch.hl.metaOff" },
  ];
  if (botlaneWatch.length > 0) {
    highlightKeys.push({
      key: "patch.hl.botlane",
      n: botlaneWatch.length,
      patch: gamePatchLabel(BUILTIN_DATA_VERSION),
    });
  }
  return {
    pulse,
    itemCount,
    itemPatch: BUILTIN_DATA_VERSION,
    metaLive,
    metaPatch,
    metaTop: meta.slice(0, 6),
    strengthTop: strength.sort((a, b) => b.score - a.score).slice(0, 6),
    botlaneWatch,
    highlightKeys,
  };
}

const NOTES_LOCALES: Readonly<Record<string, string>> = {
  en: "en-us",
  tr: "tr-tr",
  ru: "ru-ru",
  ko: "ko-kr",
  pt: "pt-br",
  es: "es-es",
  fr: "fr-fr",
  de: "de-de",
};

/** The publisher's notes page of the version's patch, else the patch-notes index page. */
export function patchNotesUrl(locale: string | null | undefined, version: string | null | undefined): string {
  const path =
    (typeof locale === "string" && Object.hasOwn(NOTES_LOCALES, locale) && NOTES_LOCALES[locale]) || "en-us";
  const label = gamePatchLabel(typeof version === "string" ? version.trim() : "");
  const [majorText = "", minorText = ""] = label.split(".");
  const major = /^\d+$/.test(majorText) ? Number(majorText) : NaN;
  const minor = /^\d+/.exec(minorText)?.[0];
  if (!Number.isInteger(major) || minor === undefined) {
    return `${PUBLISHER_SITE_PREFIX}${path}/news/tags/patch-notes/`;
  }
  const slug =
    major >= 26
      ? `league-of-legends-patch-${major}-${Number(minor)}-notes`
      : `patch-${major}-${Number(minor)}-notes`;
  return `${PUBLISHER_SITE_PREFIX}${path}/news/game-updates/${slug}/`;
}

export const twoPartPatch = (version: string | null | undefined): string =>
  gamePatchLabel(typeof version === "string" ? version : "")
    .split(".")
    .slice(0, 2)
    .join(".");
