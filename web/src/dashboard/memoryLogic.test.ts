// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { MatchRecord } from "../archive/recordTypes";
import type { LearnedChampion } from "../builds/buildLearner";
import { record } from "../../test/personal/records";
import { duoSynergy, gamesStillNeeded, listedChampions, memoryModeOptions } from "./memoryLogic";

const games = (count: number, wins: number, allies: string[], change: Partial<MatchRecord> = {}) =>
  Array.from({ length: count }, (_, at) => record(at, { win: at < wins, allies, ...change }));

describe("duoSynergy", () => {
  it("shrinks allies towards one half when every game was lost", () => {
    const result = duoSynergy([...games(5, 0, ["Thresh"]), ...games(4, 0, ["Lulu"])]);
    expect(result!.overallWinRate).toBe(0);
    expect(result!.best.map((entry) => [entry.champion, Math.round(entry.deltaVsOverall * 10) / 10])).toEqual(
      [
        ["Lulu", 30],
        ["Thresh", 27.3],
      ],
    );
    expect(result!.worst).toEqual([]);
  });

  it("counts an ally listed twice in one record once", () => {
    const result = duoSynergy([...games(4, 4, ["Thresh", " Thresh "]), ...games(4, 0, ["Nami"])]);
    const thresh = result!.best.find((entry) => entry.champion === "Thresh")!;
    expect([thresh.games, thresh.wins, thresh.rawWinRate]).toEqual([4, 4, 1]);
    expect(result!.worst.map((entry) => entry.champion)).toEqual(["Nami"]);
    expect(result!.games).toBe(8);
  });

  it.each([
    ["allies below four games", games(3, 3, ["Thresh"]).concat(games(3, 0, ["Nami"]))],
    ["no records of the mode", games(6, 3, ["Thresh"], { queueId: 450 })],
    ["no records", []],
  ])("is null with %s", (_name, records) => {
    expect(duoSynergy(records)).toBeNull();
  });

  it("keeps the limit per side", () => {
    const records = ["A", "B", "C", "D"].flatMap((ally, at) => games(4, 4 - at, [ally]));
    const result = duoSynergy(records, { limit: 1 })!;
    expect(result.best.map((entry) => entry.champion)).toEqual(["A"]);
    expect(result.worst.map((entry) => entry.champion)).toEqual(["D"]);
  });
});

describe("champion memory", () => {
  it("offers Arena with one Arena record, and sr and aram without records", () => {
    expect(memoryModeOptions([])).toEqual(["sr", "aram"]);
    expect(memoryModeOptions([record(1), record(2, { queueId: 1700 })])).toEqual(["sr", "aram", "arena"]);
  });

  const learned = (champion: string, games: number) => ({ champion, games }) as LearnedChampion;

  it("lists up to eight champions by games and asks for the games still missing", () => {
    const byChampion = Object.fromEntries(
      Array.from({ length: 10 }, (_, at) => [`c${at}`, learned(`c${at}`, at)]),
    );
    expect(listedChampions(byChampion).map((entry) => entry.champion)).toEqual([
      "c9",
      "c8",
      "c7",
      "c6",
      "c5",
      "c4",
      "c3",
      "c2",
    ]);
    expect(gamesStillNeeded({ a: learned("a", 2) })).toBe(1);
    expect(gamesStillNeeded({})).toBe(3);
    expect(gamesStillNeeded({ a: learned("a", 9) })).toBe(1);
  });
});
