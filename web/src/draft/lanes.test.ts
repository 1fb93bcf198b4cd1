// @vitest-environment node
import { describe, expect, it } from "vitest";
import { LANE_CASES } from "../../test/buildSets/laneCases";
import {
  certainEnemyAt,
  inferLanes,
  isLaneConfidenceAtLeast,
  isLaneUncertain,
  laneToPosition,
  partnerLane,
} from "./lanes";

describe("inferLanes", () => {
  it.each(LANE_CASES)("$name", ({ seats, lanes, confidence, overflow }) => {
    const result = inferLanes(seats);
    expect(Object.fromEntries(result.seats.map((seat) => [seat.key, seat.lane]))).toEqual(lanes);
    if (confidence) {
      const wanted = Object.keys(confidence);
      const got = result.seats.filter((seat) => wanted.includes(seat.key));
      expect(Object.fromEntries(got.map((seat) => [seat.key, seat.confidence]))).toEqual(confidence);
    }
    expect(result.overflow).toEqual(overflow);
  });

  it("takes malformed input without throwing", () => {
    expect(inferLanes(null as never)).toEqual({ seats: [], overflow: [] });
    expect(inferLanes([{ key: "e1", champion: "nobody-known", locked: true }]).seats[0]?.lane).not.toBeNull();
  });
});

describe("lane vocabulary", () => {
  it("orders confidence and maps lanes", () => {
    expect(isLaneConfidenceAtLeast("confirmed", "high")).toBe(true);
    expect(isLaneConfidenceAtLeast("estimated", "high")).toBe(false);
    expect(isLaneConfidenceAtLeast("bogus", "unknown")).toBe(false);
    expect(laneToPosition("ADC")).toBe("BOTTOM");
    expect(laneToPosition("Support")).toBe("UTILITY");
    expect([partnerLane("ADC"), partnerLane("Support"), partnerLane("Jungle"), partnerLane("Top")]).toEqual([
      "Support",
      "ADC",
      "Mid",
      "Jungle",
    ]);
  });

  it("trusts only lanes that are fixed or surely inferred", () => {
    const draft = {
      enemyTeam: [
        { lane: "Top" as const, champion: "darius", laneInferred: true, laneConfidence: "high" as const },
        {
          lane: "Mid" as const,
          champion: "syndra",
          laneInferred: true,
          laneConfidence: "estimated" as const,
        },
        { lane: "ADC" as const, champion: "jinx", laneInferred: false },
        // No confidence: a flex champion counts as uncertain.
        { lane: "Support" as const, champion: "lux", laneInferred: true },
      ],
    };
    expect(isLaneUncertain(draft.enemyTeam[3])).toBe(true);
    expect(
      ["Top", "Mid", "ADC", "Support", "Jungle"].map((lane) => certainEnemyAt(draft, lane as never)),
    ).toEqual(["darius", null, "jinx", null, null]);
  });
});
