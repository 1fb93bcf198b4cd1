// Progress of every mark against the player's match records, and the views the pages build on it.
import { MARK_DEFINITIONS, MARK_SETS, type MarkDefinition, type MarkSet } from "./catalogue";
import { loadMarksStore, saveMarksStore, type MarksStore } from "./marksStore";
import { pushMarksToNative } from "./nativeMarks";
import { chronological, type MarkRecord } from "./progressTerms";

export interface MarkProgress {
  def: MarkDefinition;
  current: number;
  target: number;
  unlocked: boolean;
  unlockedAt: number | null;
  ratio: number;
}

export interface MarksEvaluation {
  progress: MarkProgress[];
  freshlyUnlocked: string[];
  store: MarksStore;
}

const clampToTarget = (value: number, target: number) => Math.min(Math.max(value, 0), target);
const ratioOf = (current: number, target: number) => (target > 0 ? Math.min(current / target, 1) : 0);

const importSuccesses = (store: MarksStore) => store.counters.runeImports + store.counters.itemImports;

function currentOf(def: MarkDefinition, records: readonly MarkRecord[], imports: number): number {
  return clampToTarget(def.current({ records, importSuccesses: imports }), def.target);
}

// Unlock times only ever join the store; the earlier one stays.
const withUnlockTimes =
  (ids: readonly string[], time: number) =>
  (store: MarksStore): MarksStore => {
    const unlockedAt = { ...store.unlockedAt };
    for (const id of ids) if (typeof unlockedAt[id] !== "number") unlockedAt[id] = time;
    return { ...store, unlockedAt };
  };

export function evaluateMarks(records: readonly MarkRecord[]): MarksEvaluation {
  const loaded = loadMarksStore();
  const imports = importSuccesses(loaded);
  const now = Date.now();
  const freshlyUnlocked: string[] = [];
  const progress = MARK_DEFINITIONS.map((def): MarkProgress => {
    const current = currentOf(def, records, imports);
    const unlocked = def.target > 0 && current >= def.target;
    const stored = loaded.unlockedAt[def.id];
    const storedTime = typeof stored === "number" ? stored : null;
    const fresh = unlocked && storedTime === null;
    if (fresh) freshlyUnlocked.push(def.id);
    return {
      def,
      current,
      target: def.target,
      unlocked,
      unlockedAt: fresh ? now : storedTime,
      ratio: ratioOf(current, def.target),
    };
  });
  if (freshlyUnlocked.length === 0) return { progress, freshlyUnlocked, store: loaded };
  const store = withUnlockTimes(freshlyUnlocked, now)(loaded);
  // Saved at once so a second evaluation does not announce the same unlocks again.
  saveMarksStore(store);
  void pushMarksToNative(withUnlockTimes(freshlyUnlocked, now));
  return { progress, freshlyUnlocked, store };
}

export function nextMarks(progress: readonly MarkProgress[], n = 3): MarkProgress[] {
  return progress
    .filter((row) => !row.unlocked && row.target > 0)
    .sort((a, b) => b.ratio - a.ratio || a.target - a.current - (b.target - b.current))
    .slice(0, n);
}

export interface MarkDelta {
  def: MarkDefinition;
  prevCurrent: number;
  newCurrent: number;
  target: number;
  delta: number;
  prevRatio: number;
  newRatio: number;
  justUnlocked: boolean;
}

/** The marks one match advanced: progress over the records before it against up to it. */
export function matchMarkDeltas(
  match: MarkRecord | null | undefined,
  records: readonly MarkRecord[],
): MarkDelta[] {
  if (!match || records.length === 0) return [];
  const ordered = chronological(records);
  const index = ordered.findIndex(
    (record) => (match.matchId !== undefined && record.matchId === match.matchId) || record.ts === match.ts,
  );
  if (index < 0) return [];
  const before = ordered.slice(0, index);
  const through = ordered.slice(0, index + 1);
  const imports = importSuccesses(loadMarksStore());
  const deltas: MarkDelta[] = [];
  for (const def of MARK_DEFINITIONS) {
    const prevCurrent = currentOf(def, before, imports);
    const newCurrent = currentOf(def, through, imports);
    const justUnlocked = def.target > 0 && prevCurrent < def.target && newCurrent >= def.target;
    if (newCurrent <= prevCurrent && !justUnlocked) continue;
    deltas.push({
      def,
      prevCurrent,
      newCurrent,
      target: def.target,
      delta: newCurrent - prevCurrent,
      prevRatio: def.target > 0 ? prevCurrent / def.target : 0,
      newRatio: def.target > 0 ? newCurrent / def.target : 0,
      justUnlocked,
    });
  }
  return deltas;
}

export interface MarkSetProgress {
  set: MarkSet;
  marks: MarkProgress[];
  unlocked: number;
  total: number;
  pct: number;
  complete: boolean;
}

export function setProgress(progress: readonly MarkProgress[]): MarkSetProgress[] {
  return MARK_SETS.map((set) => {
    const marks = set.marks
      .map((id) => progress.find((row) => row.def.id === id))
      .filter((row): row is MarkProgress => row !== undefined);
    const unlocked = marks.filter((row) => row.unlocked).length;
    const total = set.marks.length;
    return {
      set,
      marks,
      unlocked,
      total,
      pct: total > 0 ? Math.round((unlocked / total) * 100) : 0,
      complete: total > 0 && unlocked === total,
    };
  });
}

export function setOfMark(markId: string): MarkSet | undefined {
  return MARK_SETS.find((set) => set.marks.includes(markId));
}
