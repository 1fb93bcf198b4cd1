// The built-in champion catalogue, its curated overrides and the live catalogue the rest of the
// interface reads; the champion data sync merges freshly parsed lists into the live one.
import {
  parseChampions,
  type ChampionRecord,
  type CompositionTag,
  type DamageType,
  type Role,
} from "../ddragonParse";
import { CHAMPION_ROWS } from "./championTable";

export type { CompositionTag, DamageType, Role };

export interface ChampionInfo {
  id: string;
  name: string;
  riotId: string;
  key?: string;
  role: Role;
  damageType: DamageType;
  tags: CompositionTag[];
  riotTags?: string[];
  botlaneViable?: boolean;
  color: string;
}

export const CHAMPION_DATA_PATCH = "16.16.1";

// Played as supports although their first class tag says otherwise.
const BUILTIN_SUPPORTS: ReadonlySet<string> = new Set([
  "alistar",
  "blitzcrank",
  "braum",
  "karma",
  "leona",
  "lux",
  "nautilus",
  "rell",
]);

function builtinTable(): ChampionRecord[] {
  const data: Record<string, unknown> = {};
  for (const [riotId, name, key, tags, attack, magic] of CHAMPION_ROWS) {
    data[riotId] = { id: riotId, name, key: String(key), tags: tags.split(","), info: { attack, magic } };
  }
  return parseChampions({ data }).map((record) =>
    BUILTIN_SUPPORTS.has(record.id) ? { ...record, role: "Support" } : record,
  );
}

export const BUILTIN_CHAMPIONS: readonly Readonly<ChampionInfo>[] = Object.freeze(
  builtinTable().map((record) => Object.freeze(record)),
);

type Override = Pick<ChampionInfo, "role" | "damageType" | "tags" | "color">;

const override = (role: Role, damageType: DamageType, tags: CompositionTag[], color: string): Override => ({
  role,
  damageType,
  tags,
  color,
});

export const CHAMPION_OVERRIDES: Readonly<Record<string, Override>> = {
  jhin: override("ADC", "AD", ["poke", "front-to-back"], "#c08a3c"),
  "miss-fortune": override("ADC", "AD", ["engage", "burst"], "#b94747"),
  ashe: override("ADC", "Utility", ["engage", "peel", "front-to-back"], "#77bde9"),
  jinx: override("ADC", "AD", ["scaling", "front-to-back"], "#e465a8"),
  smolder: override("ADC", "Mixed", ["scaling", "poke"], "#e58e4b"),
  caitlyn: override("ADC", "AD", ["poke"], "#8d7be7"),
  draven: override("ADC", "AD", ["burst"], "#c54d4d"),
  kaisa: override("ADC", "Mixed", ["dive", "scaling"], "#a26ad8"),
  ezreal: override("ADC", "Mixed", ["poke", "scaling"], "#5eb3f5"),
  lux: override("Support", "AP", ["poke", "burst"], "#f3d56b"),
  leona: override("Support", "Utility", ["engage", "tanks"], "#d69d43"),
  lulu: override("Support", "Utility", ["peel", "sustain"], "#9f72e8"),
  nautilus: override("Support", "Utility", ["engage", "tanks"], "#557c8d"),
  milio: override("Support", "Utility", ["peel", "sustain"], "#e0a75c"),
  thresh: override("Support", "Utility", ["engage", "peel"], "#58a46b"),
  rell: override("Support", "Utility", ["engage", "tanks"], "#8a7f87"),
  karma: override("Support", "AP", ["poke", "sustain"], "#5bbd9a"),
  ornn: override("Top", "Utility", ["engage", "tanks", "front-to-back"], "#b66c4f"),
  vi: override("Jungle", "AD", ["engage", "dive"], "#d55486"),
  orianna: override("Mid", "AP", ["front-to-back", "scaling"], "#9a91d4"),
  syndra: override("Mid", "AP", ["burst", "poke"], "#8b5cca"),
  rengar: override("Jungle", "AD", ["assassins", "burst", "dive"], "#b18d5d"),
  ksante: override("Top", "AD", ["tanks", "dive"], "#aa7d50"),
  alistar: override("Support", "Utility", ["tanks", "engage", "peel", "sustain"], "#6643c7"),
  blitzcrank: override("Support", "Utility", ["tanks", "engage", "peel"], "#4d2c9b"),
  braum: override("Support", "Utility", ["tanks", "peel", "sustain"], "#63c856"),
};

export const ROLE_ORDER: readonly Role[] = ["Top", "Jungle", "Mid", "ADC", "Support"];

export const ROLE_EXTRA_FITS: Readonly<Record<Role, ReadonlySet<string>>> = {
  Top: new Set([
    "akali",
    "aurora",
    "cassiopeia",
    "gragas",
    "kayle",
    "kennen",
    "lillia",
    "olaf",
    "quinn",
    "ryze",
    "swain",
    "teemo",
    "trundle",
    "udyr",
    "vayne",
    "vladimir",
    "warwick",
    "zac",
  ]),
  Jungle: new Set([
    "brand",
    "diana",
    "karthus",
    "maokai",
    "morgana",
    "pantheon",
    "poppy",
    "qiyana",
    "rumble",
    "sylas",
    "talon",
    "monkey-king",
    "zyra",
  ]),
  Mid: new Set([
    "akshan",
    "corki",
    "galio",
    "gragas",
    "irelia",
    "jayce",
    "karma",
    "karthus",
    "kennen",
    "lucian",
    "lux",
    "malphite",
    "pantheon",
    "rumble",
    "smolder",
    "tristana",
    "tryndamere",
    "varus",
    "vladimir",
    "yasuo",
    "yone",
  ]),
  ADC: new Set([
    "brand",
    "cassiopeia",
    "heimerdinger",
    "hwei",
    "karthus",
    "mel",
    "nilah",
    "seraphine",
    "swain",
    "syndra",
    "veigar",
    "yasuo",
    "ziggs",
  ]),
  Support: new Set([
    "amumu",
    "ashe",
    "brand",
    "galio",
    "heimerdinger",
    "maokai",
    "morgana",
    "neeko",
    "pantheon",
    "poppy",
    "senna",
    "seraphine",
    "shaco",
    "shen",
    "swain",
    "tahm-kench",
    "velkoz",
    "xerath",
    "zac",
    "zyra",
  ]),
};

export const NEVER_ADC: ReadonlySet<string> = new Set(["akshan", "quinn", "teemo"]);

const withOverride = (record: ChampionInfo): ChampionInfo => {
  const curated = CHAMPION_OVERRIDES[record.id];
  return curated ? { ...record, ...curated, tags: [...curated.tags] } : { ...record };
};

// The live catalogue: ids in table order, and a key index rebuilt after every change.
const liveRecords = new Map<string, ChampionInfo>();

/** The live catalogue in catalogue order; refilled in place after every change. */
export const CHAMPION_CATALOGUE: ChampionInfo[] = [];
const keyIndex = new Map<string, string>();
const listeners = new Set<() => void>();
let catalogueRevision = 0;

function rebuildKeyIndex(): void {
  CHAMPION_CATALOGUE.length = 0;
  CHAMPION_CATALOGUE.push(...liveRecords.values());
  keyIndex.clear();
  for (const record of liveRecords.values()) if (record.key) keyIndex.set(String(record.key), record.id);
}

function resetCatalogue(): void {
  liveRecords.clear();
  for (const record of BUILTIN_CHAMPIONS) liveRecords.set(record.id, withOverride(record));
  rebuildKeyIndex();
}
resetCatalogue();

/** The live records in catalogue order. */
export function championCatalogue(): readonly ChampionInfo[] {
  return CHAMPION_CATALOGUE;
}

export function championCatalogueRevision(): number {
  return catalogueRevision;
}

export function subscribeChampionCatalogue(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function mergeChampionData(records: readonly ChampionInfo[]): void {
  for (const incoming of records) {
    if (!incoming || typeof incoming.id !== "string" || incoming.id === "") continue;
    const curated = CHAMPION_OVERRIDES[incoming.id];
    const previous = liveRecords.get(incoming.id);
    const next: ChampionInfo = curated
      ? { ...incoming, ...curated, tags: [...curated.tags] }
      : { ...(previous ?? {}), ...incoming };
    liveRecords.set(incoming.id, next);
  }
  rebuildKeyIndex();
  catalogueRevision += 1;
  for (const listener of [...listeners]) {
    try {
      listener();
    } catch {
      // One broken listener must not keep the others from seeing the new catalogue.
    }
  }
}

/** Back to the built-in catalogue (tests). */
export function resetChampionCatalogue(): void {
  resetCatalogue();
  catalogueRevision += 1;
}

export function championInfo(id: string): ChampionInfo {
  return (
    liveRecords.get(id) ?? {
      id,
      name: id,
      riotId: id,
      role: "Mid",
      damageType: "Mixed",
      tags: [],
      color: "#6b7280",
    }
  );
}

export function championName(id?: string | null): string {
  if (!id) return "Open";
  return championInfo(id).name;
}

export function championIdByKey(key: number | string | null | undefined): string | null {
  if (key === null || key === undefined) return null;
  const text = String(key);
  if (text === "" || text === "0") return null;
  return keyIndex.get(text) ?? null;
}

const nameForm = (text: string) => text.replace(/[^\p{L}\p{N}]/gu, "").toLowerCase();

export function championIdByName(name: string | null | undefined): string | null {
  if (typeof name !== "string") return null;
  const wanted = nameForm(name);
  if (wanted === "") return null;
  for (const record of liveRecords.values()) {
    if (nameForm(record.riotId) === wanted || nameForm(record.name) === wanted) return record.id;
  }
  return null;
}

/** The champion whose game key ("MonkeyKing") this is, ignoring case. */
export function championIdByRiotKey(key: string | null | undefined): string | null {
  if (typeof key !== "string" || key === "") return null;
  const wanted = key.toLowerCase();
  for (const record of liveRecords.values()) if (record.riotId.toLowerCase() === wanted) return record.id;
  return null;
}

export function botlaneChampions(): string[] {
  return championCatalogue()
    .filter((record) => record.botlaneViable)
    .map((record) => record.id);
}

export function fitsRole(id: string, role: Role): boolean {
  if (championInfo(id).role === role) return !(role === "ADC" && NEVER_ADC.has(id));
  return ROLE_EXTRA_FITS[role].has(id);
}

export function fittingRoles(id: string): Role[] {
  return ROLE_ORDER.filter((role) => fitsRole(id, role));
}

export function isFlexPick(id: string): boolean {
  return fittingRoles(id).length > 1;
}

export function championsForRole(role: Role): string[] {
  return championCatalogue()
    .filter((record) => fitsRole(record.id, role))
    .map((record) => record.id);
}

// Lower is better: how far a champion is from being a natural pick for the role.
export function roleFitCost(id: string, role: Role): number {
  const record = championInfo(id);
  if (record.role === role || (role === "ADC" && record.botlaneViable === true)) return 0;
  if (ROLE_EXTRA_FITS[role].has(id)) return 6;
  const classes = record.riotTags ?? [];
  const hasClass = (...names: string[]) => names.some((name) => classes.includes(name));
  const hasTag = (...names: CompositionTag[]) => names.some((name) => record.tags.includes(name));
  switch (role) {
    case "ADC":
      if (hasClass("Marksman")) return 4;
      if (hasTag("front-to-back", "poke", "scaling")) return 8;
      return 18;
    case "Support":
      if (hasClass("Support")) return 2;
      if (hasTag("peel", "engage", "sustain")) return 4;
      if (hasClass("Mage", "Tank")) return 6;
      return 14;
    case "Top":
      if (record.role === "Support") return 16;
      if (hasClass("Fighter", "Tank")) return 4;
      if (hasClass("Marksman", "Assassin")) return 8;
      if (hasTag("tanks", "engage", "front-to-back")) return 6;
      return 14;
    case "Mid":
      if (record.role === "Support" && classes[0] !== "Mage" && classes[0] !== "Assassin") return 16;
      if (hasClass("Mage", "Assassin")) return 4;
      if (hasClass("Marksman")) return 8;
      if (hasTag("burst", "poke", "scaling")) return 6;
      return 14;
    case "Jungle":
      if (hasTag("engage", "dive", "assassins")) return 8;
      if (hasClass("Fighter", "Tank", "Assassin")) return 10;
      return 22;
  }
}
