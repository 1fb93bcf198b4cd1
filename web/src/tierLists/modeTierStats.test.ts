// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import {
  aramLadderRows,
  arenaLadderRows,
  dedupeModeRecords,
  fetchModeStats,
  parseModeStats,
  placementScore,
  type ModeRecord,
} from "./modeTierStats";

const ARAM = 450;
const ARENA = 1700;

const match = (fields: Partial<Record<keyof ModeRecord, unknown>>): ModeRecord => ({
  queueId: ARAM,
  duration: 1200,
  champion: "Ahri",
  win: false,
  ...fields,
});

const games = (count: number, fields: Partial<Record<keyof ModeRecord, unknown>>): ModeRecord[] =>
  Array.from({ length: count }, () => match(fields));

describe("placementScore", () => {
  it.each([
    [1, 8, 1],
    [8, 8, 0],
    [4, 8, 4 / 7],
    [1, 1, null],
    [9, 8, null],
    [0, 8, null],
    ["1", 8, null],
    [1, undefined, null],
  ])("placement %s of %s is %s", (placement, teams, score) => {
    expect(placementScore(placement, teams)).toBe(score);
  });
});

describe("dedupeModeRecords", () => {
  it("keeps the richer copy of a match in first-seen order, id-less records after", () => {
    const plain = match({ matchId: "A", queueId: ARENA });
    const rich = match({ matchId: " A ", queueId: ARENA, placement: 2, teams: 8 });
    const other = match({ matchId: "B", queueId: ARENA, placement: 1, teams: 8 });
    const same = match({ matchId: "B", queueId: ARENA, placement: 3, teams: 8 });
    const loose = match({ queueId: ARENA });
    const short = match({ matchId: "C", queueId: ARENA, duration: 200 });
    const otherMode = match({ matchId: "D" });
    expect(dedupeModeRecords([loose, plain, other, rich, same, short, otherMode], "arena")).toEqual([
      rich,
      other,
      loose,
    ]);
  });
});

describe("arenaLadderRows", () => {
  const finishes = (count: number, champion: string, placement = 3) =>
    Array.from({ length: count }, (_, index) =>
      match({ matchId: `${champion}-${index}`, queueId: ARENA, champion, placement, teams: 8 }),
    );

  it("needs 8 scored finishes and shrinks the mean score toward one half", () => {
    // Six wins and two last places: a mean score of 0.75.
    const eight = finishes(8, "Garen").map((record, index) => ({ ...record, placement: index < 6 ? 1 : 8 }));
    const rows = arenaLadderRows([...eight, ...finishes(7, "Lux")]);
    expect(rows).toEqual([{ champion: "garen", games: 8, rawScore: 0.75, score: 0.625, confidence: 0.5 }]);
  });

  it("does not count a finish without placement", () => {
    const records = [...finishes(7, "Lux"), match({ matchId: "x", queueId: ARENA, champion: "Lux" })];
    expect(arenaLadderRows(records)).toEqual([]);
  });
});

describe("aramLadderRows", () => {
  const community = parseModeStats(
    { champions: { Ahri: { games: 120, wins: 66, rawGames: 130 } }, poolWinRate: 0.52 },
    "aram",
  );

  it("rates a community champion from the community, keeping the player's own numbers beside it", () => {
    const own = [
      ...games(2, { win: true, penta: 1 }).map((record, index) => ({ ...record, matchId: `a${index}` })),
      ...games(5, { champion: "Zed" }).map((record, index) => ({
        ...record,
        matchId: `z${index}`,
        win: index < 3,
      })),
    ];
    const rows = aramLadderRows(own, community);
    expect(rows.map((row) => row.champion)).toEqual(["ahri", "zed"]);
    expect(rows[0]).toMatchObject({
      source: "community",
      metricSample: 120,
      evidenceCount: 130,
      tierEligible: true,
      personalGames: 2,
      personalWins: 2,
      personalPentas: 2,
    });
    expect(rows[0]?.adjustedRate).toBeCloseTo(0.5488, 10);
    expect(rows[0]?.personalShare).toBeCloseTo(2 / 7, 10);
    expect(rows[1]).toMatchObject({
      source: "personal",
      metricSample: 5,
      evidenceCount: 5,
      tierEligible: false,
    });
    expect(rows[1]?.adjustedRate).toBeCloseTo(0.55, 10);
  });

  it("gives no rows without games", () => {
    expect(aramLadderRows([], null)).toEqual([]);
  });
});

describe("parseModeStats", () => {
  it.each([
    ["no champions", { rawRows: 4 }],
    ["only empty entries", { champions: { A: { games: 0 }, B: { games: "x" }, C: {} } }],
    ["not an object", "oops"],
  ])("%s is null", (_name, document) => {
    expect(parseModeStats(document, "aram")).toBeNull();
  });

  it("reads entries, defaults and patches", () => {
    expect(
      parseModeStats(
        {
          champions: { Ahri: { games: "10.4" } },
          poolWinRate: "x",
          patches: [{ patch: "16.2" }, { patch: 3 }],
        },
        "aram",
      ),
    ).toEqual({
      byChampion: { Ahri: { champion: "Ahri", games: 10.4, wins: 0, rawGames: 10 } },
      rawRows: 0,
      poolWinRate: 0.5,
      mode: "aram",
      patches: [{ patch: "16.2", weight: 1, rows: 0 }],
    });
  });
});

describe("fetchModeStats", () => {
  it("shares a running request and asks again for a miss only after 5 s", async () => {
    const fetcher = vi.fn(async () => null);
    const now = 1_000_000;
    const [first, second] = await Promise.all([
      fetchModeStats(fetcher, "miss", "16.2", now),
      fetchModeStats(fetcher, "miss", "16.2", now),
    ]);
    expect([first, second]).toEqual([null, null]);
    expect(fetcher).toHaveBeenCalledTimes(1);
    expect(fetcher).toHaveBeenCalledWith(undefined, { mode: "miss", currentPatch: "16.2" });
    await fetchModeStats(fetcher, "miss", "16.2", now + 4_999);
    expect(fetcher).toHaveBeenCalledTimes(1);
    await fetchModeStats(fetcher, "miss", "16.2", now + 5_000);
    expect(fetcher).toHaveBeenCalledTimes(2);
  });

  it("keeps a value for a minute and reads a failure as null", async () => {
    const fetcher = vi.fn(async () => ({ champions: { Ahri: { games: 3 } } }));
    const now = 2_000_000;
    expect((await fetchModeStats(fetcher, "hit", null, now))?.rawRows).toBe(0);
    await fetchModeStats(fetcher, "hit", null, now + 59_999);
    expect(fetcher).toHaveBeenCalledTimes(1);
    expect(fetcher).toHaveBeenCalledWith(undefined, { mode: "hit" });
    const failing = vi.fn(async () => {
      throw new Error("down");
    });
    expect(await fetchModeStats(failing, "fail", null, now)).toBeNull();
    expect(await fetchModeStats(null, "none", null, now)).toBeNull();
  });
});
