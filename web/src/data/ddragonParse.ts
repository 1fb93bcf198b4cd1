// Parsers of the static-data CDN's documents (item list, champion list, rune trees) into the
// compact records the interface keeps. Pure functions: the parse worker and the page share them.

export type StaticDataKind = "items" | "champions" | "runes";

export interface ItemIndex {
  byName: Record<string, string>;
  namesById: Record<string, string>;
  consumables: number[];
  apItems: number[];
  goldById: Record<string, number>;
  satisfiedBy: Record<string, number[]>;
}

export type Role = "Top" | "Jungle" | "Mid" | "ADC" | "Support";
export type DamageType = "AD" | "AP" | "Utility" | "Mixed";
export type CompositionTag =
  | "front-to-back"
  | "poke"
  | "burst"
  | "tanks"
  | "engage"
  | "assassins"
  | "dive"
  | "peel"
  | "sustain"
  | "scaling";

export interface ChampionRecord {
  id: string;
  name: string;
  riotId: string;
  key: string;
  role: Role;
  damageType: DamageType;
  tags: CompositionTag[];
  riotTags: string[];
  botlaneViable: boolean;
  color: string;
}

export interface RuneEntry {
  id: number;
  name: string;
  icon: string;
  shortDesc?: string;
}

export interface RuneTree {
  id: number;
  key: string;
  name: string;
  icon: string;
  slots: RuneEntry[][];
}

type Json = Record<string, unknown>;

const isRecord = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);

// Keys come from downloaded documents, so tables keyed by them carry no prototype.
const table = <T>(): Record<string, T> => Object.create(null) as Record<string, T>;

// U+2019, the plain apostrophe, and what a UTF-8 U+2019 becomes when read as Windows-1252.
const APOSTROPHES = /\u2019|'|\u00e2\u20ac\u2122/g;

export function itemNameKey(name: string): string {
  return name
    .replace(APOSTROPHES, "")
    .normalize("NFKD")
    .replace(/[^A-Za-z0-9_]/g, "")
    .toLowerCase();
}

function numericId(value: unknown): number | null {
  if (typeof value === "number") return Number.isFinite(value) ? value : null;
  if (typeof value !== "string" || value.trim() === "") return null;
  const id = Number(value);
  return Number.isFinite(id) ? id : null;
}

function itemPriority(id: string, item: Json): number {
  const maps = isRecord(item.maps) ? item.maps : {};
  const gold = isRecord(item.gold) ? item.gold : {};
  let score = 0;
  if (maps["11"] === true) score += 100;
  if (gold.purchasable !== false) score += 20;
  if (item.inStore !== false) score += 10;
  if (Number(id) < 100000) score += 5;
  return score;
}

// Items that build into others; 3865 → 3866 → 3867 is the support quest line, which the
// documents do not link.
const FIXED_UPGRADE_EDGES: ReadonlyArray<readonly [number, number]> = [
  [3865, 3866],
  [3866, 3867],
];

function upgradeEdges(entries: ReadonlyArray<readonly [string, Json]>): Map<number, Set<number>> {
  const edges = new Map<number, Set<number>>();
  const add = (from: number | null, to: number | null) => {
    if (from === null || to === null || from === to) return;
    let targets = edges.get(from);
    if (!targets) edges.set(from, (targets = new Set()));
    targets.add(to);
  };
  for (const [id, item] of entries) {
    const own = numericId(id);
    if (Array.isArray(item.into)) for (const next of item.into) add(own, numericId(next));
    if (Array.isArray(item.from)) for (const part of item.from) add(numericId(part), own);
  }
  for (const [from, to] of FIXED_UPGRADE_EDGES) add(from, to);
  return edges;
}

// Iterative, with a visited set: a document whose links form a cycle still finishes.
function reachableFrom(start: number, edges: Map<number, Set<number>>): number[] {
  const visited = new Set<number>([start]);
  const stack = [...(edges.get(start) ?? [])];
  const found: number[] = [];
  while (stack.length > 0) {
    const next = stack.pop() as number;
    if (visited.has(next)) continue;
    visited.add(next);
    found.push(next);
    for (const further of edges.get(next) ?? []) if (!visited.has(further)) stack.push(further);
  }
  return found.sort((a, b) => a - b);
}

export function parseItems(document: unknown): ItemIndex | null {
  const data = isRecord(document) && isRecord(document.data) ? document.data : {};
  const entries = Object.entries(data).filter(
    (entry): entry is [string, Json] =>
      isRecord(entry[1]) && typeof entry[1].name === "string" && entry[1].name !== "",
  );
  if (entries.length === 0) return null;

  const index: ItemIndex = {
    byName: table<string>(),
    namesById: table<string>(),
    consumables: [],
    apItems: [],
    goldById: table<number>(),
    satisfiedBy: table<number[]>(),
  };
  const keyScores = new Map<string, number>();
  for (const [id, item] of entries) {
    const name = item.name as string;
    const score = itemPriority(id, item);
    const key = itemNameKey(name);
    const held = keyScores.get(key);
    if (held === undefined || score > held) {
      keyScores.set(key, score);
      index.byName[key] = id;
    }
    index.namesById[id] = name;
    const numeric = numericId(id);
    const tags = Array.isArray(item.tags) ? item.tags : [];
    if (numeric !== null && (tags.includes("Consumable") || tags.includes("Trinket"))) {
      index.consumables.push(numeric);
    }
    const stats = isRecord(item.stats) ? item.stats : {};
    const magic = stats.FlatMagicDamageMod;
    if (numeric !== null && typeof magic === "number" && magic > 0) index.apItems.push(numeric);
    const total = isRecord(item.gold) ? item.gold.total : undefined;
    if (score >= 130 && typeof total === "number") index.goldById[id] = total;
  }

  const edges = upgradeEdges(entries);
  for (const from of edges.keys()) {
    const reachable = reachableFrom(from, edges);
    if (reachable.length > 0) index.satisfiedBy[String(from)] = reachable;
  }
  return index;
}

export const JUNGLE_RIOT_IDS: ReadonlySet<string> = new Set([
  "Amumu",
  "Belveth",
  "Briar",
  "DrMundo",
  "Ekko",
  "Elise",
  "Evelynn",
  "Fiddlesticks",
  "Gragas",
  "Graves",
  "Hecarim",
  "Ivern",
  "JarvanIV",
  "Kayn",
  "Khazix",
  "Kindred",
  "LeeSin",
  "Lillia",
  "MasterYi",
  "Naafiri",
  "Nidalee",
  "Nocturne",
  "Nunu",
  "Olaf",
  "Rammus",
  "RekSai",
  "Rengar",
  "Sejuani",
  "Shaco",
  "Shyvana",
  "Skarner",
  "Taliyah",
  "Trundle",
  "Udyr",
  "Vi",
  "Viego",
  "Volibear",
  "Warwick",
  "XinZhao",
  "Zac",
]);

const BOTLANE_CASTERS: ReadonlySet<string> = new Set([
  "Ziggs",
  "Seraphine",
  "Swain",
  "Karthus",
  "Brand",
  "Veigar",
  "Cassiopeia",
  "Hwei",
  "Syndra",
  "Heimerdinger",
  "Mel",
]);

const ARCHETYPES: Readonly<Record<string, readonly CompositionTag[]>> = {
  Marksman: ["front-to-back"],
  Mage: ["poke", "burst"],
  Tank: ["tanks", "engage"],
  Assassin: ["assassins", "dive", "burst"],
  Fighter: ["dive", "engage"],
  Support: ["peel", "sustain"],
};

export function championCatalogueId(riotId: string): string {
  return riotId.replace(/([a-z])([A-Z])/g, "$1-$2").toLowerCase();
}

function championRole(riotId: string, riotTags: readonly string[]): Role {
  if (JUNGLE_RIOT_IDS.has(riotId)) return "Jungle";
  switch (riotTags[0]) {
    case "Marksman":
      return "ADC";
    case "Support":
      return "Support";
    case "Mage":
    case "Assassin":
      return "Mid";
    default:
      return "Top";
  }
}

function damageType(attack: number, magic: number, riotTags: readonly string[]): DamageType {
  if (attack >= magic + 3) return "AD";
  if ((magic >= attack + 3 && magic >= 6) || riotTags.includes("Mage")) return "AP";
  if (riotTags.includes("Marksman")) return "AD";
  if (riotTags[0] === "Support" || riotTags[0] === "Tank") return "Utility";
  return "Mixed";
}

function archetypeTags(riotTags: readonly string[]): CompositionTag[] {
  const tags: CompositionTag[] = [];
  for (const riotTag of riotTags) {
    for (const tag of ARCHETYPES[riotTag] ?? []) if (!tags.includes(tag)) tags.push(tag);
  }
  return tags;
}

const hex2 = (value: number) =>
  Math.round(255 * value)
    .toString(16)
    .padStart(2, "0");

export function championColor(id: string): string {
  let hash = 0;
  for (let index = 0; index < id.length; index += 1) {
    hash = (Math.imul(hash, 31) + id.charCodeAt(index)) >>> 0;
  }
  const hue = hash % 360;
  const saturation = (38 + (hash % 20)) / 100;
  const lightness = (46 + ((hash >> 5) % 12)) / 100;
  const channel = (n: number) => {
    const k = (n + hue / 30) % 12;
    const chroma = saturation * Math.min(lightness, 1 - lightness);
    return lightness - chroma * Math.max(-1, Math.min(k - 3, 9 - k, 1));
  };
  return `#${hex2(channel(0))}${hex2(channel(8))}${hex2(channel(4))}`;
}

const numberOr = (value: unknown, fallback: number) =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

function championRecord(entry: Json): ChampionRecord | null {
  if (typeof entry.id !== "string" || entry.id === "") return null;
  const riotId = entry.id;
  const riotTags = Array.isArray(entry.tags)
    ? entry.tags.filter((tag): tag is string => typeof tag === "string")
    : [];
  const info = isRecord(entry.info) ? entry.info : {};
  const id = championCatalogueId(riotId);
  return {
    id,
    name: typeof entry.name === "string" ? entry.name : riotId,
    riotId,
    key: typeof entry.key === "string" ? entry.key : String(entry.key ?? ""),
    role: championRole(riotId, riotTags),
    damageType: damageType(numberOr(info.attack, 0), numberOr(info.magic, 0), riotTags),
    tags: archetypeTags(riotTags),
    riotTags,
    botlaneViable: riotTags.includes("Marksman") || BOTLANE_CASTERS.has(riotId),
    color: championColor(id),
  };
}

const ROLES: ReadonlySet<string> = new Set<Role>(["Top", "Jungle", "Mid", "ADC", "Support"]);
const DAMAGE_TYPES: ReadonlySet<string> = new Set<DamageType>(["AD", "AP", "Utility", "Mixed"]);
const sameList = (a: readonly string[], b: readonly string[]) =>
  a.length === b.length && a.every((value, index) => value === b[index]);

/**
 * A champion record read back from the cache or a worker reply, held to what the parser itself
 * makes of the record's game id and tags: a damaged record could otherwise move a champion to
 * another role, colour or archetype. Null when anything differs.
 */
export function checkChampionRecord(value: unknown): ChampionRecord | null {
  if (!isRecord(value)) return null;
  const { id, name, riotId, key, role, damageType: damage, tags, riotTags, botlaneViable, color } = value;
  if (typeof riotId !== "string" || riotId === "" || id !== championCatalogueId(riotId)) return null;
  if (typeof name !== "string" || name === "" || typeof key !== "string") return null;
  if (!Array.isArray(riotTags) || !riotTags.every((tag) => typeof tag === "string")) return null;
  if (!Array.isArray(tags) || !tags.every((tag) => typeof tag === "string")) return null;
  if (typeof role !== "string" || !ROLES.has(role) || role !== championRole(riotId, riotTags)) return null;
  if (typeof damage !== "string" || !DAMAGE_TYPES.has(damage)) return null;
  if (!sameList(tags, archetypeTags(riotTags))) return null;
  if (botlaneViable !== (riotTags.includes("Marksman") || BOTLANE_CASTERS.has(riotId))) return null;
  if (color !== championColor(id)) return null;
  return {
    id,
    name,
    riotId,
    key,
    role: role as Role,
    damageType: damage as DamageType,
    tags: [...(tags as CompositionTag[])],
    riotTags: [...riotTags],
    botlaneViable: botlaneViable as boolean,
    color,
  };
}

export function parseChampions(document: unknown): ChampionRecord[] {
  const data = isRecord(document) && isRecord(document.data) ? document.data : {};
  const entries = Object.values(data).filter(isRecord);
  const plainNames = new Set(
    entries
      .filter((entry) => typeof entry.id === "string" && !entry.id.includes("_"))
      .map((entry) => entry.name),
  );
  const records: ChampionRecord[] = [];
  for (const entry of entries) {
    if (typeof entry.id === "string" && entry.id.includes("_") && plainNames.has(entry.name)) continue;
    const record = championRecord(entry);
    if (record) records.push(record);
  }
  return records;
}

export function cleanRuneText(text: string): string {
  return text
    .replace(/<br\s*\/?>/gi, " ")
    .replace(/<[^>]*>/g, "")
    .replace(/&nbsp;/g, "\u00a0")
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&amp;/g, "&")
    .replace(/\s+/g, " ")
    .trim();
}

function runeEntry(value: unknown): RuneEntry | null {
  if (!isRecord(value)) return null;
  const { id, name, icon, shortDesc } = value;
  if (typeof id !== "number" || typeof name !== "string" || typeof icon !== "string") return null;
  const rune: RuneEntry = { id, name, icon };
  if (typeof shortDesc === "string") {
    const cleaned = cleanRuneText(shortDesc);
    if (cleaned !== "") rune.shortDesc = cleaned;
  }
  return rune;
}

export function parseRunes(document: unknown): RuneTree[] {
  if (!Array.isArray(document)) return [];
  const trees: RuneTree[] = [];
  for (const tree of document) {
    if (!isRecord(tree) || !Array.isArray(tree.slots)) continue;
    const { id, key, icon, name } = tree;
    if (
      typeof id !== "number" ||
      typeof key !== "string" ||
      key === "" ||
      typeof icon !== "string" ||
      icon === ""
    ) {
      continue;
    }
    const slots = tree.slots.map((slot) => {
      const runes = isRecord(slot) && Array.isArray(slot.runes) ? slot.runes : [];
      return runes.map(runeEntry).filter((rune): rune is RuneEntry => rune !== null);
    });
    if (slots.length < 4) continue;
    trees.push({ id, key, name: typeof name === "string" && name !== "" ? name : key, icon, slots });
  }
  return trees;
}

export type ParsedStaticData = ItemIndex | ChampionRecord[] | RuneTree[] | null;

/** Decodes the document's UTF-8 bytes, parses the JSON and runs the kind's parser. Throws on bad input. */
export function parseStaticDocument(kind: string, bytes: ArrayBuffer | Uint8Array): ParsedStaticData {
  const text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  const document: unknown = JSON.parse(text);
  if (kind === "items") return parseItems(document);
  if (kind === "champions") return parseChampions(document);
  return parseRunes(document);
}

export interface ParseReply {
  ok: boolean;
  value?: ParsedStaticData;
  error?: string;
}

export function parseReply(kind: string, bytes: ArrayBuffer | Uint8Array): ParseReply {
  try {
    return { ok: true, value: parseStaticDocument(kind, bytes) };
  } catch (error) {
    return { ok: false, error: error instanceof Error ? error.message : String(error) };
  }
}
