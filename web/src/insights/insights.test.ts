// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { MatchRecord } from "../archive/recordTypes";
import { defaultDemoDraft, type DraftState } from "../draft";
import { championIdentity } from "./championIdentity";
import { duoTemplate } from "./duoTemplate";
import { outlierThreshold, scoreLabel } from "./scoreFormat";
import { archiveThreatList, mergeThreatLists, serviceThreatEntries, type ThreatEntry } from "./threatList";

let next = 0;
function record(overrides: Partial<MatchRecord>): MatchRecord {
  next += 1;
  return {
    v: 6,
    matchId: `EUW1_${next}`,
    owner: "me",
    ts: 1_700_000_000_000 + next,
    patch: "16.16.1",
    queueId: 420,
    duration: 1_800,
    win: false,
    champion: "Jinx",
    championId: 222,
    role: "ADC",
    kills: 1,
    deaths: 5,
    assists: 2,
    cs: 200,
    gold: 10_000,
    items: [],
    trinket: 3340,
    spells: [4, 7],
    perks: { primaryStyle: 8000, subStyle: 8100, perkIds: [] },
    laneOpponent: null,
    laneOpponentPid: null,
    ownPid: 4,
    allies: [],
    enemies: [],
    ...overrides,
  } as MatchRecord;
}

const entry = (name: string, threat: number, games: number, source?: "service"): ThreatEntry => ({
  championId: 0,
  championName: name,
  lane: "BOTTOM",
  games,
  losses: 0,
  lossRate: 0,
  avgDeaths: 0,
  threatScore: threat,
  ...(source ? { source } : {}),
});

describe("threat list", () => {
  it("is empty for an archive of ARAM records only", () => {
    const aram = Array.from({ length: 5 }, () =>
      record({ queueId: 450, laneOpponent: "Draven", enemies: ["Draven"] }),
    );
    expect(archiveThreatList(aram, "ADC")).toEqual([]);
  });

  it("leaves out a champion with 2.25 weighted games and scores one with three lane games", () => {
    const records = [
      record({ laneOpponent: "Draven", enemies: ["Draven", "Thresh"] }),
      record({ laneOpponent: "Draven", enemies: ["Draven", "Thresh"] }),
      record({ laneOpponent: "Caitlyn", enemies: ["Caitlyn", "Draven"] }),
      record({ laneOpponent: "Caitlyn", enemies: ["Caitlyn"] }),
      record({ laneOpponent: "Caitlyn", enemies: ["Caitlyn"], win: true }),
    ];
    const list = archiveThreatList(records, "ADC");
    expect(list.map((threat) => [threat.championName, threat.games])).toEqual([["Caitlyn", 3]]);
    // L = (2 + 2) / (3 + 4), no kill data: pressure 4 x 5 deaths capped at 25, lane share 1.
    expect(list[0]).toMatchObject({
      threatScore: Math.round(100 * (4 / 7) * 0.72 + 20 + 5),
      lane: "BOTTOM",
      avgDeaths: 5,
    });
  });

  it("keeps the archive entry over a stronger service entry from fewer games (66.7 against 63.3)", () => {
    const merged = mergeThreatLists([entry("Zed", 90, 2)], [entry("Zed", 70, 20)]);
    expect(merged).toHaveLength(1);
    expect(merged?.[0]).toMatchObject({ threatScore: 70, source: "archive" });
    expect(mergeThreatLists([], null)).toBeNull();
  });

  it("reads the service's threat rows, leaving out rows without a name or numbers", () => {
    const rows = [
      { championName: " Zed ", championId: 238, games: 6, losses: 4, threatScore: 81, lane: "MIDDLE" },
      { championName: "Draven", games: 3, threatScore: 64, lane: "nowhere" },
      { championName: "", games: 3, threatScore: 64 },
      { championName: "Ahri", games: "3", threatScore: 64 },
      { championName: "Lux", games: 3, threatScore: Number.NaN },
    ];
    const entries = serviceThreatEntries(rows);
    expect(entries.map((entry) => [entry.championName, entry.championId, entry.lane, entry.source])).toEqual([
      ["Zed", 238, "MIDDLE", "service"],
      ["Draven", 0, "BOTTOM", "service"],
    ]);
    expect(entries[0]?.lossRate).toBeCloseTo(4 / 6);
    expect(serviceThreatEntries(null)).toEqual([]);
    // The merged list feeds the ban suggestions: the service's Zed with more games wins over the archive's.
    expect(mergeThreatLists(entries, [entry("Zed", 70, 2)])?.[0]).toMatchObject({
      source: "service",
      threatScore: 81,
    });
  });
});

describe("identity, duo and score formatting", () => {
  it("gives comfort 40 and familiarity pool with 2 games, demo without statistics", () => {
    expect(championIdentity("jinx", [{ championName: "Jinx", games: 2, winRate: 0.9 }])).toMatchObject({
      comfortScore: 40,
      familiarity: "pool",
      winRate: null,
    });
    expect(championIdentity("jinx", null).familiarity).toBe("demo");
    expect(championIdentity("jinx", [{ championName: "Jinx", games: 20, winRate: 0.55 }])).toMatchObject({
      comfortScore: 60,
      familiarity: "main",
    });
  });

  it("has a jungle player look at the ally mid laner", () => {
    const draft: DraftState = {
      ...defaultDemoDraft(),
      playerRole: "Jungle",
      allyTeam: [
        { lane: "Top", champion: null },
        { lane: "Jungle", champion: null },
        { lane: "Mid", champion: "ahri" },
        { lane: "ADC", champion: "jinx" },
        { lane: "Support", champion: "thresh" },
      ],
    };
    expect(duoTemplate("lee-sin", draft, "Standard DPS").support).toBe("ahri");
    const open = duoTemplate(
      "lee-sin",
      { ...draft, allyTeam: draft.allyTeam.map((slot) => ({ ...slot, champion: null })) },
      "Anti-Tank",
    );
    expect(open).toMatchObject({ headlineKey: "duo.open", tags: [] });
  });

  it("formats scores and finds outliers", () => {
    expect(scoreLabel(73.4)).toBe("3.7/5 · 73/100");
    expect(outlierThreshold([1, 2, 3])).toBe(Number.POSITIVE_INFINITY);
    expect(outlierThreshold([5, 5, 5, 5.5])).toBe(Number.POSITIVE_INFINITY);
    expect(outlierThreshold([0, 10, 0, 10])).toBeCloseTo(5 + 0.75 * 5);
  });
});
