// The filled account fixture: the committed document is the generator's output, and the archive
// reads every one of its records back through its own loader and checks.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { matchRecordProblem } from "../src/archive/recordCheck";
import { loadArchiveBundle } from "../src/archive/matchStore";
import { readLpSamples } from "../src/archive/lpLedger";
import { readClientRanked } from "../src/playerProfile/rankedRows";
import { recordsFromClientHistory } from "../src/archive/clientRecord";
import { CHAMPION_ROWS } from "../src/data/champions/championTable";
import { openArchiveWindow, type ArchiveWindow } from "./archive/archiveWindow";
import committed from "./fixtures/filledAccount.json?raw";
import { FILLED_ACCOUNT, filledArchiveFiles } from "./fixtures/filledAccount";
import { filledAccountText, generateFilledAccount } from "./fixtures/filledAccountGenerator";

const { account, matches } = FILLED_ACCOUNT;
const count = (predicate: (record: (typeof matches)[number]) => boolean) => matches.filter(predicate).length;

describe("the filled account document", () => {
  it("is what the generator writes", () => {
    expect(committed).toBe(filledAccountText(generateFilledAccount()));
  });

  it("holds records the archive's shape check accepts, one per match id, newest first, all the owner's", () => {
    expect(matches.map(matchRecordProblem).filter((problem) => problem !== null)).toEqual([]);
    expect(new Set(matches.map((record) => record.matchId)).size).toBe(matches.length);
    expect(matches.every((record, at) => at === 0 || (matches[at - 1]?.ts ?? 0) > record.ts)).toBe(true);
    expect(matches.every((record) => record.owner === account.puuid)).toBe(true);
    expect(matches.every((record) => (record.ts ?? 0) < FILLED_ACCOUNT.now)).toBe(true);
  });

  it("spreads its games over every mode and role with champions of the data tables", () => {
    const known = new Set(CHAMPION_ROWS.map(([riotId]) => riotId));
    const named = matches.flatMap((record) => [record.champion, ...record.allies, ...record.enemies]);
    expect(named.filter((name) => !known.has(name))).toEqual([]);
    for (const [queue, least] of [
      [420, 60],
      [440, 10],
      [400, 10],
      [450, 20],
      [1700, 8],
    ] as const) {
      expect(
        count((record) => record.queueId === queue),
        `queue ${queue}`,
      ).toBeGreaterThanOrEqual(least);
    }
    for (const role of ["Top", "Jungle", "Mid", "ADC", "Support"]) {
      expect(
        count((record) => record.role === role),
        role,
      ).toBeGreaterThan(0);
    }
    expect(count((record) => record.queueId === 1700 && typeof record.placement === "number")).toBe(
      count((record) => record.queueId === 1700),
    );
  });

  it("reads as the client's documents do: ranked rows and the recent history's records", () => {
    expect(
      readClientRanked(FILLED_ACCOUNT.ranked).map((row) => `${row.tier} ${row.rank} ${row.leaguePoints}`),
    ).toEqual(["PLATINUM II 63", "GOLD I 41"]);
    const recent = recordsFromClientHistory(FILLED_ACCOUNT.clientHistory, account.puuid);
    expect(recent.map((record) => [record.matchId, record.champion, record.kills, record.cs])).toEqual(
      matches.slice(0, 20).map((record) => [record.matchId, record.champion, record.kills, record.cs]),
    );
  });
});

describe("the filled account's archive files behind the native commands", () => {
  let archive: ArchiveWindow;
  beforeEach(() => {
    archive = openArchiveWindow("native");
    for (const [name, text] of Object.entries(filledArchiveFiles())) archive.native.setText(name, text);
    vi.spyOn(console, "warn");
  });
  afterEach(() => {
    archive.close();
    vi.restoreAllMocks();
  });

  it("loads all 200 matches with rosters, the sync state and the LP ledger, warning of nothing", async () => {
    const bundle = await loadArchiveBundle(account.puuid);
    expect(bundle.snapshot.matches).toHaveLength(200);
    expect(bundle.snapshot.skipped).toBe(0);
    expect(bundle.snapshot.state.exhausted).toBe(true);
    expect(bundle.info.withRoster).toBe(200);
    const samples = await readLpSamples(account.puuid, "RANKED_SOLO_5x5");
    expect(samples.at(-1)).toMatchObject({ tier: "PLATINUM", division: "II", lp: 63 });
    expect(console.warn).not.toHaveBeenCalled();
  });
});
