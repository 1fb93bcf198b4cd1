// One measurable goal for the coming match, chosen from the baseline when the match loads and
// scored from the archive once the match is there. The goal travels between windows in web storage.
import type { ArchiveRole, MatchRecord } from "../archive/recordTypes";
import { dominantMode, familyOf, modeBaseline, type BaselineMode } from "./metrics";

export type FocusKind = "lane_cs_lead_10" | "deaths_max" | "cs_per_min" | "kda_floor";

export interface MatchFocusGoal {
  kind: FocusKind;
  target: number;
  textKey: string;
  params: { n: number };
  role: ArchiveRole | string | null;
  mode: "sr" | "aram";
  createdAt: number;
  sessionId?: string;
}

export interface MatchFocusResult {
  goal: MatchFocusGoal;
  met: boolean | null;
  actual: number | null;
  resultKey: "focus.resultUnknown" | "focus.resultMet" | "focus.resultMissed";
}

export const FOCUS_STORAGE_KEY = "lumenvault-match-focus-v1";
export const FOCUS_LIFETIME_MS = 14_400_000;
const SCORE_GRACE_MS = 60_000;

const TEXT_KEYS: Readonly<Record<FocusKind, string>> = {
  lane_cs_lead_10: "focus.laneCsLead",
  deaths_max: "focus.deathsMax",
  cs_per_min: "focus.csPerMin",
  kda_floor: "focus.kdaFloor",
};

const oneDecimal = (value: number) => Math.round(value * 10) / 10;

interface Candidate {
  kind: FocusKind;
  target: number;
  score: number;
}

function candidatesOf(
  records: readonly MatchRecord[],
  mode: BaselineMode,
  family: "sr" | "aram",
): Candidate[] {
  const baseline = modeBaseline(records, mode);
  if (!baseline.reliable)
    return [
      family === "aram"
        ? { kind: "deaths_max", target: 6, score: 1 }
        : { kind: "lane_cs_lead_10", target: 10, score: 1 },
    ];
  const { laneCsDiffAt10: lane, deathsPerGame: deaths, csPerMin: cs, kdaRatio: kda } = baseline.metrics;
  const candidates: Candidate[] = [];
  if (family === "sr") {
    if (lane.recent !== null) {
      const r = lane.recent;
      const rawStep = Math.round(Math.abs(r) * 0.5);
      const step = Math.min(15, Math.max(5, rawStep === 0 ? 10 : rawStep));
      const score = (r < 5 ? 3 : 1) + (lane.delta !== null && lane.delta < 0 ? 1 : 0);
      candidates.push({ kind: "lane_cs_lead_10", target: Math.max(0, Math.round(r) + step), score });
    }
    if (deaths.recent !== null) {
      const d = deaths.recent;
      const target = Math.max(1, d > 4 ? Math.floor(d) - 1 : Math.floor(d));
      const score = (d > 4 ? 3 : 1) + (deaths.delta !== null && deaths.delta > 0 ? 1 : 0);
      candidates.push({ kind: "deaths_max", target, score });
    }
    if (cs.recent !== null)
      candidates.push({
        kind: "cs_per_min",
        target: oneDecimal(cs.recent + 0.4),
        score: cs.recent < 7 ? 2 : 1,
      });
    return candidates;
  }
  if (deaths.recent !== null)
    candidates.push({ kind: "deaths_max", target: Math.max(4, Math.floor(deaths.recent) - 1), score: 2 });
  if (kda.recent !== null)
    candidates.push({ kind: "kda_floor", target: oneDecimal(Math.max(1.5, kda.recent + 0.3)), score: 2 });
  return candidates;
}

export function chooseFocusGoal(
  records: readonly MatchRecord[],
  role: MatchFocusGoal["role"],
  mode?: BaselineMode,
  now: number = Date.now(),
): MatchFocusGoal | null {
  const chosenMode = mode === undefined || mode === "all" ? dominantMode(records) : mode;
  const family = familyOf(chosenMode);
  if (family === "arena") return null;
  let best: Candidate | null = null;
  for (const candidate of candidatesOf(records, chosenMode, family))
    if (best === null || candidate.score > best.score) best = candidate;
  if (best === null) return null;
  return {
    kind: best.kind,
    target: best.target,
    textKey: TEXT_KEYS[best.kind],
    params: { n: best.target },
    role,
    mode: family,
    createdAt: now,
  };
}

type FocusStorage = Pick<Storage, "getItem" | "setItem" | "removeItem">;

function defaultStorage(): FocusStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

export function storeFocusGoal(goal: MatchFocusGoal, sessionId: string, storage = defaultStorage()): void {
  try {
    storage?.setItem(FOCUS_STORAGE_KEY, JSON.stringify({ ...goal, sessionId }));
  } catch {
    // A full or blocked storage only costs the goal.
  }
}

export function clearFocusGoal(storage = defaultStorage()): void {
  try {
    storage?.removeItem(FOCUS_STORAGE_KEY);
  } catch {
    // Nothing to keep when storage refuses.
  }
}

/** The stored goal; one that does not parse, has no date or has expired is removed. */
export function readFocusGoal(now: number = Date.now(), storage = defaultStorage()): MatchFocusGoal | null {
  let text: string | null;
  try {
    text = storage?.getItem(FOCUS_STORAGE_KEY) ?? null;
  } catch {
    return null;
  }
  if (text === null) return null;
  let goal: Partial<MatchFocusGoal> | null = null;
  try {
    const parsed: unknown = JSON.parse(text);
    if (typeof parsed === "object" && parsed !== null) goal = parsed as Partial<MatchFocusGoal>;
  } catch {
    goal = null;
  }
  const valid =
    goal !== null &&
    typeof goal.kind === "string" &&
    typeof goal.target === "number" &&
    Number.isFinite(goal.target) &&
    typeof goal.createdAt === "number" &&
    Number.isFinite(goal.createdAt) &&
    now - goal.createdAt <= FOCUS_LIFETIME_MS;
  if (!valid) {
    clearFocusGoal(storage);
    return null;
  }
  return goal as MatchFocusGoal;
}

function measure(goal: MatchFocusGoal, record: MatchRecord): number | null {
  switch (goal.kind) {
    case "lane_cs_lead_10": {
      const value = record.tl?.csDiff?.[10];
      return typeof value === "number" && Number.isFinite(value) ? value : null;
    }
    case "deaths_max":
      return record.deaths;
    case "cs_per_min":
      return record.duration > 0 ? oneDecimal(record.cs / (record.duration / 60)) : null;
    case "kda_floor":
      return oneDecimal((record.kills + record.assists) / Math.max(1, record.deaths));
    default:
      return null;
  }
}

/** Scores the stored goal against the newest fitting record and clears it; null while it waits. */
export function scoreFocusGoal(
  records: readonly MatchRecord[],
  now: number = Date.now(),
  storage = defaultStorage(),
): MatchFocusResult | null {
  const goal = readFocusGoal(now, storage);
  if (goal === null || records.length === 0) return null;
  let newest: MatchRecord | null = null;
  for (const record of records) {
    const fits = !goal.role || !record.role || record.role === goal.role;
    if (fits && (newest === null || record.ts > newest.ts)) newest = record;
  }
  if (newest === null || newest.ts < goal.createdAt - SCORE_GRACE_MS) return null;
  const actual = measure(goal, newest);
  clearFocusGoal(storage);
  if (actual === null) return { goal, met: null, actual: null, resultKey: "focus.resultUnknown" };
  const met = goal.kind === "deaths_max" ? actual <= goal.target : actual >= goal.target;
  return { goal, met, actual, resultKey: met ? "focus.resultMet" : "focus.resultMissed" };
}
