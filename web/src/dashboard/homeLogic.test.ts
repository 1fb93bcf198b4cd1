// @vitest-environment node
import { describe, expect, it } from "vitest";
import { record } from "../../test/personal/records";
import { homeTrendTiles } from "../personal/summaries";
import {
  buildStatusChips,
  championTotals,
  metaCardRows,
  rankLines,
  recentMatchRows,
  type ChipInputs,
} from "./dashboardRows";
import { challengeStanding, clashSummary, isRiotPuuid, pickPlatformAlert } from "./platformAlert";

const titled = (entries: Array<[string, string]>) =>
  entries.map(([locale, content]) => ({ locale, content }));

describe("pickPlatformAlert", () => {
  const incident = (severity: string, titles: Array<[string, string]>) => ({
    incident_severity: severity,
    titles: titled(titles),
  });
  const maintenance = (status: string, titles: Array<[string, string]>) => ({
    maintenance_status: status,
    titles: titled(titles),
  });

  it.each([
    [
      "a Turkish placeholder falls back to the English title",
      {
        incidents: [
          incident("warning", [
            ["tr_TR", " Mesajın çevrilmesi bekleniyor "],
            ["en_US", "Login issues"],
          ]),
        ],
      },
      "tr",
      { kind: "incident", severity: "warning", title: "Login issues" },
    ],
    [
      "a warning incident beats a warning maintenance",
      {
        maintenances: [maintenance("warning", [["en_US", "Store down"]])],
        incidents: [incident("warning", [["en_US", "Queue delays"]])],
      },
      "en",
      { kind: "incident", severity: "warning", title: "Queue delays" },
    ],
    [
      "a critical maintenance beats a warning incident",
      {
        incidents: [incident("warning", [["en_US", "Queue delays"]])],
        maintenances: [maintenance("CRITICAL", [["en_US", "Full outage"]])],
      },
      "en",
      { kind: "maintenance", severity: "critical", title: "Full outage" },
    ],
    [
      "an entry with only placeholders is dropped",
      {
        incidents: [
          incident("critical", [
            ["tr_TR", "mesajın çevrilmesi bekleniyor"],
            ["de_DE", "Nachricht noch nicht übersetzt"],
          ]),
        ],
      },
      "tr",
      null,
    ],
    [
      "another locale's real title is taken when the own and English are missing",
      { incidents: [incident("minor", [["de_DE", "Anmeldeprobleme"]])] },
      "fr",
      { kind: "incident", severity: "info", title: "Anmeldeprobleme" },
    ],
    ["a status without lists has no alert", { id: "TR1" }, "en", null],
    ["no status has no alert", null, "en", null],
  ])("%s", (_name, status, language, expected) => {
    expect(pickPlatformAlert(status, language)).toEqual(expected);
  });
});

describe("isRiotPuuid", () => {
  const sixty = "a".repeat(60);
  it.each([
    [sixty, true],
    ["a".repeat(59), false],
    [` ${sixty} `, true],
    ["123e4567-E89B-12d3-a456-426614174000", false],
    [`linked_${sixty}`, false],
    [`lcu_${sixty}`, false],
    [null, false],
  ])("%s → %s", (value, expected) => {
    expect(isRiotPuuid(value)).toBe(expected);
  });
});

describe("Clash and challenge answers", () => {
  it.each([
    [
      { position: "TOP", team: { name: "<b>x</b>", abbreviation: "BX", players: [1, 2, 3] } },
      { teamName: "<b>x</b>", abbreviation: "BX", roster: 3, position: "TOP" },
    ],
    [[{ team: { name: "Wolves" } }], { teamName: "Wolves", abbreviation: null, roster: 0, position: null }],
    [{ team: { abbreviation: "NN" } }, null],
    [[], null],
  ])("clash %#", (answer, expected) => {
    expect(clashSummary(answer)).toEqual(expected);
  });

  it.each([
    [
      { totalPoints: { level: "GOLD", percentile: 104.4, current: 900 } },
      { level: "GOLD", percentile: 100, points: 900 },
    ],
    [
      { totalPoints: { level: "", percentile: 12.6, current: 3 } },
      { level: "NONE", percentile: 13, points: 3 },
    ],
    [{ totalPoints: { level: "GOLD", current: 900 } }, null],
    [{ totalPoints: { percentile: 4 } }, null],
  ])("challenges %#", (answer, expected) => {
    expect(challengeStanding(answer)).toEqual(expected);
  });
});

describe("status chips", () => {
  const t = (key: string) => key;
  const base: ChipInputs = {
    linkedAccount: null,
    serviceConfigured: true,
    region: "tr1",
    clientState: "waiting",
    dataLoading: false,
    lastSyncStop: null,
    syncing: false,
    archiveMatches: 0,
    patchLabel: "16.16",
  };

  it.each([
    ["champ-select", "lcu.status.champSelect", "ok"],
    ["in-game", "lcu.status.inGame", "ok"],
    ["waiting", "lcu.status.connected", "ok"],
    ["client-closed", "lcu.status.offline", "idle"],
    ["browser-preview", "lcu.status.demo", "idle"],
  ])("client state %s", (clientState, label, tone) => {
    const chips = buildStatusChips({ ...base, clientState }, t);
    expect([chips.liveLabel, chips.liveTone]).toEqual([label, tone]);
  });

  it.each([
    [{}, ["status.notLinked", "warn"], ["status.dataLive", "ok"], ["0 status.archiveMatches", "idle"]],
    [
      { linkedAccount: { gameName: "Ada", tagLine: "TR1" }, archiveMatches: 12 },
      ["Ada#TR1", "ok"],
      ["status.dataLive", "ok"],
      ["12 status.archiveMatches", "ok"],
    ],
    [
      { lastSyncStop: "auth", archiveMatches: 3 },
      ["status.notLinked", "warn"],
      ["status.dataAuth", "warn"],
      ["3 status.archiveMatches", "warn"],
    ],
    [
      { dataLoading: true, syncing: true, lastSyncStop: "error" },
      ["status.notLinked", "warn"],
      ["status.dataLoading", "ok"],
      ["status.archiveSyncing", "warn"],
    ],
    [
      { serviceConfigured: false },
      ["status.demoMode", "idle"],
      ["status.dataDemo", "idle"],
      ["0 status.archiveMatches", "idle"],
    ],
  ] as const)("account, data and archive chips %#", (change, account, data, archive) => {
    const chips = buildStatusChips({ ...base, ...(change as Partial<ChipInputs>) }, t);
    expect([chips.accountLabel, chips.accountTone]).toEqual(account);
    expect([chips.dataLabel, chips.dataTone]).toEqual(data);
    expect([chips.archiveLabel, chips.archiveTone]).toEqual(archive);
  });

  it("labels known regions and upper-cases unknown ones", () => {
    expect(buildStatusChips(base, t).region).toBe("TR");
    expect(buildStatusChips({ ...base, region: "sg2" }, t).region).toBe("SG2");
  });
});

describe("rank card and recent matches", () => {
  it("writes the solo entry", () => {
    expect(rankLines({ tier: "GOLD", rank: "II", leaguePoints: 40, wins: 10, losses: 8 })).toEqual({
      title: "GOLD II",
      detail: "40 LP · 10W-8L",
      winPercent: 56,
    });
    expect(
      rankLines({ tier: "IRON", rank: "IV", leaguePoints: 0, wins: 0, losses: 0 }).winPercent,
    ).toBeNull();
  });

  it("lists a 30 s record among the recent matches but counts it in no trend tile", () => {
    const records = [
      record(1, { duration: 30, kills: 20, deaths: 0, assists: 0, cs: 3 }),
      record(2),
      record(3),
    ];
    const rows = recentMatchRows(records, new Map([["TR1_2", 15]]));
    expect(rows.map((row) => row.matchId)).toEqual(["TR1_1", "TR1_2", "TR1_3"]);
    expect(rows[0]).toMatchObject({ score: "20/0/0", csLine: "3 CS · 1m", ratio: 20, lpDelta: null });
    expect(rows[1]!.lpDelta).toBe(15);
    const kills = homeTrendTiles(records).find((tile) => tile.id === "kda")!;
    expect(kills.points).toHaveLength(2);
  });

  it("keeps eight matches and totals a champion over all records", () => {
    const records = Array.from({ length: 10 }, (_, at) => record(at, { deaths: at === 0 ? 0 : 2 }));
    expect(recentMatchRows(records, new Map())).toHaveLength(8);
    expect(championTotals(records, "Jinx")).toEqual({ games: 10, winPercent: 50, kda: 6.1 });
    expect(championTotals([record(1, { deaths: 0, kills: 3, assists: 4 })], "Jinx").kda).toBe(7);
  });

  it("scales the meta bars by the best adjusted win rate of five", () => {
    const row = (rank: number, adjustedWinRate: number) =>
      ({
        rank,
        championId: rank,
        championName: `C${rank}`,
        tier: "S+",
        adjustedWinRate,
        pickRate: 0.123,
        games: 1200,
      }) as never;
    const rows = metaCardRows([
      row(1, 0.5),
      row(2, 0.25),
      row(3, 0.4),
      row(4, 0.4),
      row(5, 0.4),
      row(6, 0.9),
    ]);
    expect(rows).toHaveLength(5);
    expect(rows.map((entry) => entry.bar)).toEqual([1, 0.5, 0.8, 0.8, 0.8]);
    expect(rows[0]!.pickPercent).toBe(12);
  });
});
