// The Arena augment catalogue from the community asset mirror, as plain text and checked icon addresses.
import { communityMirrorUrl, getStaticDataAddresses } from "../config/addresses";

export type AugmentRarity = "silver" | "gold" | "prismatic" | "other";

export interface ArenaAugment {
  id: number;
  apiName: string;
  name: string;
  description: string;
  rarity: AugmentRarity;
  iconSmall: string | null;
  iconLarge: string | null;
}

const MIRROR_LOCALES: Readonly<Record<string, string>> = {
  en: "en_us",
  tr: "tr_tr",
  ru: "ru_ru",
  ko: "ko_kr",
  pt: "pt_br",
  es: "es_es",
  fr: "fr_fr",
  de: "de_de",
};

const RARITIES: readonly AugmentRarity[] = ["silver", "gold", "prismatic"];

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/**
 * A mirror icon path as an address on the mirror. The path comes from a downloaded file, so one
 * with a scheme, a "//" or a ".." is refused instead of being allowed to point elsewhere.
 */
export function augmentIconUrl(path: unknown): string | null {
  if (typeof path !== "string") return null;
  const raw = path.trim().toLowerCase();
  if (/^[a-z][a-z0-9+.-]*:/.test(raw) || raw.includes("//") || raw.includes("..") || raw.includes("\\"))
    return null;
  const relative = raw.replace(/^\/+/, "");
  if (relative === "") return null;
  try {
    const base = new URL(getStaticDataAddresses().mirror);
    const url = new URL(`/latest/game/${relative}`, base.origin);
    return url.origin === base.origin ? url.href : null;
  } catch {
    return null;
  }
}

const formatNumber = (value: number): string =>
  Number.isInteger(value) ? String(value) : String(Math.round(value * 100) / 100);

function tokenValue(token: string, dataValues: unknown): string {
  const name = token.split(/[.*]/)[0] ?? token;
  const list = isObject(dataValues) ? dataValues[name] : undefined;
  const numbers = Array.isArray(list)
    ? list.filter((value): value is number => typeof value === "number")
    : [];
  if (numbers.length === 0) return "";
  const low = Math.min(...numbers);
  const high = Math.max(...numbers);
  return low === high ? formatNumber(low) : `${formatNumber(low)}-${formatNumber(high)}`;
}

/** The mirror's description markup as plain text with its "@token@" values filled in. */
export function augmentDescription(text: string, dataValues: unknown): string {
  const plain = text
    .replace(/<br\s*\/?>/gi, "\n")
    .replace(/<[^>]*>/g, "")
    .replace(/\{\{[^}]*\}\}/g, "")
    .replace(/&nbsp;/g, " ")
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&amp;/g, "&")
    .replace(/[ \t]+/g, " ")
    .replace(/\n{3,}/g, "\n\n")
    .split("\n")
    .map((line) => line.trim())
    .join("\n");
  return plain
    .replace(/@([A-Za-z0-9_.*]+)@/g, (_match, token: string) => tokenValue(token, dataValues))
    .replace(/\s+/g, " ")
    .trim();
}

export function parseArenaAugments(document: unknown): ArenaAugment[] {
  const list = Array.isArray(document) ? document : isObject(document) ? document.augments : null;
  if (!Array.isArray(list)) return [];
  const augments: ArenaAugment[] = [];
  for (const entry of list) {
    if (!isObject(entry) || typeof entry.id !== "number" || !Number.isFinite(entry.id)) continue;
    const name = typeof entry.name === "string" ? entry.name.trim() : "";
    if (name === "") continue;
    const rarity = typeof entry.rarity === "number" ? RARITIES[entry.rarity] : undefined;
    augments.push({
      id: entry.id,
      apiName: typeof entry.apiName === "string" ? entry.apiName : String(entry.id),
      name,
      description: augmentDescription(typeof entry.desc === "string" ? entry.desc : "", entry.dataValues),
      rarity: rarity ?? "other",
      iconSmall: augmentIconUrl(entry.iconSmall),
      iconLarge: augmentIconUrl(entry.iconLarge),
    });
  }
  return augments;
}

const loaded = new Map<string, ArenaAugment[]>();
const loading = new Map<string, Promise<ArenaAugment[]>>();

/** The augments in a page language; a failed load is an empty list and is asked again next time. */
export function loadArenaAugments(locale = "en"): Promise<ArenaAugment[]> {
  const file = MIRROR_LOCALES[locale] ?? "en_us";
  const cached = loaded.get(file);
  if (cached) return Promise.resolve(cached);
  const running = loading.get(file);
  if (running) return running;
  const request = (async () => {
    try {
      const response = await fetch(communityMirrorUrl(`/latest/cdragon/arena/${file}.json`));
      if (!response.ok) return [];
      const augments = parseArenaAugments(await response.json());
      if (augments.length > 0) loaded.set(file, augments);
      return augments;
    } catch {
      return [];
    }
  })().finally(() => loading.delete(file));
  loading.set(file, request);
  return request;
}

export function resetArenaAugments(): void {
  loaded.clear();
}
