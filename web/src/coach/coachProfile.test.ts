// @vitest-environment node
import { describe, expect, it } from "vitest";
import { record } from "../../test/personal/records";
import { coachProfile, goalProgress, highestTier } from "./coachProfile";
import { participantFrames, sliceFromMatch, sliceFromRecord, type MatchSlice } from "./matchSlice";

function slice(change: Partial<MatchSlice> = {}): MatchSlice {
  return {
    matchId: "TR1_1",
    championName: "Jinx",
    role: "BOTTOM",
    win: true,
    durationMin: 30,
    kills: 5,
    deaths: 4,
    assists: 5,
    segments: [],
    csAt7: null,
    csAt14: null,
    laneOpponentChampion: null,
    laneGoldDiffAt10: null,
    laneGoldDiffAt14: null,
    laneCsDiffAt10: null,
    laneCsDiffAt14: null,
    killParticipation: null,
    ...change,
  };
}
const early = (csPerMin: number) => [{ segment: "early" as const, minutes: 7, csPerMin, goldPerMin: 300 }];

describe("coachProfile", () => {
  it("turns early farm under the GOLD ADC band into the first goal", () => {
    const profile = coachProfile([slice({ segments: early(6), deaths: 4 })], "ADC", { rankedTier: "GOLD" });
    expect(profile.benchmarkSource).toBe("curated-elo-band");
    expect(profile.weaknesses[0]).toMatchObject({
      metric: "earlyCsPerMin",
      value: 6,
      benchmark: 7,
      delta: -1,
    });
    expect(profile.goals[0]!.target).toBe(6.4);
    expect(profile.goals[0]!.text).toBe("İlk 7 dk CS/dk: 6 → 6.4 CS/dk (bant: 7).");
    expect(profile.focusLine).toBe(profile.weaknesses[0]!.text);
  });

  it("scales a SILVER Support's benchmarks without judging their farm", () => {
    const profile = coachProfile([slice({ segments: early(0.5), deaths: 7 })], "Support", {
      rankedTier: "SILVER",
    });
    expect(profile.segmentBenchmarks.early).toBe(1.1);
    expect(profile.weaknesses.map((insight) => insight.metric)).toEqual(["deathsPerGame"]);
    expect(profile.weaknesses[0]!.benchmark).toBe(5.8);
  });

  it("gives an aram profile no lists and the ARAM focus sentence", () => {
    const profile = coachProfile([slice({ segments: early(3), deaths: 9, killParticipation: 0.2 })], "Mid", {
      gameMode: "aram",
    });
    expect([profile.strengths, profile.weaknesses, profile.goals]).toEqual([[], [], []]);
    expect(profile.focusLine).toBe(
      "ARAM örneklemi — rol bandı kıyası yok; hedefler kendi tabanından okunur.",
    );
    expect(profile.killParticipation).toBe(0.2);
  });

  it("reads a loss swing of 2.6 as a weakness", () => {
    const slices = [
      ...[7.1, 7.1].map((deaths) => slice({ win: false, deaths })),
      ...[4.5, 4.5].map((deaths) => slice({ win: true, deaths })),
    ];
    const profile = coachProfile(slices, "Top");
    const swing = profile.weaknesses.find((insight) => insight.metric === "lossDeathSwing");
    expect(swing).toMatchObject({ value: 2.6, benchmark: 2.5 });
    expect(profile.goals.some((goal) => goal.metric === "lossDeathSwing")).toBe(false);
  });

  it.each([
    [0.62, "strength"],
    [0.54, "neither"],
    [0.44, "weakness"],
  ])("reads kill participation %d for Top as %s", (kp, expected) => {
    const profile = coachProfile([slice({ killParticipation: kp, deaths: 4.8 })], "Top");
    const inStrengths = profile.strengths.some((insight) => insight.metric === "killParticipation");
    const inWeaknesses = profile.weaknesses.some((insight) => insight.metric === "killParticipation");
    expect(inStrengths ? "strength" : inWeaknesses ? "weakness" : "neither").toBe(expected);
  });

  it("has no focus line without games and keeps the top four champions", () => {
    expect(coachProfile([], "ADC").focusLine).toBeNull();
    const names = ["A", "B", "B", "C", "C", "C", "D", "E", "E"];
    const profile = coachProfile(
      names.map((championName) => slice({ championName })),
      "ADC",
    );
    expect(profile.topChampions.map((entry) => entry.championName)).toEqual(["C", "B", "E", "A"]);
  });

  it("measures goal progress on the match's slice", () => {
    const profile = coachProfile([slice({ segments: early(6), deaths: 6 })], "ADC", { rankedTier: "GOLD" });
    const progress = goalProgress(profile.goals, slice({ segments: early(6.5), deaths: 6 }));
    // Deaths miss the band by more, so they lead.
    expect(progress.map((goal) => [goal.metric, goal.observed, goal.met])).toEqual([
      ["deathsPerGame", 6, false],
      ["earlyCsPerMin", 6.5, true],
    ]);
    expect(goalProgress(profile.goals, slice())[1]).toMatchObject({ observed: null, met: null });
  });

  it("takes the highest solo tier, else the highest of any queue", () => {
    expect(
      highestTier([
        { queueType: "RANKED_FLEX_SR", tier: "DIAMOND" },
        { queueType: "RANKED_SOLO_5x5", tier: "GOLD" },
      ]),
    ).toBe("GOLD");
    expect(highestTier([{ queueType: "RANKED_FLEX_SR", tier: "silver" }])).toBe("SILVER");
    expect(highestTier([{ tier: "WOOD" }])).toBeNull();
  });
});

describe("match slices", () => {
  const participant = (
    id: number,
    teamId: number,
    teamPosition: string,
    extra: Record<string, unknown> = {},
  ) => ({
    participantId: id,
    puuid: `p${id}`,
    teamId,
    teamPosition,
    championName: `C${id}`,
    kills: 2,
    deaths: 1,
    assists: 2,
    win: teamId === 100,
    ...extra,
  });
  const match = {
    metadata: { matchId: "TR1_7" },
    info: {
      gameDuration: 1500,
      participants: [
        participant(1, 100, "TOP"),
        participant(2, 100, "JUNGLE"),
        participant(3, 100, "MIDDLE"),
        participant(4, 100, "BOTTOM", { kills: 6, assists: 4 }),
        participant(5, 100, "UTILITY"),
        participant(9, 200, "BOTTOM"),
      ],
    },
  };
  const timeline = (lastMinute: number) => ({
    info: {
      frames: Array.from({ length: lastMinute + 1 }, (_, minute) => ({
        timestamp: minute * 60_000 + 300,
        participantFrames: {
          "4": {
            minionsKilled: minute * 7,
            jungleMinionsKilled: minute === 0 ? 0 : 1,
            totalGold: 500 + minute * 400,
          },
          "9": { minionsKilled: minute * 6, jungleMinionsKilled: 0, totalGold: 500 + minute * 350 },
        },
      })),
    },
  });

  it("gives no minute-10 value when the timeline stops at 9:00", () => {
    const short = timeline(9);
    const result = sliceFromMatch(match, "p4", participantFrames(match, "p4", short), short)!;
    expect(result.laneGoldDiffAt10).toBeNull();
    expect(result.csAt14).toBeNull();
    expect(result.segments.map((segment) => segment.segment)).toEqual(["early", "mid"]);
  });

  it("reads lane differences, phases and kill participation from a full timeline", () => {
    const full = timeline(20);
    const result = sliceFromMatch(match, "p4", participantFrames(match, "p4", full), full)!;
    expect(result).toMatchObject({
      matchId: "TR1_7",
      role: "BOTTOM",
      durationMin: 25,
      laneOpponentChampion: "C9",
      laneGoldDiffAt10: 500,
      laneCsDiffAt10: 11,
      csAt7: 50,
      killParticipation: 0.71,
    });
    expect(result.segments[0]).toEqual({ segment: "early", minutes: 7, csPerMin: 7.1, goldPerMin: 400 });
  });

  it("finds no slice for a player absent from the match", () => {
    expect(sliceFromMatch(match, "stranger", [])).toBeNull();
  });

  it("reads an archive record's per-minute lists", () => {
    const cs = Array.from({ length: 16 }, (_, minute) => minute * 8);
    const result = sliceFromRecord(
      record(1, {
        teamKills: 20,
        kills: 5,
        assists: 7,
        tl: {
          purchases: [],
          skills: [],
          cs,
          gold: cs.map((value) => value * 50),
          killsBy: [],
          goldDiff: Array(15).fill(300),
        },
      }),
    );
    expect(result).toMatchObject({
      role: "BOTTOM",
      csAt7: 56,
      csAt14: 112,
      laneGoldDiffAt14: 300,
      laneGoldDiffAt10: 300,
      killParticipation: 0.6,
    });
    expect(result.laneCsDiffAt10).toBeNull();
  });
});
