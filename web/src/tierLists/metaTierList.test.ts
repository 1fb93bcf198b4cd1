// @vitest-environment node
import { afterEach, describe, expect, it, vi } from "vitest";
import {
  computePatchDeltas,
  loadPatchDeltas,
  nextSort,
  patchDeltaKey,
  previousPatch,
  visibleMetaRows,
  type TierListRow,
} from "./metaTierList";

const side = (games: number, winRate: number, role = "BOTTOM", champion = "Miss Fortune") => ({
  champions: { [champion]: { byRole: { [role]: { games, winRate } } } },
});

describe("patch changes", () => {
  it.each([
    ["1,000 games each: within two standard errors", 1_000, 1_000, undefined],
    ["10,000 games each: shown", 10_000, 10_000, 3],
    ["under 100 games on one side: skipped", 10_000, 99, undefined],
  ])("%s", (_name, nowGames, beforeGames, delta) => {
    const deltas = computePatchDeltas(side(nowGames, 0.55), side(beforeGames, 0.52));
    const shown = deltas?.get(patchDeltaKey("ADC", "MissFortune"))?.delta;
    if (delta === undefined) expect(deltas?.size).toBe(0);
    else expect(shown).toBeCloseTo(delta, 6);
  });

  it("finds a change written with the service's role and name under the tier row's spelling", () => {
    expect(patchDeltaKey("BOTTOM", "Miss Fortune")).toBe(patchDeltaKey("ADC", "MissFortune"));
    expect(patchDeltaKey("UTILITY", "Lux")).toBe(patchDeltaKey("Support", "lux"));
    expect(patchDeltaKey("TOP", "Lux")).not.toBe(patchDeltaKey("MIDDLE", "Lux"));
  });

  it.each([
    ["16.1", null],
    ["16.10", "16.9"],
    ["16.2", "16.1"],
    ["26.1", null],
    ["", null],
    ["16", null],
  ])("previous patch of %s is %s", (patch, previous) => {
    expect(previousPatch(patch)).toBe(previous);
  });
});

describe("loadPatchDeltas", () => {
  afterEach(() => vi.restoreAllMocks());

  it("shows nothing for a game-numbered patch (empty key) and asks nothing", async () => {
    const fetch = vi.fn(async () => side(10_000, 0.55));
    expect(await loadPatchDeltas(fetch, "", 0)).toBeNull();
    expect(fetch).not.toHaveBeenCalled();
  });

  it("does not cache a missing community document and asks again on the next load", async () => {
    let fail = true;
    const fetch = vi.fn(async (patch: string) =>
      fail ? null : side(10_000, patch === "16.12" ? 0.55 : 0.52),
    );
    expect(await loadPatchDeltas(fetch, "16.12", 1_000)).toBeNull();
    fail = false;
    const deltas = await loadPatchDeltas(fetch, "16.12", 2_000);
    expect(deltas?.get(patchDeltaKey("ADC", "MissFortune"))?.delta).toBeCloseTo(3, 6);
    expect(fetch).toHaveBeenCalledTimes(4);
    expect(fetch).toHaveBeenCalledWith("16.11", { mode: "sr" });
    await loadPatchDeltas(fetch, "16.12", 2_000 + 599_999);
    expect(fetch).toHaveBeenCalledTimes(4);
  });

  it("warns about a thrown failure and caches nothing", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const fetch = vi.fn(async () => {
      throw new Error("down");
    });
    expect(await loadPatchDeltas(fetch, "16.13", 0)).toBeNull();
    expect(warn).toHaveBeenCalledWith("[meta-delta] okunamadı:", expect.any(Error));
  });
});

const row = (championName: string, fields: Partial<TierListRow> = {}): TierListRow => ({
  rank: 1,
  championId: null,
  championName,
  role: "BOTTOM",
  tier: "A",
  winRate: 0.5,
  adjustedWinRate: 0.5,
  pickRate: 0.05,
  banRate: 0.01,
  games: 500,
  roleShare: 0.9,
  source: "live",
  confidence: { level: "high", score: 90, sampleSize: 500 },
  ...fields,
});

describe("visible rows", () => {
  const rows = [
    row("Jinx", { pickRate: 0.1 }),
    row("Thin", { pickRate: 0.9, games: 29 }),
    row("Ezreal", { pickRate: 0.2, roleShare: 0.3 }),
    row("Curated", { pickRate: 0.05, source: "curated", games: 0 }),
  ];
  const names = (list: TierListRow[]) => list.map((entry) => entry.championName);

  it.each([
    [true, ["Ezreal", "Jinx", "Curated", "Thin"]],
    [false, ["Curated", "Jinx", "Ezreal", "Thin"]],
  ])("a 29-game live row sorts last by pick rate (descending %s)", (descending, expected) => {
    expect(
      names(visibleMetaRows(rows, { search: "", offRoleOnly: false, sort: "pick", descending })),
    ).toEqual(expected);
  });

  it("filters by trimmed name and by off-role, keeping the service's order", () => {
    expect(
      names(visibleMetaRows(rows, { search: " IN ", offRoleOnly: false, sort: "default", descending: true })),
    ).toEqual(["Jinx", "Thin"]);
    expect(
      names(visibleMetaRows(rows, { search: "", offRoleOnly: true, sort: "default", descending: true })),
    ).toEqual(["Ezreal"]);
  });

  it("cycles a header through descending, ascending and the service's order", () => {
    let state = { sort: "default" as const, descending: true } as Parameters<typeof nextSort>[0];
    const seen = [1, 2, 3].map(() => (state = nextSort(state, "wr")));
    expect(seen).toEqual([
      { sort: "wr", descending: true },
      { sort: "wr", descending: false },
      { sort: "default", descending: true },
    ]);
    expect(nextSort({ sort: "wr", descending: false }, "ban")).toEqual({ sort: "ban", descending: true });
  });
});
