// What the draft engine's Chromium benchmark loads into a page: one whole draft update, timed.
import { draftUpdate, installTables, mergedStats } from "./draftEngineFixture";

/** Milliseconds of a whole draft update (merge, rank, bans, plan, build sets): median and fastest round. */
export function timeDraftUpdate(rounds: number): { median: number; best: number } {
  installTables();
  const spent: number[] = [];
  for (let round = 0; round < rounds; round += 1) {
    const start = performance.now();
    draftUpdate(mergedStats());
    spent.push(performance.now() - start);
  }
  spent.sort((a, b) => a - b);
  return { median: spent[Math.floor(spent.length / 2)] ?? NaN, best: spent[0] ?? NaN };
}
