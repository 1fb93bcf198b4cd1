// @vitest-environment node
import { describe, expect, it } from "vitest";
import { aramFit, benchRows, teamCompositionRead } from "./aram";
import { alertIcon, compositionAlerts } from "./compositionAlerts";
import { counterRailRows, seatSynergy } from "./counterRail";
import { damageShares } from "./damageShares";
import { allyPctFromSignal, draftWinSignals, estimateDraftWin } from "./draftWin";
import { laneBoardRows, laneVerdict } from "./laneBoard";
import { radarModel, radarPoint } from "./radar";
import { DEFAULT_RAIL_FOCUS, railFocus } from "./railFocus";
import { focusCounters } from "./focusCounters";
import { testDraft } from "../../test/draft/drafts";

describe("estimateDraftWin", () => {
  it("reads an empty draft as an even, low-confidence coin flip", () => {
    expect(estimateDraftWin(testDraft(), null, null, null)).toEqual({
      allyPct: 50,
      enemyPct: 50,
      edge: "even",
      confidence: "low",
      coverage: 0,
      measuredSignals: 0,
      calibrated: false,
    });
    expect(estimateDraftWin(null, null, null, null).allyPct).toBe(50);
  });

  it.each([
    [14, 62],
    [-14, 38],
    [-0.4, 50],
    [2.5, 53],
    [-2.5, 47],
    [0, 50],
  ])("turns the weighted signal %s into %s percent", (f, pct) => {
    expect(allyPctFromSignal(f)).toBe(pct);
  });

  it("scores a 90 ally duo against a 60 enemy duo as 2.8 synergy points", () => {
    const draft = testDraft({ ADC: "jinx", Support: "thresh" }, { ADC: "caitlyn", Support: "lux" });
    const score = (_a: string, champion: string) => (["jinx", "thresh"].includes(champion) ? 90 : 60);
    const signals = draftWinSignals(draft, null, null, score);
    expect(signals.synergyPoints).toBeCloseTo(2.8);
    expect(signals.signals).toBe(2);
    expect(signals.coverage).toBe(4);
  });

  it("places the selected champion in the player's empty lane but counts coverage without it", () => {
    const draft = testDraft({ Support: "thresh" }, { ADC: "caitlyn", Support: "lux" });
    const seen: string[] = [];
    draftWinSignals(draft, "jinx", null, (_a, a, _b, b) => {
      seen.push(`${a}+${b}`);
      return null;
    });
    expect(seen).toContain("jinx+thresh");
    expect(estimateDraftWin(draft, "jinx", null, null).coverage).toBe(3);
  });

  it("grades edge and confidence from the percentage, coverage and signals", () => {
    const full = testDraft(
      { Top: "garen", Jungle: "jax", Mid: "ahri", ADC: "jinx", Support: "thresh" },
      { Top: "aatrox", Jungle: "zed", Mid: "xerath", ADC: "caitlyn", Support: "lux" },
    );
    const estimate = estimateDraftWin(full, null, null, () => 68);
    expect(estimate.coverage).toBe(10);
    expect(estimate.measuredSignals).toBe(20);
    expect(estimate.confidence).toBe("high");
    expect(estimate.allyPct + estimate.enemyPct).toBe(100);
    expect(estimate.edge).toBe(estimate.allyPct >= 52 ? "ally" : estimate.allyPct <= 48 ? "enemy" : "even");
  });
});

describe("railFocus", () => {
  it("focuses the enemy's fourth pick as a counter target", () => {
    const draft = testDraft(
      { Top: ["garen", 1], Jungle: ["jax", 3] },
      { Top: ["aatrox", 2], Mid: ["zed", 4] },
    );
    expect(railFocus(draft, null)).toEqual({
      mode: "counter",
      focusChampion: "zed",
      focusTeam: "enemy",
      focusPickOrder: 4,
      contextKey: "draft-rail:counter:enemy:4:zed",
    });
  });

  it("skips the player's locked champion and falls back to the default without picks", () => {
    const draft = testDraft({ Top: ["garen", 3], ADC: ["jinx", 5] }, { Top: ["aatrox", 2] });
    expect(railFocus(draft, "jinx").contextKey).toBe("draft-rail:synergy:ally:3:garen");
    expect(railFocus(testDraft(), null)).toEqual(DEFAULT_RAIL_FOCUS);
    expect(railFocus(null, null)).toEqual(DEFAULT_RAIL_FOCUS);
  });

  it("ignores pick orders that are not positive whole numbers", () => {
    const draft = testDraft({ Top: ["garen", 0], Mid: ["ahri", 1.5] }, { Top: ["aatrox", -1] });
    expect(railFocus(draft, null)).toEqual(DEFAULT_RAIL_FOCUS);
  });
});

describe("lane board", () => {
  it.each([
    [8, 0, "good"],
    [0, 8, "hard"],
    [7, 0, "even"],
    [10, 3, "even"],
    [0, 0, "unknown"],
  ])("counter scores %s against %s read as %s", (u, d, verdict) => {
    expect(laneVerdict(u, d).verdict).toBe(verdict);
  });

  it("gives five rows in lane order with the player's lane marked and counters not yet picked", () => {
    const rows = laneBoardRows(testDraft({ ADC: "jinx" }, { ADC: "caitlyn", Mid: "zed" }));
    expect(rows.map((row) => row.lane)).toEqual(["Top", "Jungle", "Mid", "ADC", "Support"]);
    expect(rows.filter((row) => row.isPlayerLane).map((row) => row.lane)).toEqual(["ADC"]);
    const adc = rows[3]!;
    expect(adc.enemyLaneConfidence).toBe("confirmed");
    expect(adc.counters.length).toBeLessThanOrEqual(3);
    expect(adc.counters).not.toContain("jinx");
    expect(rows[0]!.verdict).toBe("unknown");
    expect(rows[0]!.enemyLaneConfidence).toBe("unknown");
  });
});

describe("compositionAlerts", () => {
  const ids = (
    ally: Parameters<typeof testDraft>[0],
    enemy: Parameters<typeof testDraft>[1],
    role = "Top" as const,
  ) => compositionAlerts(testDraft(ally, enemy, { playerRole: role }), null);

  it.each([
    [["soraka"], "info"],
    [["soraka", "aatrox"], "warning"],
  ])("enemies %j call for anti-heal as %s", (enemies, severity) => {
    const [first, second] = enemies as string[];
    const alerts = ids({}, { Support: first, ...(second ? { Top: second } : {}) });
    expect(alerts.find((alert) => alert.id === "anti_heal_required")?.severity).toBe(severity);
  });

  it("flags three AD allies and a mixed one as AD heavy, two AD and a mixed one not", () => {
    const skewed = ids({ Top: "garen", Mid: "zed", ADC: "jinx", Jungle: "jax" }, {});
    expect(skewed.find((alert) => alert.id === "damage_ad_skew")).toMatchObject({
      severity: "warning",
      bodyKey: "matrix.adSkewBody",
      params: { n: 3 },
    });
    expect(ids({ Top: "garen", ADC: "jinx", Jungle: "jax" }, {}).some((a) => a.id === "damage_ad_skew")).toBe(
      false,
    );
  });

  it("asks for magic damage only from three allies on", () => {
    expect(ids({ Top: "garen", ADC: "jinx" }, {}).some((a) => a.id === "missing_ap")).toBe(false);
    expect(ids({ Top: "garen", ADC: "jinx", Jungle: "jax" }, {}).some((a) => a.id === "missing_ap")).toBe(
      true,
    );
  });

  it("reads the bot duo from the partner's tags", () => {
    const engage = compositionAlerts(testDraft({ Support: "leona" }, {}, { playerRole: "ADC" }), "draven");
    expect(engage[0]).toMatchObject({
      id: "duo_engage",
      severity: "good",
      bodyKey: "matrix.duoEngagePickBody",
    });
    const peel = compositionAlerts(testDraft({ Support: "soraka" }, {}, { playerRole: "ADC" }), "jinx");
    expect(peel.map((alert) => alert.id)).toEqual(["duo_peel"]);
    expect(alertIcon(peel[0]!)).toBe("duo");
  });

  it("asks for engage against a diving, bursting enemy", () => {
    const alerts = ids({ ADC: "jinx", Mid: "xerath" }, { Mid: "zed", Jungle: "talon" });
    expect(alerts.map((alert) => alert.id)).toContain("team_need_engage");
  });
});

describe("rails and bars", () => {
  it("answers no counter rail without a lane enemy or matchup data", () => {
    expect(counterRailRows([], null, "ADC", null)).toEqual([]);
    expect(counterRailRows([], "caitlyn", "ADC", null)).toEqual([]);
  });

  it("lists measured partners outside the player's lane, best first, marking the bot pair", () => {
    const draft = testDraft({ Support: "thresh", Mid: "ahri", ADC: "jinx" });
    const rows = seatSynergy(draft, "jinx", (_r, _a, lane) =>
      lane === "Support"
        ? { winRate: 0.54, games: 30 }
        : lane === "Mid"
          ? { winRate: 0.58, games: 22 }
          : null,
    );
    expect(rows).toEqual([
      { id: "ahri", role: "Mid", winRate: 0.58, games: 22, botPair: false },
      { id: "thresh", role: "Support", winRate: 0.54, games: 30, botPair: true },
    ]);
  });

  it("splits damage into rounded shares and labels only wide segments", () => {
    expect(damageShares(["jinx", "zed", "ahri", "jax", "garen", null])).toEqual([
      { kind: "ad", pct: 60, label: "60% AD" },
      { kind: "ap", pct: 20, label: "20% AP" },
      { kind: "mixed", pct: 20, label: "20%" },
    ]);
    expect(damageShares(["jinx", "zed", "garen", "draven", "caitlyn", "lucian", "jax"])[2]).toEqual({
      kind: "mixed",
      pct: 14,
      label: "",
    });
    expect(damageShares([])).toEqual([]);
  });
});

describe("radar", () => {
  it("places axis points clockwise from the top around the box centre", () => {
    expect(radarPoint(0, 100)).toEqual({ x: 110, y: 32 });
    expect(radarPoint(0, 150)).toEqual({ x: 110, y: 32 });
    expect(radarPoint(0, 0)).toEqual({ x: 110, y: 96 });
    const right = radarPoint(1, 100);
    expect(right.x).toBeGreaterThan(110);
  });

  it("draws only the sides with picks and nothing before any pick", () => {
    expect(radarModel(testDraft())).toBeNull();
    const model = radarModel(testDraft({ ADC: "jinx" }, {}, { allyTags: ["scaling"] }));
    expect(model?.ally).toHaveLength(5);
    expect(model?.enemy).toBeNull();
    expect(model?.axes.map((axis) => axis.key)).toEqual([
      "radar.axis.early",
      "radar.axis.mid",
      "radar.axis.late",
      "radar.axis.front",
      "radar.axis.engage",
    ]);
  });
});

describe("ARAM reads", () => {
  it.each([
    ["sona", 80, "high"],
    ["zed", 40, "low"],
    ["garen", 58, "fair"],
  ])("%s fits ARAM with %s (%s)", (champion, score, tier) => {
    expect(aramFit(champion)).toMatchObject({ score, tier });
  });

  it("names the team's gaps from three champions on and its identity", () => {
    const read = teamCompositionRead(["xerath", "ziggs", "jinx"]);
    expect(read.gaps).toEqual(["frontline", "support"]);
    expect(read.identity).toBe("poke");
    expect(teamCompositionRead(["xerath", "ziggs"]).gaps).toEqual([]);
  });

  it("ranks bench champions that fill a gap and fit better first", () => {
    const rows = benchRows(["leona", "zed", "jinx", "leona"], "jinx", ["frontline"], {});
    expect(rows.map((row) => row.champion)).toEqual(["leona", "zed"]);
    expect(rows[0]!.gapsFilled).toEqual(["frontline"]);
  });
});

describe("focus counters", () => {
  it("target the enemy the rail focuses, else the lane enemy, and leave banned champions out", () => {
    const draft = testDraft({ Top: ["garen", 1] }, { ADC: ["caitlyn", 2], Mid: ["zed", 3] });
    const focused = focusCounters(draft, railFocus(draft, null), "caitlyn", new Set(), null);
    expect(focused.target).toBe("zed");
    expect(focused.counters.length).toBeGreaterThan(0);
    const banned = new Set(focused.counters.slice(0, 1));
    expect(focusCounters(draft, railFocus(draft, null), "caitlyn", banned, null).counters).not.toContain(
      focused.counters[0],
    );
    const allyFocus = testDraft({ Top: ["garen", 4] }, { ADC: ["caitlyn", 2] });
    expect(focusCounters(allyFocus, railFocus(allyFocus, null), "caitlyn", new Set(), null).target).toBe(
      "caitlyn",
    );
    expect(focusCounters(testDraft(), DEFAULT_RAIL_FOCUS, null, new Set(), null)).toEqual({
      target: null,
      counters: [],
    });
  });
});
