// @vitest-environment node
// The query plan of a champion-select window: which role pairs and lanes it asks the service for.
import { describe, expect, it } from "vitest";
import type { DraftSlot } from "../draft";
import { planLobbyQueries } from "./lobbyQueryPlan";

const slot = (lane: DraftSlot["lane"], champion: string | null): DraftSlot => ({ lane, champion });

describe("planLobbyQueries", () => {
  it("plans Top with its partner and the ally lanes, and matchups for those lanes and Top", () => {
    const plan = planLobbyQueries({
      currentPatch: "16.16",
      draft: {
        playerRole: "Top",
        allyTeam: [
          slot("Top", null),
          slot("Jungle", "Lee Sin"),
          slot("Support", "Thresh"),
          slot("Mid", null),
        ],
        enemyTeam: [slot("Top", "Darius"), slot("Support", "Nautilus")],
      },
      liveStats: null,
    });
    expect(plan.synergies.map((query) => [query.ra, query.rb])).toEqual([
      ["Top", "Jungle"],
      ["Top", "Support"],
    ]);
    expect(plan.matchups.map((query) => query.role)).toEqual(["Jungle", "Support", "Top"]);
    const top = plan.matchups.find((query) => query.role === "Top")!;
    expect(top.champions).toContain("darius");
    expect(top.champions.length).toBeLessThanOrEqual(64);
    expect([...top.champions]).toEqual([...top.champions].sort());
    const support = plan.matchups.find((query) => query.role === "Support")!;
    expect(support.champions).toEqual(expect.arrayContaining(["thresh", "nautilus"]));
    expect(plan.synergies.every((query) => query.mode === "sr" && query.currentPatch === "16.16")).toBe(true);
  });

  it("uses the partner alone when no ally has picked, and seats the earlier role first", () => {
    const plan = planLobbyQueries({
      currentPatch: "16.16",
      draft: { playerRole: "Support", allyTeam: [slot("Support", null)], enemyTeam: [] },
      liveStats: null,
    });
    expect(plan.synergies.map((query) => [query.ra, query.rb])).toEqual([["ADC", "Support"]]);
    expect(plan.matchups.map((query) => query.role)).toEqual(["Support"]);
  });

  it("plans nothing without a valid patch", () => {
    const plan = planLobbyQueries({
      currentPatch: "",
      draft: { playerRole: "Mid", allyTeam: [], enemyTeam: [] },
      liveStats: null,
    });
    expect(plan).toEqual({ synergies: [], matchups: [] });
  });
});
