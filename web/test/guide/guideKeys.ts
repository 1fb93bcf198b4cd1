// Every text key the guide and the academy look up, so their packs can be checked whole.
import { ROLE_ORDER } from "../../src/data/champions/catalogue";
import { QUIZ, learningPath } from "../../src/guideLessons/academy";
import { GUIDE_MODULES } from "../../src/guideLessons/guideContent";

const GUIDE_KEYS = [
  "guide.tag",
  "guide.hint",
  "guide.mod.fundamentals",
  "guide.mod.fundamentals.hint",
  "guide.mod.lanes",
  "guide.mod.lanes.hint",
  "guide.yourRole",
  "guide.tactics",
  "guide.note",
  "guide.back",
  "guide.root",
  "guide.filter.all",
  "guide.level.beginner",
  "guide.level.intermediate",
  "guide.level.pro",
  "guide.empty",
  "guide.why",
  "guide.visual.flow",
  "guide.media.soon",
  "guide.media.hint",
  "guide.scenario",
  "guide.check",
  "guide.mistake",
  "guide.visual.settings",
  "guide.visual.verified",
  "guide.visual.mock",
  "guide.path",
  "guide.visual.map",
];

const ACADEMY_KEYS = [
  "academy.quiz.eyebrow",
  "academy.quiz.sub",
  "academy.quiz.back",
  "academy.quiz.step",
  "academy.quiz.cancel",
  "academy.quiz.skip",
  "academy.invite.title",
  "academy.invite.body",
  "academy.invite.cta",
  "academy.result.eyebrow",
  "academy.result.runnerUp",
  "academy.result.matchNote",
  "academy.result.championsNote",
  "academy.result.start",
  "academy.result.hint",
  "academy.retake",
  "academy.path.eyebrow",
  "academy.path.title",
  "academy.path.progress",
  "academy.stage.n",
  "academy.stage.locked",
  "academy.open",
  "academy.markDone",
  "academy.markedDone",
  "academy.explore.laneBadge",
  "academy.explore.generalBadge",
  "academy.explore.map",
  "academy.explore.settings",
  "academy.contentNote",
];

export function guideTextKeys(): string[] {
  const keys = new Set([...GUIDE_KEYS, ...ACADEMY_KEYS]);
  for (const module of GUIDE_MODULES) {
    keys.add(module.labelKey);
    keys.add(module.hintKey);
    for (const entry of module.pages) keys.add(entry.labelKey);
  }
  for (const question of QUIZ) {
    keys.add(`academy.quiz.${question.id}`);
    for (const option of question.options) {
      keys.add(`academy.quiz.${question.id}.${option.id}`);
      keys.add(`academy.quiz.${question.id}.${option.id}.hint`);
    }
  }
  for (const role of ROLE_ORDER) {
    keys.add(`role.${role}`);
    keys.add(`academy.role.${role.toLowerCase()}.blurb`);
    keys.add(`academy.laneSummary.${role}`);
    for (const stage of learningPath(role)) {
      keys.add(stage.titleKey);
      for (const lesson of stage.lessons) {
        keys.add(`academy.lesson.${lesson.id}.title`);
        keys.add(`academy.lesson.${lesson.id}.summary`);
      }
    }
  }
  return [...keys].sort();
}
