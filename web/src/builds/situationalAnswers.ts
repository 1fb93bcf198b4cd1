// The situational items shown beside a path: answers to single threats first, then the
// template's own, minus what the build already holds or clashes with.
import { SUPPORT_CLASS_ARCHETYPES, type Archetype } from "./archetypeTables";
import { applyRangeSwaps, MAX_BUILD_ITEMS } from "./buildLists";
import type { ReadContext } from "./enemyContext";
import { clashesWithAny, includesItem } from "./itemRules";

function threatAnswers(archetype: Archetype, apPlan: boolean, context: ReadContext): string[] {
  const answers: string[] = [];
  if (SUPPORT_CLASS_ARCHETYPES.has(archetype)) {
    const tank = archetype === "tank_engage";
    if (context.magicThreats >= 1) answers.push(tank ? "Kaenic Rookern" : "Mikael’s Blessing");
    if (context.physicalThreats >= 1) answers.push(tank ? "Frozen Heart" : "Locket of the Iron Solari");
    return answers;
  }
  if (context.sustainCount >= 1) {
    answers.push(
      apPlan
        ? "Morellonomicon"
        : ["bruiser", "juggernaut", "assassin_ad"].includes(archetype)
          ? "Chempunk Chainsword"
          : "Mortal Reminder",
    );
  }
  if (context.burstCount >= 1 || context.diveCount >= 1)
    answers.push(apPlan ? "Zhonya’s Hourglass" : "Guardian Angel");
  if (context.ccIndex === 4 || context.ccIndex === 5) {
    if (apPlan) answers.push("Banshee’s Veil");
    else if (context.teamQuicksilver) answers.push("Mercurial Scimitar");
  }
  if (context.laneCc >= 3 && apPlan) answers.push("Banshee’s Veil");
  if (context.laneQuicksilver && !apPlan) answers.push("Mercurial Scimitar");
  if (context.laneBurst) {
    answers.push(
      apPlan ? "Zhonya’s Hourglass" : context.laneDamageAp ? "Maw of Malmortius" : "Guardian Angel",
    );
  }
  return answers;
}

export function situationalItemsFor(
  champion: string,
  archetype: Archetype,
  apPlan: boolean,
  context: ReadContext,
  templateSituational: readonly string[],
  build: readonly string[],
): string[] {
  const result: string[] = [];
  for (const item of [...threatAnswers(archetype, apPlan, context), ...templateSituational]) {
    if (includesItem(build, item) || clashesWithAny(build, item) || includesItem(result, item)) continue;
    result.push(item);
  }
  return applyRangeSwaps(champion, result)
    .filter((item) => !includesItem(build, item) && !clashesWithAny(build, item))
    .slice(0, MAX_BUILD_ITEMS);
}
