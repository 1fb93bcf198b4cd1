import { act, useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import { defaultDemoDraft } from "../draft";
import type { RolePairTally } from "../synergy/synergyTypes";
import { forgetReleaseSmokeProbe, useReleaseSmokeReport, type ReleaseSmokeSurface } from "./reporter";
import {
  buildReleaseSmokeSnapshot,
  type ReleaseSmokeReportInputs,
  type ReleaseSmokeSnapshot,
  type SmokePoolEntry,
  type SmokeSynergyAggregate,
} from "./snapshot";

const tally = (ra: RolePairTally["ra"], a: string, rb: RolePairTally["rb"], b: string): RolePairTally => ({
  ra,
  a,
  rb,
  b,
  games: 3,
  wins: 2,
  weight: 3,
  weightedWins: 2,
  source: "archive",
  sourcePatch: "26.13",
});

const synergy: SmokeSynergyAggregate = {
  rolePairs: {
    "v2:Mid:ahri|Support:lulu": tally("Mid", "ahri", "Support", "lulu"),
    "v2:ADC:jinx|Support:lulu": tally("ADC", "jinx", "Support", "lulu"),
  },
  rolePairScales: { "Mid|Support": { mean: 0.1, std: 0.2 }, "ADC|Support": { mean: 0, std: 0.1 } },
  matches: 3,
  scannedMatches: 4,
  poolWinRate: 0.5,
};

const pool: SmokePoolEntry[] = ["jinx", "kaisa", "ashe", "ezreal", "varus", "xayah"].map((adc, index) => ({
  adc,
  score: 80 - index,
  breakdown: { meta: index },
  draftImpact: {},
  dataSource: "community",
}));

const inputs = (patch: Partial<ReleaseSmokeReportInputs> = {}): ReleaseSmokeReportInputs => ({
  draft: defaultDemoDraft(),
  synergyMeta: synergy,
  pool,
  selectedChampion: "jinx",
  loadoutFingerprint: "runes:8005",
  checklist: { checklist: { runes: true, items: false, spells: false, hover: true }, stale: false },
  sessionId: "id:f1ab",
  ...patch,
});

describe("release smoke snapshot", () => {
  it.each<[string, Partial<ReleaseSmokeReportInputs>]>([
    ["four pool entries", { pool: pool.slice(0, 4) }],
    ["an empty aggregate", { synergyMeta: { ...synergy, rolePairs: {} } }],
    ["a draft without patchVersion", { draft: { ...defaultDemoDraft(), patchVersion: "" } }],
    ["no loadout fingerprint", { loadoutFingerprint: "" }],
    ["no session", { sessionId: null }],
  ])("is not built from %s", (_name, patch) => {
    expect(buildReleaseSmokeSnapshot(inputs(patch))).toBeNull();
  });

  it("orders rows and scales by key whatever the order of the maps", () => {
    const reversed: SmokeSynergyAggregate = {
      ...synergy,
      rolePairs: Object.fromEntries(Object.entries(synergy.rolePairs).reverse()),
      rolePairScales: Object.fromEntries(Object.entries(synergy.rolePairScales).reverse()),
    };
    const one = buildReleaseSmokeSnapshot(inputs());
    const other = buildReleaseSmokeSnapshot(inputs({ synergyMeta: reversed }));
    expect(JSON.stringify(one)).toBe(JSON.stringify(other));
    expect(one?.synergy.rows.map((row) => row.key)).toEqual([
      "v2:ADC:jinx|Support:lulu",
      "v2:Mid:ahri|Support:lulu",
    ]);
    expect(one?.synergy.rows[0]).toMatchObject({
      window: null,
      cohortId: null,
      revision: null,
      source: "archive",
    });
    expect(one?.synergy.scales.map((scale) => scale.key)).toEqual(["ADC|Support", "Mid|Support"]);
    expect(one?.synergy.rolePairCount).toBe(2);
    expect(one?.topN.map((row) => row.champion)).toEqual(["jinx", "kaisa", "ashe", "ezreal", "varus"]);
    expect(one?.checklist).toEqual({
      sessionId: "id:f1ab",
      champion: "jinx",
      runes: true,
      items: false,
      spells: false,
      hover: true,
      sourceFingerprint: null,
      stale: false,
    });
  });
});

describe("release smoke reporter", () => {
  let bridge: FakeBridgeHandle | null = null;
  let rendered: Rendered | null = null;
  let setInputs: ((next: ReleaseSmokeReportInputs) => void) | null = null;

  beforeEach(() => {
    forgetReleaseSmokeProbe();
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
  });
  afterEach(() => {
    rendered?.unmount();
    rendered = null;
    bridge?.uninstall();
    bridge = null;
    vi.useRealTimers();
  });

  function Reporter({
    surface,
    initial,
  }: {
    surface: ReleaseSmokeSurface;
    initial: ReleaseSmokeReportInputs;
  }) {
    const [current, setCurrent] = useState(initial);
    setInputs = setCurrent;
    useReleaseSmokeReport(surface, current);
    return null;
  }

  async function start(enabled: boolean | "fails", initial = inputs()) {
    bridge = installFakeBridge({
      answers: {
        release_smoke_enabled: enabled === "fails" ? { error: "boom" } : { value: enabled },
        release_smoke_report: { value: null },
      },
    });
    rendered = await render(<Reporter surface="main" initial={initial} />);
    // The first command loads the shell interface module; wait for the probe to land.
    await waitFor(() => expect(probes()).toBe(1));
    await settle();
  }

  const reports = () =>
    (bridge?.calls ?? [])
      .filter((call) => call.cmd === "release_smoke_report")
      .map((call) => call.args as { surface: string; snapshot: ReleaseSmokeSnapshot });
  const probes = () => (bridge?.calls ?? []).filter((call) => call.cmd === "release_smoke_enabled").length;
  const tick = async (ms: number) => {
    await act(async () => {
      vi.advanceTimersByTime(ms);
    });
  };

  it("sends at once, then every 900 ms; an identical rebuild keeps the rhythm and a change restarts it", async () => {
    await start(true);
    expect(reports()).toHaveLength(1);
    expect(reports()[0]).toMatchObject({ surface: "main", snapshot: { schema: 1, loadout: "runes:8005" } });
    await tick(899);
    expect(reports()).toHaveLength(1);
    await tick(1);
    expect(reports()).toHaveLength(2);

    await tick(500);
    await act(async () => setInputs?.(inputs({ pool: pool.map((entry) => ({ ...entry })) })));
    await tick(400);
    expect(reports()).toHaveLength(3);

    await act(async () => setInputs?.(inputs({ loadoutFingerprint: "runes:8128" })));
    expect(reports()).toHaveLength(4);
    expect(reports()[3]?.snapshot.loadout).toBe("runes:8128");
    await tick(899);
    expect(reports()).toHaveLength(4);
    await tick(1);
    expect(reports()).toHaveLength(5);

    await act(async () => setInputs?.(inputs({ pool: pool.slice(0, 4) })));
    await tick(5000);
    expect(reports()).toHaveLength(5);
  });

  it.each<[string, boolean | "fails"]>([
    ["off", false],
    ["unanswered", "fails"],
  ])("sends nothing with the mode %s and asks once per page", async (_name, answer) => {
    await start(answer);
    rendered?.unmount();
    rendered = await render(<Reporter surface="draft" initial={inputs()} />);
    await settle();
    await tick(2000);
    expect(reports()).toEqual([]);
    expect(probes()).toBe(1);
  });

  it("sends nothing outside the shell", async () => {
    rendered = await render(<Reporter surface="main" initial={inputs()} />);
    await settle();
    await tick(2000);
    expect(bridge).toBeNull();
  });
});
