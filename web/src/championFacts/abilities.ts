// A champion's passive and four abilities in the page language, fetched per champion from the
// static-data CDN and kept in a small recently-used cache (failed lookups included).
import { staticDataUrl } from "../config/addresses";
import { pathSegment } from "../config/pathSegment";
import { championInfo } from "../data/champions/catalogue";
import { currentDataVersion } from "../staticData/dataVersion";
import { riotLocaleOf } from "../i18n/riotLocale";

export type AbilitySlot = "P" | "Q" | "W" | "E" | "R";

export interface Ability {
  slot: AbilitySlot;
  name: string;
  icon: string;
  description: string;
  cooldown: number[];
  cost: number[];
  range: number[];
}

export interface ChampionAbilities {
  championId: string;
  locale: string;
  abilities: Ability[];
  title: string | null;
  difficulty: number | null;
}

export const ABILITY_CACHE_LIMIT = 24;
export const ABILITY_FETCH_TIMEOUT_MS = 8_000;

export const cdnLocale = riotLocaleOf;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** Finite numbers only (numeric texts converted); a list of equal values becomes one value. */
export function numberList(value: unknown): number[] {
  if (!Array.isArray(value)) return [];
  const numbers = value
    .map((entry) => (typeof entry === "string" && entry.trim() !== "" ? Number(entry) : entry))
    .filter((entry): entry is number => typeof entry === "number" && Number.isFinite(entry));
  return numbers.length > 0 && numbers.every((entry) => entry === numbers[0])
    ? [numbers[0] as number]
    : numbers;
}

/** The CDN's markup as plain text: line breaks become blanks, other tags go. */
export function plainDescription(value: unknown): string {
  if (typeof value !== "string") return "";
  return value
    .replace(/<br\s*\/?>/gi, " ")
    .replace(/<[^>]*>/g, "")
    .replace(/\s+/g, " ")
    .trim();
}

const imageFile = (value: unknown): string =>
  isRecord(value) && typeof value.full === "string" ? value.full : "";

export function parseAbilityDocument(
  document: unknown,
  championId: string,
  locale: string,
): ChampionAbilities | null {
  if (!isRecord(document) || !isRecord(document.data)) return null;
  const champion = Object.values(document.data)[0];
  if (!isRecord(champion)) return null;
  const abilities: Ability[] = [];
  const passive = champion.passive;
  if (isRecord(passive) && typeof passive.name === "string" && passive.name.trim() !== "") {
    abilities.push({
      slot: "P",
      name: passive.name.trim(),
      icon: imageFile(passive.image),
      description: plainDescription(passive.description),
      cooldown: [],
      cost: [],
      range: [],
    });
  }
  const spells = Array.isArray(champion.spells)
    ? champion.spells.filter(
        (spell) => isRecord(spell) && typeof spell.name === "string" && spell.name.trim() !== "",
      )
    : [];
  (["Q", "W", "E", "R"] as const).forEach((slot, index) => {
    const spell = spells[index] as Record<string, unknown> | undefined;
    if (!spell) return;
    abilities.push({
      slot,
      name: String(spell.name).trim(),
      icon: imageFile(spell.image),
      description: plainDescription(spell.description),
      cooldown: numberList(spell.cooldown),
      cost: numberList(spell.cost),
      range: numberList(spell.range),
    });
  });
  if (abilities.length === 0) return null;
  const title =
    typeof champion.title === "string" && champion.title.trim() !== "" ? champion.title.trim() : null;
  const info = isRecord(champion.info) ? champion.info.difficulty : undefined;
  const difficulty = typeof info === "number" && Number.isFinite(info) && info > 0 ? info : null;
  return { championId, locale, abilities, title, difficulty };
}

export interface AbilityLoaderOptions {
  fetch?: (url: string, init: { signal: AbortSignal }) => Promise<Response>;
  version?: () => string;
  timeoutMs?: number;
}

export function createAbilityLoader(options: AbilityLoaderOptions = {}) {
  const cache = new Map<string, ChampionAbilities | null>();
  const running = new Map<string, Promise<ChampionAbilities | null>>();
  const timeoutMs = options.timeoutMs ?? ABILITY_FETCH_TIMEOUT_MS;
  const version = options.version ?? currentDataVersion;
  const doFetch =
    options.fetch ?? ((url: string, init: { signal: AbortSignal }) => globalThis.fetch(url, init));

  function remember(key: string, value: ChampionAbilities | null): void {
    cache.delete(key);
    cache.set(key, value);
    while (cache.size > ABILITY_CACHE_LIMIT) {
      const oldest = cache.keys().next().value;
      if (oldest === undefined) break;
      cache.delete(oldest);
    }
  }

  async function fetchAbilities(champion: string, locale: string): Promise<ChampionAbilities | null> {
    const controller = new AbortController();
    let timer: ReturnType<typeof setTimeout> | undefined;
    const timeout = new Promise<never>((_, reject) => {
      timer = setTimeout(() => {
        controller.abort();
        reject(new Error("ability-fetch-timeout"));
      }, timeoutMs);
    });
    const lookup = (async () => {
      const dataId = pathSegment(championInfo(champion).riotId);
      const url = staticDataUrl(
        `/cdn/${pathSegment(version())}/data/${cdnLocale(locale)}/champion/${dataId}.json`,
      );
      const response = await doFetch(url, { signal: controller.signal });
      if (!response.ok) return null;
      return parseAbilityDocument(await response.json(), champion, locale);
    })();
    try {
      return await Promise.race([lookup, timeout]);
    } catch {
      return null;
    } finally {
      clearTimeout(timer);
      lookup.catch(() => undefined);
    }
  }

  function loadChampionAbilities(champion: string, locale = "en"): Promise<ChampionAbilities | null> {
    const key = `${champion}:${locale}`;
    if (cache.has(key)) {
      const value = cache.get(key) ?? null;
      remember(key, value);
      return Promise.resolve(value);
    }
    const pending = running.get(key);
    if (pending) return pending;
    const run = fetchAbilities(champion, locale).then((value) => {
      remember(key, value);
      running.delete(key);
      return value;
    });
    running.set(key, run);
    return run;
  }

  return { loadChampionAbilities, cachedKeys: () => [...cache.keys()] };
}

const pageLoader = createAbilityLoader();

export const loadChampionAbilities = pageLoader.loadChampionAbilities;
