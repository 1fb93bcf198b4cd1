// @vitest-environment node
import { describe, expect, it } from "vitest";
import en from "../i18n/en";
import de from "../i18n/packs/de";
import es from "../i18n/packs/es";
import fr from "../i18n/packs/fr";
import ko from "../i18n/packs/ko";
import pt from "../i18n/packs/pt";
import ru from "../i18n/packs/ru";
import tr from "../i18n/packs/tr";
import {
  completeQuiz,
  learningPath,
  openingState,
  parseAcademyProgress,
  retakeQuiz,
  scoreQuiz,
  stageOpen,
  toggleLesson,
  type AcademyProgress,
} from "./academy";
import { GUIDE_MODULES } from "./guideContent";
import { guideTextKeys } from "../../test/guide/guideKeys";

const IDS = {
  graphics: "gfx-fps-stability gfx-shadows gfx-colorblind gfx-hud-scale",
  input: "in-attack-move in-target-champions in-error-report in-quickcast-indicator",
  roleSetup: "role-adc-setup role-support-setup role-jungle-setup role-solo-setup",
  wardEarly: "map-tri-bush map-first-ward-timing map-ward-before-push map-control-ward-habit",
  wardRiver: "map-obj-prep map-deep-vs-defensive map-sweeper-discipline map-vision-before-recall",
  jungleTrack: "map-first-clear-logic map-track-by-lane-pressure map-camp-timers map-ping-discipline",
  mapLate: "map-l-inhibitor-choice",
  Top:
    "top-ov-island top-ov-winconditions top-ov-tp-value top-e-wave-first3 top-e-level-window top-e-freeze " +
    "top-m-after-tower top-m-sidelane-risk top-m-wave-before-obj top-l-splitpush top-l-death-cost " +
    "top-l-teamfight-role top-a-jungle-track top-a-cooldown-tracking top-a-tp-timing",
  Jungle:
    "jg-ov-tempo jg-ov-lane-priority jg-ov-not-babysit jg-e-full-clear jg-e-void-grubs-pressure " +
    "jg-e-gank-conditions jg-e-counter-jungle jg-m-obj-setup jg-m-smite-discipline jg-m-vision-control " +
    "jg-l-baron-tempo jg-l-shotcalling jg-l-no-random-farm jg-a-pathing jg-a-invade-timing jg-a-lane-state-read",
  Mid:
    "mid-ov-shortest-lane mid-ov-priority mid-ov-roam-cost mid-ov-composition-scaling mid-e-first-back " +
    "mid-e-side-selection mid-e-trade-into-wave mid-m-roam-timing mid-m-obj-rotation mid-m-tower-plates " +
    "mid-l-positioning mid-l-wave-clear-duty mid-l-flank mid-a-jungle-tracking mid-a-cooldown-window " +
    "mid-a-wave-manip-roam",
  ADC:
    "adc-ov-identity adc-ov-scaling adc-ov-duo adc-e-level2 adc-e-lasthit-under-tower adc-e-freeze-when-behind " +
    "adc-m-grouping adc-m-sidelane-farm adc-m-tower-taking adc-l-positioning adc-l-target-selection adc-l-kite " +
    "adc-a-attack-move-mastery adc-a-jungle-awareness adc-a-summoner-tracking",
  Support:
    "sup-ov-identity sup-ov-two-types sup-ov-roam sup-e-level1 sup-e-poke-vs-allin sup-e-ward-rhythm " +
    "sup-m-vision-war sup-m-peel-vs-engage sup-m-obj-control sup-l-frontline-vision sup-l-save-cooldown " +
    "sup-l-death-timing sup-a-lane-tracking sup-a-wave-for-roam sup-a-engage-angles",
};

const PAGE_COUNTS: Record<string, Record<string, number>> = {
  settings: { graphics: 4, input: 4, roleSetup: 4 },
  map: { wardEarly: 4, wardRiver: 4, jungleTrack: 4, mapLate: 1 },
  "lane-Top": { overview: 3, early: 3, mid: 3, late: 3, advanced: 3 },
  "lane-Jungle": { overview: 3, early: 4, mid: 3, late: 3, advanced: 3 },
  "lane-Mid": { overview: 4, early: 3, mid: 3, late: 3, advanced: 3 },
  "lane-ADC": { overview: 3, early: 3, mid: 3, late: 3, advanced: 3 },
  "lane-Support": { overview: 3, early: 3, mid: 3, late: 3, advanced: 3 },
};

const allTactics = GUIDE_MODULES.flatMap((module) => module.pages.flatMap((entry) => entry.tactics));

describe("guide content", () => {
  it("holds exactly the listed tactics, each once, in page order", () => {
    const expected = Object.values(IDS).flatMap((ids) => ids.split(" "));
    expect(allTactics.map((tactic) => tactic.id)).toEqual(expected);
    expect(new Set(expected).size).toBe(102);
  });

  it("has the page counts and the level split", () => {
    const counts = Object.fromEntries(
      GUIDE_MODULES.map((module) => [
        module.id,
        Object.fromEntries(module.pages.map((entry) => [entry.id, entry.tactics.length])),
      ]),
    );
    expect(counts).toEqual(PAGE_COUNTS);
    const levels = allTactics.map((tactic) => tactic.level);
    expect(
      ["beginner", "intermediate", "pro"].map((level) => levels.filter((x) => x === level).length),
    ).toEqual([31, 40, 31]);
  });

  it("gives every tactic three steps and the settings and map modules their visuals", () => {
    for (const tactic of allTactics) expect(tactic.playbook.steps, tactic.id).toHaveLength(3);
    const kinds = allTactics.map((tactic) => tactic.playbook.visual?.kind ?? "none");
    expect(kinds.filter((kind) => kind === "settings")).toHaveLength(12);
    expect(kinds.filter((kind) => kind === "map")).toHaveLength(13);
    for (const tactic of allTactics) {
      const visual = tactic.playbook.visual;
      if (visual?.kind === "settings") {
        expect(visual.path[0]).toBe("ESC");
        expect(visual.verified).toBe("2026-08");
      }
      if (visual?.kind === "map") {
        for (const point of [
          ...visual.markers.map((m) => [m.x, m.y]),
          ...(visual.routes ?? []).flatMap((r) => r.points),
        ])
          for (const value of point) expect(value >= 0 && value <= 100, tactic.id).toBe(true);
      }
    }
  });

  it("has no empty text", () => {
    const texts = GUIDE_MODULES.flatMap((module) => [
      module.summary,
      ...module.pages.flatMap((entry) => [
        entry.intro,
        ...entry.tactics.flatMap((tactic) => [
          tactic.title,
          tactic.detail,
          tactic.scenario,
          ...tactic.playbook.steps,
          tactic.playbook.check,
          tactic.playbook.mistake,
        ]),
      ]),
    ]);
    expect(texts.length).toBe(7 + 32 + 102 * 8);
    for (const text of texts) expect(text.trim()).not.toBe("");
  });

  it.each(Object.entries({ en, tr, ru, ko, pt, es, fr, de }))(
    "finds every guide and academy key in %s",
    (_code, pack) => {
      const table = pack as Record<string, string>;
      const missing = guideTextKeys().filter((key) => !(table[key] ?? "").trim());
      expect(missing).toEqual([]);
    },
  );
});

describe("role quiz", () => {
  it("scores front, organize, setup as Support with Jungle runner-up", () => {
    const result = scoreQuiz({ q1: "front", q2: "organize", q3: "setup" });
    expect(result).toMatchObject({
      role: "Support",
      runnerUp: "Jungle",
      scores: { Top: 3, Jungle: 4, Mid: 0, ADC: 0, Support: 5 },
    });
    expect(result?.share).toBeCloseTo(5 / 12);
  });

  it("breaks a Jungle-Mid tie by role order and needs every answer", () => {
    expect(scoreQuiz({ q1: "flank", q2: "carry", q3: "duel" })?.role).toBe("Jungle");
    expect(scoreQuiz({ q1: "flank", q2: "carry" })).toBeNull();
    expect(scoreQuiz({ q1: "flank", q2: "carry", q3: "nope" })).toBeNull();
  });
});

describe("academy progress", () => {
  const decided = (role: "Top" | "Support", done: string[]): AcademyProgress => ({
    role,
    done,
    decidedAt: 10,
    seenAt: 5,
    answers: {},
  });

  it("keeps done lessons on a retake only when the role stays", () => {
    const start = decided("Support", ["foundation:setup"]);
    const retaken = retakeQuiz(start);
    expect(retaken).toMatchObject({ role: null, decidedAt: null, done: ["foundation:setup"] });
    const same = completeQuiz(retaken, { q1: "front", q2: "organize", q3: "setup" }, 99, start.role);
    expect(same).toMatchObject({ role: "Support", done: ["foundation:setup"], decidedAt: 99, seenAt: 5 });
    const other = completeQuiz(retaken, { q1: "front", q2: "solo", q3: "duel" }, 99, start.role);
    expect(other).toMatchObject({ role: "Top", done: [] });
  });

  it("opens later stages only when the earlier ones are done", () => {
    const stages = learningPath("Top");
    expect(stages.map((stage) => stage.lessons.map((lesson) => lesson.key))).toEqual([
      ["foundation:setup", "foundation:farm"],
      ["lane:trade", "lane:wave"],
      ["objectives:wards", "objectives:drake-baron"],
    ]);
    let progress = decided("Top", []);
    const open = () => stages.map((_, index) => stageOpen(stages, index, new Set(progress.done)));
    expect(open()).toEqual([true, false, false]);
    progress = toggleLesson(progress, "foundation:setup");
    expect(open()).toEqual([true, false, false]);
    progress = toggleLesson(progress, "foundation:farm");
    expect(open()).toEqual([true, true, false]);
    progress = toggleLesson(progress, "foundation:farm");
    expect(progress.done).toEqual(["foundation:setup"]);
  });

  it("reads a damaged record leniently", () => {
    expect(parseAcademyProgress("{not json")).toMatchObject({ role: null, done: [], seenAt: null });
    expect(parseAcademyProgress("[1]")).toMatchObject({ role: null, done: [] });
    const big = parseAcademyProgress(
      JSON.stringify({
        role: "Mid",
        decidedAt: 7,
        done: [...Array.from({ length: 300 }, (_, i) => `k${i}`), 5],
        answers: { ...Object.fromEntries(Array.from({ length: 70 }, (_, i) => [`q${i}`, "x"])), q0: 1 },
      }),
    );
    expect(big.done).toHaveLength(256);
    expect(Object.keys(big.answers)).toHaveLength(63);
    expect(big.seenAt).toBe(7);
    expect(openingState(big)).toBe("dashboard");
    expect(openingState(parseAcademyProgress(null))).toBe("quiz");
    expect(openingState({ ...parseAcademyProgress(null), seenAt: 3 })).toBe("invite");
  });
});
