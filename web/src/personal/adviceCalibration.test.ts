import { afterEach, describe, expect, it } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { readAdvice, reconcileAdvice, recordAdvice, wasAdviceRecorded } from "../archive/adviceLedger";
import { clearArchive } from "../archive/front";
import type { AdviceRecord, MatchRecord } from "../archive/recordTypes";
import { record } from "../../test/personal/records";
import { calibrationRate, pickCalibration } from "./calibration";

let window_: ArchiveWindow | null = null;
afterEach(() => {
  window_?.close();
  window_ = null;
});

const AT = Date.UTC(2026, 11, 16, 20, 0, 0);
const MINUTE = 60_000;

const advice = (lobbySessionId: string, change: Partial<AdviceRecord> = {}): AdviceRecord => ({
  v: 1,
  decisionContract: "scoped-evidence-residual-v1",
  lobbySessionId,
  owner: "me",
  recordedAt: AT,
  role: "ADC",
  roleSource: "default",
  gameMode: "sr",
  patch: "16.16",
  recommendedPicks: [
    { champion: "jinx", score: 0.7 },
    { champion: "caitlyn", score: 0.6 },
  ],
  recommendedBans: [],
  chosenChampion: "jinx",
  chosenChampionName: "Jinx",
  loadoutId: null,
  keystone: null,
  firstItem: null,
  evidence: {
    cloudRows: null,
    localCommunityRows: null,
    personalGames: null,
    metaTrustedRows: null,
    personalFit: null,
    cohortRevision: null,
  },
  outcome: "pending",
  ...change,
});

const played = (matchId: string, ts: number): MatchRecord => ({ ...record(1, { ts }), matchId });

async function outcomes(): Promise<Record<string, unknown>> {
  return Object.fromEntries(
    (await readAdvice("me")).map((entry) => [entry.lobbySessionId, entry.matchId ?? entry.outcome]),
  );
}

describe("reconcileAdvice", () => {
  it.each([
    ["a match one minute before the lobby", AT - MINUTE, "TR1_x"],
    ["a match 31 minutes after the lobby", AT + 31 * MINUTE, "pending"],
  ])("%s", async (_name, ts, expected) => {
    window_ = openArchiveWindow("indexeddb");
    // Lobby ids stay apart: this window's recorded-lobby memory lives as long as the module.
    await recordAdvice(advice(`edge-${ts}`));
    await reconcileAdvice([played("TR1_x", ts)], "me", AT + 40 * MINUTE);
    expect((await outcomes())[`edge-${ts}`]).toBe(expected);
  });

  it("gives one match to the newest of two pending lobbies and closes day-old advice", async () => {
    window_ = openArchiveWindow("indexeddb");
    await recordAdvice(advice("earlier", { recordedAt: AT - 10 * MINUTE }));
    await recordAdvice(advice("later"));
    await recordAdvice(advice("stale", { recordedAt: AT - 86_400_001, chosenChampionName: "Lux" }));
    expect(await reconcileAdvice([played("TR1_x", AT)], "me", AT)).toBe(2);
    expect(await outcomes()).toEqual({ later: "TR1_x", earlier: "pending", stale: "unmatched" });
  });

  it("refuses a lobby twice, remembers it and forgets it on a clear", async () => {
    window_ = openArchiveWindow("indexeddb");
    expect(wasAdviceRecorded("twice")).toBe(false);
    expect(await recordAdvice(advice("twice"))).toBe(true);
    expect(await recordAdvice(advice("twice", { recordedAt: AT + 1 }))).toBe(false);
    expect(wasAdviceRecorded("twice")).toBe(true);
    await clearArchive();
    expect(wasAdviceRecorded("twice")).toBe(false);
  });
});

describe("pickCalibration", () => {
  const matched = (count: number, change: Partial<AdviceRecord>, wins: number) =>
    Array.from({ length: count }, (_, at) =>
      advice(`${change.chosenChampion}-${at}`, { outcome: "matched", win: at < wins, ...change }),
    );

  it("sorts matched entries into the three buckets and rates only ten games or more", () => {
    const entries = [
      ...matched(10, { chosenChampion: "jinx", playedTopPick: true }, 6),
      ...matched(9, { chosenChampion: "caitlyn", playedTopPick: false }, 9),
      ...matched(11, { chosenChampion: "lux", playedTopPick: false }, 0),
      advice("still-pending"),
      advice("no-result", { outcome: "matched" }),
    ];
    const calibration = pickCalibration(entries);
    expect(calibration).toEqual({
      total: 32,
      matched: 30,
      followedTop: { games: 10, wins: 6 },
      fromList: { games: 9, wins: 9 },
      offList: { games: 11, wins: 0 },
    });
    expect([calibration.followedTop, calibration.fromList, calibration.offList].map(calibrationRate)).toEqual(
      [0.6, null, 0],
    );
  });
});
