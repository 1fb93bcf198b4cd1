// What one archived record tells about a build: its item path, skill order, spells, runes, the
// enemy composition and the bot-lane partners.
import { championIdByName, championInfo } from "../data/champions/catalogue";
import { modeOfQueue, QUEUE_WEIGHTS } from "../data/queueCatalog";
import { parseGamePatch } from "../data/gamePatch";
import { BAKED_BOOTS, BAKED_LEGENDARY_ITEMS } from "../staticData/bakedItems";
import { itemIdNumberByName } from "../staticData/lookups";
import {
  finiteNumber,
  isRecordObject,
  numberList,
  positiveInteger,
  type LearningRecord,
  type LearningRosterEntry,
} from "./learningRecord";

export const MIN_RECORD_SECONDS = 300;
export const MIN_TRINKET_SECONDS = 1200;
export const STARTER_BY_MINUTE = 2;
export const SHRINK_PRIOR_WEIGHT = 8;
export const CONFIDENCE_WEIGHT = 6;

const LEGENDARY: ReadonlySet<number> = new Set(BAKED_LEGENDARY_ITEMS);
const BOOTS: ReadonlySet<number> = new Set(BAKED_BOOTS);
const STARTER_NAMES = [
  "Doran's Blade",
  "Doran's Shield",
  "Doran's Ring",
  "Doran's Bow",
  "Doran's Helm",
  "World Atlas",
  "Guardian's Blade",
  "Guardian's Orb",
  "Guardian's Hammer",
  "Guardian's Horn",
  "Cull",
  "Dark Seal",
  "Tear of the Goddess",
];
let starterIds: ReadonlySet<number> | null = null;
const starters = (): ReadonlySet<number> => {
  starterIds ??= new Set(
    STARTER_NAMES.map((name) => itemIdNumberByName(name)).filter((id): id is number => id !== null),
  );
  return starterIds;
};

export const isLegendaryItem = (id: number): boolean => LEGENDARY.has(id);
export const isBootsItemId = (id: number): boolean => BOOTS.has(id);

/** Whether a record is long enough, has a champion and sits in a weighted queue of the mode. */
export function countsForMode(record: unknown, mode = "sr"): boolean {
  if (!isRecordObject(record)) return false;
  if ((finiteNumber(record.duration) ?? 0) < MIN_RECORD_SECONDS) return false;
  if (typeof record.champion !== "string" || record.champion === "") return false;
  const queue = record.queueId;
  if (typeof queue !== "number" || QUEUE_WEIGHTS[queue] === undefined) return false;
  if (mode === "all") return true;
  return modeOfQueue(queue) === mode;
}

export const queueWeight = (queueId: unknown): number =>
  typeof queueId === "number" ? (QUEUE_WEIGHTS[queueId] ?? 0) : 0;

/** Older patches weigh less; a future patch weighs fully, an unreadable one 0.6. */
export function patchWeight(recordPatch: unknown, currentPatch: unknown): number {
  const record = parseGamePatch(typeof recordPatch === "string" ? recordPatch : null);
  const current = parseGamePatch(typeof currentPatch === "string" ? currentPatch : null);
  if (!record || !current) return 0.6;
  if (record.major !== current.major) return Math.abs(record.major - current.major) === 1 ? 0.3 : 0.1;
  const behind = current.minor - record.minor;
  if (behind <= 0) return 1;
  if (behind <= 2) return 0.85;
  if (behind <= 5) return 0.6;
  return 0.35;
}

export function samePatchLine(a: unknown, b: unknown): boolean {
  const left = parseGamePatch(typeof a === "string" ? a : null);
  const right = parseGamePatch(typeof b === "string" ? b : null);
  return left !== null && right !== null && left.major === right.major && left.minor === right.minor;
}

export const majorMinorOf = (patch: unknown): string | null => {
  const parsed = parseGamePatch(typeof patch === "string" ? patch : null);
  return parsed ? `${parsed.major}.${parsed.minor}` : null;
};

export function shrinkRate(
  wins: number,
  games: number,
  prior: number,
  priorWeight = SHRINK_PRIOR_WEIGHT,
): number {
  if (!(games > 0)) return prior;
  return (wins + priorWeight * prior) / (games + priorWeight);
}

export const optionConfidence = (weight: number): number =>
  weight > 0 ? weight / (weight + CONFIDENCE_WEIGHT) : 0;

export interface RecordBuild {
  starter: number | null;
  firstItem: number | null;
  secondItem: number | null;
  thirdItem: number | null;
  boots: number | null;
  ordered: boolean;
  timings: Array<{ itemId: number; minute: number }>;
}

function purchasesOf(record: LearningRecord): Array<[number, number]> {
  const list = record.tl?.purchases;
  if (!Array.isArray(list)) return [];
  return list.filter(
    (entry): entry is [number, number] =>
      Array.isArray(entry) && positiveInteger(entry[0]) !== null && finiteNumber(entry[1]) !== null,
  );
}

export function buildFromRecord(record: LearningRecord): RecordBuild {
  const inventoryBoots = numberList(record.items).find(isBootsItemId) ?? null;
  const purchases = purchasesOf(record);
  if (purchases.length === 0) {
    return {
      starter: null,
      firstItem: null,
      secondItem: null,
      thirdItem: null,
      boots: inventoryBoots,
      ordered: false,
      timings: [],
    };
  }
  const timings: Array<{ itemId: number; minute: number }> = [];
  const seen = new Set<number>();
  let boots: number | null = null;
  let starter: number | null = null;
  for (const [itemId, minute] of purchases) {
    if (starter === null && minute <= STARTER_BY_MINUTE && starters().has(itemId)) starter = itemId;
    if (boots === null && isBootsItemId(itemId)) boots = itemId;
    if (isLegendaryItem(itemId) && !seen.has(itemId)) {
      seen.add(itemId);
      timings.push({ itemId, minute });
    }
  }
  return {
    starter,
    firstItem: timings[0]?.itemId ?? null,
    secondItem: timings[1]?.itemId ?? null,
    thirdItem: timings[2]?.itemId ?? null,
    boots: boots ?? inventoryBoots,
    ordered: true,
    timings,
  };
}

/** The basic skills by how often they were levelled in the first nine basic level-ups. */
export function skillOrderFromLevels(levels: unknown): number[] | null {
  const basics = numberList(levels)
    .filter((slot) => slot >= 1 && slot <= 3)
    .slice(0, 9);
  if (basics.length < 5) return null;
  const counts = new Map<number, number>();
  for (const slot of basics) counts.set(slot, (counts.get(slot) ?? 0) + 1);
  return [...counts.keys()].sort((a, b) => (counts.get(b) ?? 0) - (counts.get(a) ?? 0));
}

const LETTERS = ["", "Q", "W", "E", "R"];

export function skillMaxCode(levels: unknown): number | null {
  const order = skillOrderFromLevels(levels);
  if (!order || order.length < 3) return null;
  return order[0]! * 100 + order[1]! * 10 + order[2]!;
}

export function skillMaxLetters(code: unknown): string | null {
  if (typeof code !== "number" || !/^[1-3]{3}$/.test(String(code))) return null;
  return [...String(code)].map((digit) => LETTERS[Number(digit)]).join("");
}

export function skillStartCode(levels: unknown): number | null {
  const first = numberList(levels).slice(0, 6);
  if (first.length < 6 || first.some((slot) => slot < 1 || slot > 4 || !Number.isInteger(slot))) return null;
  return Number(first.join(""));
}

export function skillStartLetters(code: unknown): string | null {
  if (typeof code !== "number" || !/^[1-4]{6}$/.test(String(code))) return null;
  return [...String(code)].map((digit) => LETTERS[Number(digit)]).join("");
}

const spellId = (value: unknown) => {
  const id = positiveInteger(value);
  return id !== null && id <= 999 ? id : null;
};

export function spellPairCode(first: unknown, second: unknown): number | null {
  const a = spellId(first);
  const b = spellId(second);
  if (a === null || b === null || a === b) return null;
  return Math.min(a, b) * 1000 + Math.max(a, b);
}

export function spellPairFromCode(code: unknown): [number, number] | null {
  const value = positiveInteger(code);
  if (value === null) return null;
  const low = Math.floor(value / 1000);
  const high = value % 1000;
  return low > 0 && high > 0 && low !== high ? [low, high] : null;
}

export function secondaryPairCode(first: unknown, second: unknown): number | null {
  const a = positiveInteger(first);
  const b = positiveInteger(second);
  if (a === null || b === null || a === b || a >= 1_000_000 || b >= 1_000_000) return null;
  return Math.min(a, b) * 1_000_000 + Math.max(a, b);
}

export const secondaryPairFromPerks = (selected: unknown): number | null => {
  const perks = numberList(selected);
  return secondaryPairCode(perks[4], perks[5]);
};

export function secondaryPairFromCode(code: unknown): [number, number] | null {
  const value = positiveInteger(code);
  if (value === null) return null;
  const low = Math.floor(value / 1_000_000);
  const high = value % 1_000_000;
  return low > 0 && high > 0 ? [low, high] : null;
}

export function primaryMinorsFromPerks(selected: unknown): [number, number, number] | null {
  const perks = numberList(selected);
  const minors = [perks[1], perks[2], perks[3]].map(positiveInteger);
  if (minors.some((perk) => perk === null)) return null;
  const [a, b, c] = minors as [number, number, number];
  return a !== b && b !== c && a !== c ? [a, b, c] : null;
}

export type EnemyComp = "tank" | "ap" | "ad" | "even";

export function enemyCompContext(enemies: unknown): EnemyComp {
  let tanks = 0;
  let ap = 0;
  let ad = 0;
  for (const name of Array.isArray(enemies) ? enemies : []) {
    const id = typeof name === "string" ? championIdByName(name) : null;
    if (id === null) continue;
    const info = championInfo(id);
    if ((info.riotTags ?? []).includes("Tank")) tanks += 1;
    if (info.damageType === "AP") ap += 1;
    if (info.damageType === "AD") ad += 1;
  }
  if (tanks >= 2) return "tank";
  if (ap >= 3) return "ap";
  if (ad >= 4) return "ad";
  return "even";
}

export interface LanePartners {
  partner: string | null;
  enemyPartner: string | null;
}

/** The other bot laner on each side, for ADC and Support records with a roster. */
export function lanePartners(record: LearningRecord): LanePartners {
  const none = { partner: null, enemyPartner: null };
  const role = record.role;
  if ((role !== "ADC" && role !== "Support") || !Array.isArray(record.roster)) return none;
  const other = role === "ADC" ? "Support" : "ADC";
  const roster = record.roster.filter((entry): entry is LearningRosterEntry => isRecordObject(entry));
  const own = roster.find((entry) => record.ownPid != null && entry.p === record.ownPid);
  const side = typeof own?.w === "boolean" ? own.w : record.win === true;
  const partner = roster.find(
    (entry) =>
      entry.w === side && entry.r === other && typeof entry.c === "string" && entry.c !== record.champion,
  );
  const enemy = roster.find((entry) => entry.w !== side && entry.r === other && typeof entry.c === "string");
  return { partner: partner?.c ?? null, enemyPartner: enemy?.c ?? null };
}
