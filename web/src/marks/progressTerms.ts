// The terms the mark rules are written in, over archive match records.
import type { MatchRecord } from "../archive/recordTypes";

/** The fields the rules read; fixtures and older records may lack some. */
export type MarkRecord = Readonly<
  Partial<
    Pick<
      MatchRecord,
      | "matchId"
      | "ts"
      | "queueId"
      | "duration"
      | "win"
      | "champion"
      | "championId"
      | "role"
      | "kills"
      | "deaths"
      | "assists"
      | "cs"
    >
  >
>;

export type RecordTest = (record: MarkRecord) => boolean;

const RANKED_QUEUES = new Set([420, 440]);
const RIFT_QUEUES = new Set([400, 420, 430, 440, 700]);

const numberOr = (value: unknown, fallback: number): number =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

export const isRanked: RecordTest = (record) => RANKED_QUEUES.has(numberOr(record.queueId, -1));
export const isRift: RecordTest = (record) => RIFT_QUEUES.has(numberOr(record.queueId, -1));
export const durationAtLeast =
  (seconds: number): RecordTest =>
  (record) =>
    numberOr(record.duration, 0) >= seconds;
export const deathsAtMost =
  (count: number): RecordTest =>
  (record) =>
    numberOr(record.deaths, 0) <= count;
export const killsAtLeast =
  (count: number): RecordTest =>
  (record) =>
    numberOr(record.kills, 0) >= count;
export const assistsAtLeast =
  (count: number): RecordTest =>
  (record) =>
    numberOr(record.assists, 0) >= count;
export const isWin: RecordTest = (record) => record.win === true;
export const hasRole =
  (role: MatchRecord["role"]): RecordTest =>
  (record) =>
    record.role === role;

export function csPerMinute(record: MarkRecord): number {
  const duration = numberOr(record.duration, 0);
  if (duration < 60) return 0;
  return numberOr(record.cs, 0) / (duration / 60);
}
export const csPerMinuteAtLeast =
  (rate: number): RecordTest =>
  (record) =>
    csPerMinute(record) >= rate;

export function chronological(records: readonly MarkRecord[]): MarkRecord[] {
  return [...records].sort((a, b) => numberOr(a.ts, 0) - numberOr(b.ts, 0));
}

export function championKey(record: MarkRecord): string {
  if (typeof record.champion === "string" && record.champion !== "") return record.champion;
  return typeof record.championId === "number" ? String(record.championId) : "";
}

export function mainCount(records: readonly MarkRecord[]): number {
  const counts = new Map<string, number>();
  let best = 0;
  for (const record of records) {
    const key = championKey(record);
    if (key === "") continue;
    const count = (counts.get(key) ?? 0) + 1;
    counts.set(key, count);
    best = Math.max(best, count);
  }
  return best;
}

/** The longest run of consecutive records that pass, in time order. */
export function longestRun(records: readonly MarkRecord[], passes: RecordTest): number {
  let best = 0;
  let run = 0;
  for (const record of chronological(records)) {
    run = passes(record) ? run + 1 : 0;
    best = Math.max(best, run);
  }
  return best;
}

export const winStreak = (records: readonly MarkRecord[]) => longestRun(records, isWin);
export const cleanStreak = (records: readonly MarkRecord[], deaths: number) =>
  longestRun(records, deathsAtMost(deaths));

/** Over the ranked records in time order: the longest run of wins on one champion. */
export function championStreak(records: readonly MarkRecord[]): number {
  let best = 0;
  let run = 0;
  let runKey = "";
  for (const record of chronological(records.filter(isRanked))) {
    const key = championKey(record);
    if (!isWin(record) || key === "") {
      run = 0;
      runKey = "";
      continue;
    }
    run = key === runKey ? run + 1 : 1;
    runKey = key;
    best = Math.max(best, run);
  }
  return best;
}

export const any = (records: readonly MarkRecord[], ...tests: RecordTest[]): number =>
  records.some((record) => tests.every((test) => test(record))) ? 1 : 0;
