// Ranked standing as one number, and the LP a match or a time window gained or lost.
import type { LpSample } from "../archive/recordTypes";

const TIERS = ["IRON", "BRONZE", "SILVER", "GOLD", "PLATINUM", "EMERALD", "DIAMOND"];
const APEX_TIERS = ["MASTER", "GRANDMASTER", "CHALLENGER"];
const DIVISIONS: Readonly<Record<string, number>> = { IV: 0, III: 100, II: 200, I: 300 };
const APEX_BASE = 2800;

export function absoluteLp(tier: string, division: string, lp: number): number | null {
  const upperTier = tier.toUpperCase();
  if (APEX_TIERS.includes(upperTier)) return APEX_BASE + lp;
  const index = TIERS.indexOf(upperTier);
  const step = DIVISIONS[division.toUpperCase()];
  if (index < 0 || step === undefined) return null;
  return index * 400 + step + lp;
}

const pointsOf = (entry: LpSample) => absoluteLp(entry.tier, entry.division, entry.lp);

/** Points gained over the window ending now; null without two known points to compare. */
export function lpChangeOver(entries: readonly LpSample[], windowMs: number, now: number): number | null {
  const known = entries
    .map((entry) => ({ ts: entry.ts, points: pointsOf(entry) }))
    .filter((entry): entry is { ts: number; points: number } => entry.points !== null)
    .sort((a, b) => a.ts - b.ts);
  if (known.length < 2) return null;
  const last = known[known.length - 1]!;
  const cutoff = now - windowMs;
  const before = known.filter((entry) => entry.ts <= cutoff);
  const base = before.length > 0 ? before[before.length - 1] : known.find((entry) => entry.ts > cutoff);
  if (!base || base.ts === last.ts) return null;
  return last.points - base.points;
}

export interface LedgerMatch {
  matchId: string;
  ts: number;
  duration: number;
  win: boolean;
  queueId: number;
}

const QUEUE_TYPE_OF: Readonly<Record<number, string>> = { 420: "RANKED_SOLO_5X5", 440: "RANKED_FLEX_SR" };

/** The LP change of each match that sits alone between two snapshots one game apart. */
export function matchLpDeltas(
  entries: readonly LpSample[],
  matches: readonly LedgerMatch[],
): Map<string, number> {
  const deltas = new Map<string, number>();
  if (entries.length < 2 || matches.length === 0) return deltas;
  const groups = new Map<string, LpSample[]>();
  for (const entry of entries) {
    if (typeof entry.queueType !== "string" || entry.queueType === "") continue;
    const key = entry.queueType.toUpperCase();
    const group = groups.get(key) ?? [];
    group.push(entry);
    groups.set(key, group);
  }
  const byQueue = new Map<string, LedgerMatch[]>();
  for (const match of matches) {
    const queueType = QUEUE_TYPE_OF[match.queueId];
    if (!queueType) continue;
    const list = byQueue.get(queueType) ?? [];
    list.push(match);
    byQueue.set(queueType, list);
  }
  for (const [queueType, group] of groups) {
    const candidatesOfQueue = byQueue.get(queueType);
    if (!candidatesOfQueue) continue;
    group.sort((a, b) => a.ts - b.ts);
    for (let index = 1; index < group.length; index += 1) {
      const a = group[index - 1]!;
      const b = group[index]!;
      if (b.wins + b.losses !== a.wins + a.losses + 1) continue;
      const won = b.wins === a.wins + 1;
      const from = pointsOf(a);
      const to = pointsOf(b);
      if (from === null || to === null || from === to) continue;
      const candidates = candidatesOfQueue.filter((match) => {
        const end = match.ts + Math.max(0, match.duration) * 1000;
        return end > a.ts && end <= b.ts && match.win === won;
      });
      if (candidates.length === 1) deltas.set(candidates[0]!.matchId, to - from);
    }
  }
  return deltas;
}
