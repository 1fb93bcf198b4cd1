// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { CoachGoal } from "./coachProfile";
import type { MatchSlice } from "./matchSlice";
import { reviewFromSlice, reviewHighlight, timelineNumbers, timelinePointsOf } from "./matchReview";

function slice(change: Partial<MatchSlice> = {}): MatchSlice {
  return {
    matchId: "TR1_1",
    championName: "Thresh",
    role: "UTILITY",
    win: false,
    durationMin: 30,
    kills: 1,
    deaths: 7,
    assists: 10,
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

describe("reviewFromSlice", () => {
  it("writes the six-deaths point for a Support with 7 deaths in a loss, and no farm point", () => {
    const review = reviewFromSlice(
      slice({ segments: [{ segment: "early", minutes: 7, csPerMin: 0.4, goldPerMin: 200 }] }),
      [],
    );
    expect(review.biggestMistakes).toEqual([
      "7 ölüm (1/7/10) — objektif öncesi 60 sn'yi reset/vizyon için ayır; force trade'leri kes.",
    ]);
    expect(review.nextMatchGoals[0]).toBe(
      "Sonraki maç: 0-14 dk en az 2 vision score spike (kontrol ward + sweep).",
    );
    expect(review.deathPatternSummary).toBe(
      "7 ölüm, 1/7/10. Kayıpta ölüm zamanlamasını objektif pencerelerine göre yeniden oku.",
    );
  });

  it("writes the death ceiling and the objective line without goals or an early phase", () => {
    const review = reviewFromSlice(slice({ role: "TOP", championName: "Darius", deaths: 3, win: true }), []);
    expect(review.nextMatchGoals).toEqual([
      "Ölüm tavanı: ≤ 2 (bu maç: 3).",
      "Objektif öncesi dalgayı it, sonra vizyon/reset — force etme.",
    ]);
    expect(review.csTimelineSummary).toBe("Timeline dilimi üretilemedi — skor tablosu özeti kullanılıyor.");
  });

  it("lists the coach goals with their result in this match", () => {
    const goals: CoachGoal[] = [
      {
        id: "goal-deathsPerGame",
        metric: "deathsPerGame",
        target: 5,
        current: 6,
        text: "A.",
        observed: 3,
        met: true,
      },
      {
        id: "goal-earlyCsPerMin",
        metric: "earlyCsPerMin",
        target: 6,
        current: 5,
        text: "B.",
        observed: 4,
        met: false,
      },
      {
        id: "goal-killParticipation",
        metric: "killParticipation",
        target: 0.6,
        current: 0.5,
        text: "C.",
        observed: null,
        met: null,
      },
    ];
    expect(reviewFromSlice(slice(), goals).nextMatchGoals).toEqual([
      "A. (✓ bu maçta)",
      "B. (✗ bu maçta kaçtı)",
      "C. (izle)",
    ]);
  });

  it("summarises the known timeline parts", () => {
    const review = reviewFromSlice(
      slice({
        role: "BOTTOM",
        csAt7: 50,
        segments: [{ segment: "early", minutes: 7, csPerMin: 7.1, goldPerMin: 400 }],
        laneGoldDiffAt14: 620,
        laneOpponentChampion: "Caitlyn",
      }),
      [],
    );
    expect(review.csTimelineSummary).toBe("Canlı dilim: CS@7 50 · 0-7: 7.1 CS/dk · koridor@14 +620 altın.");
    expect(review.strongestHabits[0]).toBe("Erken farm güçlü: 7.1 CS/dk (ilk 7 dk).");
    expect(review.strongestHabits[1]).toBe("Koridor baskısı: 14. dk Caitlyn'e karşı +620 altın önde.");
  });
});

describe("reviewHighlight", () => {
  it.each([
    [null, "coach.highlightTitleKp"],
    [499, "coach.highlightTitleKp"],
    [500, "coach.highlightTitleLead"],
    [-500, "coach.highlightTitleBehind"],
  ])("a win with 2 deaths and 0.7 kill participation at lane gold %s", (gold, titleKey) => {
    const highlight = reviewHighlight(
      slice({ win: true, deaths: 2, killParticipation: 0.7, laneGoldDiffAt14: gold }),
    );
    expect(highlight?.titleKey).toBe(titleKey);
  });

  it("praises discipline with 2 deaths, and has nothing to say otherwise", () => {
    expect(reviewHighlight(slice({ deaths: 2 }))?.titleKey).toBe("coach.highlightTitleDiscipline");
    expect(reviewHighlight(slice({ deaths: 5 }))).toBeNull();
  });
});

describe("timeline numbers", () => {
  it("takes the last point for minutes the points do not reach", () => {
    const points = Array.from({ length: 13 }, (_, minute) => ({
      minute,
      cs: minute * 8,
      gold: 500 + minute * 400,
    }));
    expect(timelineNumbers(points)).toEqual({ cs10: 80, cs15: 96, finalGold: 5300, csPerMin: "8.0" });
    expect(timelineNumbers([{ minute: 0, cs: 0, gold: 500 }]).csPerMin).toBe("0");
    expect(timelineNumbers([])).toEqual({ cs10: null, cs15: null, finalGold: null, csPerMin: null });
  });

  it("reads only well-formed points", () => {
    expect(timelinePointsOf([{ minute: 1, cs: 8, gold: 900 }, { minute: 2 }, null])).toEqual([
      { minute: 1, cs: 8, gold: 900 },
    ]);
    expect(timelinePointsOf({ frames: [] })).toEqual([]);
  });
});
