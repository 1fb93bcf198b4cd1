// Compares two item tables: which items were added, removed, buffed, nerfed or adjusted.
import { CURRENT_ITEM_PATCH, CURRENT_ITEM_TABLE } from "./itemTables.current";
import { PREVIOUS_ITEM_PATCH, PREVIOUS_ITEM_TABLE } from "./itemTables.previous";
import { entryOfRow, type ItemTableEntry } from "./itemTableTypes";

export type ItemChangeDirection = "buff" | "nerf" | "adjusted" | "changed";

export interface StatChange {
  stat: string;
  from: number;
  to: number;
  delta: number;
}

export interface ItemChange {
  id: string;
  name: string;
  direction: ItemChangeDirection;
  goldDelta: number;
  stats: StatChange[];
  textOnly: boolean;
}

export interface ItemPatchDiff {
  fromPatch: string;
  toPatch: string;
  added: ItemTableEntry[];
  removed: ItemTableEntry[];
  changed: ItemChange[];
}

// Regeneration does not tell strength at a glance; these stats are left out of the comparison.
const IGNORED_STATS: ReadonlySet<string> = new Set(["FlatHPRegenMod", "PercentBaseHPRegenMod"]);
// Less of these is better for the item's owner.
const LOWER_IS_BETTER: ReadonlySet<string> = new Set([
  "FlatSpellBlockMod_Self",
  "rFlatTimeDeadMod",
  "rPercentTimeDeadMod",
]);

const round = (value: number, digits: number) => {
  const factor = 10 ** digits;
  return Math.round(value * factor) / factor;
};

const statValue = (stats: Readonly<Record<string, number>> | undefined, key: string): number => {
  const value = stats?.[key];
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
};

function statChanges(before: ItemTableEntry, after: ItemTableEntry): StatChange[] {
  const keys = new Set([...Object.keys(before.stats ?? {}), ...Object.keys(after.stats ?? {})]);
  const changes: StatChange[] = [];
  for (const stat of keys) {
    if (IGNORED_STATS.has(stat)) continue;
    const from = statValue(before.stats, stat);
    const to = statValue(after.stats, stat);
    const delta = round(to - from, 4);
    if (delta !== 0) changes.push({ stat, from, to, delta });
  }
  return changes.sort((a, b) => Math.abs(b.delta) - Math.abs(a.delta));
}

function directionOf(stats: readonly StatChange[], goldDelta: number): ItemChangeDirection {
  let buffs = 0;
  let nerfs = 0;
  for (const { stat, delta } of stats) {
    const better = LOWER_IS_BETTER.has(stat) ? delta < 0 : delta > 0;
    if (better) buffs += 1;
    else nerfs += 1;
  }
  if (goldDelta < 0) buffs += 1;
  if (goldDelta > 0) nerfs += 1;
  if (buffs === 0 && nerfs === 0) return "changed";
  if (buffs > 0 && nerfs > 0) return "adjusted";
  return buffs > 0 ? "buff" : "nerf";
}

export function diffItemTables(
  oldTable: readonly ItemTableEntry[],
  newTable: readonly ItemTableEntry[],
  fromPatch: string,
  toPatch: string,
): ItemPatchDiff {
  const oldById = new Map(oldTable.map((entry) => [entry.id, entry]));
  const newById = new Map(newTable.map((entry) => [entry.id, entry]));
  const added = newTable.filter((entry) => !oldById.has(entry.id));
  const removed = oldTable.filter((entry) => !newById.has(entry.id));
  const changed: ItemChange[] = [];
  for (const after of newTable) {
    const before = oldById.get(after.id);
    if (!before) continue;
    const stats = statChanges(before, after);
    const goldDelta = round((after.gold ?? 0) - (before.gold ?? 0), 4);
    if (stats.length === 0 && goldDelta === 0 && before.text === after.text) continue;
    changed.push({
      id: after.id,
      name: after.name,
      direction: directionOf(stats, goldDelta),
      goldDelta,
      stats,
      textOnly: stats.length === 0 && goldDelta === 0,
    });
  }
  return { fromPatch, toPatch, added, removed, changed };
}

export function itemChangeWeight(direction: ItemChangeDirection | null | undefined): number {
  if (direction === "buff" || direction === "nerf") return 0.6;
  if (direction === "adjusted") return 0.8;
  return 1;
}

const signed = (value: number) => `${value > 0 ? "+" : ""}${round(value, 2)}`;

export function itemChangeSummary(change: Pick<ItemChange, "stats" | "goldDelta">): string {
  const parts = change.stats.slice(0, 3).map(({ stat, delta }) => `${signed(delta)} ${stat}`);
  if (change.goldDelta !== 0) parts.push(`${signed(change.goldDelta)} gold`);
  return parts.length > 0 ? parts.join(" · ") : "değişti";
}

let builtin: ItemPatchDiff | null = null;
let changesById: ReadonlyMap<number, ItemChange> | null = null;
let directionsById: ReadonlyMap<number, ItemChangeDirection> | null = null;

/** The two built-in tables compared once, 16.15 to 16.16. */
export function builtinItemDiff(): ItemPatchDiff {
  builtin ??= diffItemTables(
    PREVIOUS_ITEM_TABLE.map(entryOfRow),
    CURRENT_ITEM_TABLE.map(entryOfRow),
    PREVIOUS_ITEM_PATCH,
    CURRENT_ITEM_PATCH,
  );
  return builtin;
}

export function itemChangesById(): ReadonlyMap<number, ItemChange> {
  changesById ??= new Map(builtinItemDiff().changed.map((change) => [Number(change.id), change]));
  return changesById;
}

export function itemDirectionsById(): ReadonlyMap<number, ItemChangeDirection> {
  directionsById ??= new Map([...itemChangesById()].map(([id, change]) => [id, change.direction]));
  return directionsById;
}
