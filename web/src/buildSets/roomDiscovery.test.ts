// @vitest-environment node
import { describe, expect, it } from "vitest";
import { learnedOf } from "../../test/buildSets/learnedFixture";
import type { CommunityAggregate } from "../builds/buildLearning";
import { bestDiscovery } from "./roomDiscovery";

const KRAKEN = 6672;
const STATIKK_SHIV = 3087;
const NAVORI = 6675;
const ESSENCE_REAVER = 3508;

// A role bucket where one off-path first item clearly outwins the usual one.
const bucket = (offPath: number) => ({
  games: 3600,
  wins: 1900,
  firstItems: [
    { value: KRAKEN, games: 3000, wins: 1500 },
    { value: offPath, games: 600, wins: 400 },
  ],
  secondItems: [],
});
const community = (byRole: Record<string, ReturnType<typeof bucket>>, champion = "Jinx") =>
  ({
    byChampion: { [champion]: { games: 3600, wins: 1900, byRole } },
    totalRows: 3600,
    mode: "sr",
    patch: "16.16",
  }) as unknown as CommunityAggregate;
const personal = learnedOf("Jinx", {
  firstItem: [{ value: STATIKK_SHIV, games: 40, winRate: 0.72, confidence: 0.8 }],
});

describe("the selected champion's discovery", () => {
  it.each([
    ["the player's own beats the community's", personal, community({ ADC: bucket(NAVORI) }), STATIKK_SHIV],
    ["the community's without a personal one", null, community({ ADC: bucket(NAVORI) }), NAVORI],
    [
      "the community's in the draft role first",
      null,
      community({ Mid: bucket(ESSENCE_REAVER), ADC: bucket(NAVORI) }),
      NAVORI,
    ],
    ["another role's when the draft role has none", null, community({ Mid: bucket(NAVORI) }), NAVORI],
    ["none for another champion", null, community({ ADC: bucket(NAVORI) }, "Ezreal"), null],
    ["none without evidence", null, null, null],
  ])("%s", (_name, learned, cloud, itemId) => {
    const found = bestDiscovery(learned, cloud, "jinx", "ADC");
    expect(found?.itemId ?? null).toBe(itemId);
    if (found) expect(found.games).toBeGreaterThan(0);
  });
});
