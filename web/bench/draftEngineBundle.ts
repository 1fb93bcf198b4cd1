// What the draft engine's Chromium benchmark loads into a page: one whole draft room update, timed.
import { prepareRoom, roomUpdate } from "./draftRoomUpdate";

export interface UpdateTimes {
  rounds: number;
  median: number;
  p95: number;
  best: number;
}

const at = (sorted: readonly number[], share: number) =>
  sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))] ?? NaN;

/** Milliseconds of a whole draft room update after `warmUp` untimed rounds: median, 95th percentile, fastest. */
export function timeDraftUpdate(warmUp: number, rounds: number): UpdateTimes {
  const tables = prepareRoom();
  for (let round = 0; round < warmUp; round += 1) roomUpdate(tables);
  const spent: number[] = [];
  for (let round = 0; round < rounds; round += 1) {
    const start = performance.now();
    roomUpdate(tables);
    spent.push(performance.now() - start);
  }
  spent.sort((a, b) => a - b);
  return { rounds, median: at(spent, 0.5), p95: at(spent, 0.95), best: spent[0] ?? NaN };
}
