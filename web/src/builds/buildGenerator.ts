// Turns a champion, a role and the enemy composition into three ranked build paths.
import type { Role } from "../data/champions/catalogue";
import { archetypeFor } from "./archetypeFor";
import {
  AP_ARCHETYPES,
  FIGHTER_ARCHETYPES,
  SUPPORT_CLASS_ARCHETYPES,
  UTILITY_SUPPORT_ARCHETYPES,
  type Archetype,
} from "./archetypeTables";
import {
  MAX_BUILD_ITEMS,
  applyRangeSwaps,
  capBuildLength,
  insertItemAt,
  nonBootsItems,
  placeBoots,
  usableBy,
} from "./buildLists";
import { templatesFor, type BuildTemplate, type PathName } from "./buildTemplates";
import { isMelee } from "./championRange.generated";
import {
  chooseBoots,
  contextSummary,
  normalizeContext,
  type EnemyContext,
  type ReadContext,
} from "./enemyContext";
import { firstRecallFor } from "./firstRecall";
import { clashesWithAny, includesItem, isBootsItem, isSurvivalItem, sameItem } from "./itemRules";
import { situationalItemsFor } from "./situationalAnswers";

export type { EnemyContext } from "./enemyContext";

export interface GeneratedBuild {
  name: PathName;
  startingItems: string[];
  firstRecallTarget: string;
  buildOrder: string[];
  coreItems: string[];
  boots: string;
  bootsFromDraft: boolean;
  draftAdaptedItems: string[];
  situationalItems: string[];
  powerSpike: string;
  whenToChoose: string;
  explanation: string;
  confidence: number;
  dataSource: "curated" | "demo";
  isApPlan: boolean;
}

const AT: PathName = "Anti-Tank";
const SB: PathName = "Survive Burst / Anti-Assassin";
const AP_SHORTAGE_CHAMPIONS: ReadonlySet<string> = new Set(["kaisa", "varus", "kog-maw", "twitch"]);
const PET_FOR_TANKS: ReadonlySet<Archetype> = new Set(["tank_engage", "juggernaut", "enchanter", "catcher"]);
const QUEST_ITEMS: Partial<Record<Archetype, string>> = {
  enchanter: "Dream Maker",
  support_mage: "Zaz'Zak's Realmspike",
  catcher: "Celestial Opposition",
  engage_support: "Celestial Opposition",
  marksman_support: "Bloodsong",
};
const ANTI_TANK_FIRST: Partial<Record<Archetype, string>> = {
  crit_as: "Kraken Slayer",
  onhit: "Blade of the Ruined King",
  melee_onhit: "Blade of the Ruined King",
  bruiser: "Black Cleaver",
  juggernaut: "Black Cleaver",
  mage: "Liandry’s Torment",
  battlemage: "Liandry’s Torment",
};

interface PathState {
  template: BuildTemplate;
  archetype: Archetype;
  startingItems: string[];
  explanationSuffix: string;
  items: string[];
  situational: string[];
  chosenBoots: string;
  bootsFromDraft: boolean;
  apPlan: boolean;
  apSwap: boolean;
}

function laneStart(state: PathState, role: Role | null): void {
  const { archetype } = state;
  if (role === "Jungle") {
    const pet = PET_FOR_TANKS.has(archetype)
      ? "Mosstomper Seedling"
      : AP_ARCHETYPES.has(archetype)
        ? "Scorchclaw Pup"
        : "Gustwalker Hatchling";
    state.startingItems = [pet, "Health Potion"];
    state.explanationSuffix = " Jungle-clear context starts from a pet and preserves first-clear tempo.";
  } else if (role === "Support") {
    state.startingItems = ["World Atlas", "Health Potion"];
    state.explanationSuffix = " Support economy starts from World Atlas.";
  } else if (role && state.startingItems.some((item) => sameItem(item, "World Atlas"))) {
    const doran =
      AP_ARCHETYPES.has(archetype) || archetype === "enchanter" ? "Doran’s Ring" : "Doran’s Shield";
    state.startingItems = state.startingItems.map((item) => (sameItem(item, "World Atlas") ? doran : item));
    state.explanationSuffix = " Lane context replaces support economy with a Doran start.";
  }
}

function championFirstItem(champion: string, state: PathState): void {
  if (champion !== "xayah" || state.archetype === "marksman_support") return;
  const reaver = "Essence Reaver";
  if (sameItem(state.items[0] ?? "", reaver) || clashesWithAny(state.items, reaver)) return;
  state.items = [reaver, ...state.items.filter((item) => !sameItem(item, reaver))].slice(0, 5);
}

function apShortage(champion: string, context: ReadContext, state: PathState): void {
  if (!context.allyApDeficit || !AP_SHORTAGE_CHAMPIONS.has(champion)) return;
  if (state.template.name !== "Standard DPS" || UTILITY_SUPPORT_ARCHETYPES.has(state.archetype)) return;
  const items = ["Nashor’s Tooth", "Guinsoo’s Rageblade", "Shadowflame", "Rabadon’s Deathcap", "Void Staff"];
  state.situational = ["Zhonya’s Hourglass", "Banshee’s Veil", "Morellonomicon", "Cryptbloom"];
  state.chosenBoots = "Sorcerer’s Shoes";
  state.bootsFromDraft = !sameItem(state.template.boots, state.chosenBoots);
  state.items = placeBoots(items, state.chosenBoots, state.template.bootsAfter);
  state.apPlan = true;
  state.apSwap = true;
}

function meleeAgainstRanged(
  champion: string,
  role: Role | null,
  context: ReadContext,
  state: PathState,
): void {
  if ((role !== "Top" && role !== "Mid") || !context.laneOpponent || !isMelee(champion)) return;
  const opponent = context.laneOpponent;
  if (isMelee(opponent) && opponent !== "gnar" && opponent !== "jayce") return;
  const item =
    state.archetype === "assassin_ad"
      ? "Youmuu’s Ghostblade"
      : ["juggernaut", "bruiser", "melee_onhit"].includes(state.archetype)
        ? "Stridebreaker"
        : null;
  if (item) state.items = insertItemAt(state.items, item, 0);
}

function coreAdaptation(context: ReadContext, state: PathState): void {
  const { archetype, template } = state;
  const path = template.name;
  const fighter = FIGHTER_ARCHETYPES.has(archetype);
  const ap = state.apPlan;
  const tanks = context.tankCount;
  const focus = Math.max(context.burstCount, context.diveCount - tanks);
  const pick = (onSb: number, onAt: number, otherwise: number) =>
    path === SB ? onSb : path === AT ? onAt : otherwise;
  const before = [...state.items];
  let items = [...state.items];
  if (tanks >= 1) {
    const penetration = ap
      ? "Void Staff"
      : archetype === "juggernaut"
        ? "Black Cleaver"
        : fighter || archetype === "sheen"
          ? "Serylda’s Grudge"
          : "Lord Dominik’s Regards";
    items = insertItemAt(items, penetration, path === AT || tanks === 2 ? 1 : path === SB ? 3 : 2);
  }
  if (context.sustainCount >= 2) {
    const antiHeal = ap ? "Morellonomicon" : fighter ? "Chempunk Chainsword" : "Mortal Reminder";
    items = insertItemAt(items, antiHeal, path === AT || tanks === 2 ? 2 : 1);
  }
  if (focus >= 2) {
    const survival = ap
      ? "Zhonya’s Hourglass"
      : fighter
        ? path === SB
          ? "Sterak’s Gage"
          : "Death’s Dance"
        : path === SB
          ? "Immortal Shieldbow"
          : "Guardian Angel";
    items = insertItemAt(items, survival, pick(1, 3, 4));
  }
  if (context.pokeCount >= 2 && context.diveCount < 2) {
    const magicHeavy = context.magicThreats >= context.physicalThreats;
    const answer = magicHeavy
      ? ap
        ? "Banshee’s Veil"
        : fighter
          ? "Kaenic Rookern"
          : "Maw of Malmortius"
      : ap
        ? "Riftmaker"
        : fighter
          ? "Death’s Dance"
          : "Bloodthirster";
    items = insertItemAt(items, answer, pick(1, 3, 2));
  }
  if (context.ccIndex >= 6 || context.laneCc >= 3) {
    const scimitar = (context.ccIndex >= 6 && context.teamQuicksilver) || context.laneQuicksilver;
    const answer = ap ? "Banshee’s Veil" : fighter ? "Edge of Night" : scimitar ? "Mercurial Scimitar" : null;
    if (answer) items = insertItemAt(items, answer, pick(2, 4, 5));
  }
  if (context.magicThreats >= 2 && !ap && focus >= 2) {
    items = insertItemAt(items, "Maw of Malmortius", path === SB ? 3 : 5);
  }
  state.items = fillUp(capSurvival(items, path === SB ? 2 : 1), [...before, ...template.situational], {
    skipSurvival: true,
  });
}

function capSurvival(items: readonly string[], limit: number): string[] {
  let kept = 0;
  return items.filter((item) => {
    if (!isSurvivalItem(item)) return true;
    kept += 1;
    return kept <= limit;
  });
}

function fillUp(
  items: readonly string[],
  sources: readonly string[],
  options: { skipSurvival: boolean },
): string[] {
  const list = [...items];
  for (const item of sources) {
    if (list.length >= MAX_BUILD_ITEMS) break;
    if (isBootsItem(item) || includesItem(list, item) || clashesWithAny(list, item)) continue;
    if (options.skipSurvival && isSurvivalItem(item)) continue;
    list.push(item);
  }
  return list;
}

function supportAdaptation(context: ReadContext, state: PathState): void {
  const { archetype } = state;
  const path = state.template.name;
  const tanks = context.tankCount;
  const focus = Math.max(context.burstCount, context.diveCount - tanks);
  const cleanse = (context.ccIndex >= 6 && context.teamCleanseable) || context.laneCleanseable;
  let items = [...state.items];
  const put = (item: string, position: number) => {
    items = insertItemAt(items, item, position);
  };
  if (archetype === "tank_engage") {
    if (context.magicThreats >= 2) put("Kaenic Rookern", context.magicThreats >= 3 ? 1 : 2);
    if (context.physicalThreats >= 3) put(context.burstCount >= 2 ? "Randuin’s Omen" : "Frozen Heart", 1);
    if (context.sustainCount >= 2) put("Thornmail", 2);
  } else {
    if (focus >= 2) put("Locket of the Iron Solari", path === SB ? 0 : 1);
    if (context.pokeCount >= 2 && context.diveCount < 2) put("Redemption", 1);
    if (archetype === "marksman_support") {
      if (tanks >= 2) put("Black Cleaver", path === AT ? 0 : 1);
      if (context.sustainCount >= 2) put("Chempunk Chainsword", 2);
    } else if (tanks >= 3) {
      put("Thornmail", 2);
    }
    if (cleanse) put("Mikael’s Blessing", 2);
    if (archetype === "catcher" || archetype === "engage_support") {
      if (context.physicalThreats >= 3) put("Frozen Heart", 3);
      if (context.magicThreats >= 3) put("Abyssal Mask", 3);
    }
  }
  state.items = items
    .filter((item, index) => items.findIndex((other) => sameItem(other, item)) === index)
    .slice(0, 6);
}

const EXTRA_PAIRS: Readonly<
  Record<PathName, readonly [readonly string[], readonly string[], readonly string[]]>
> = {
  "Anti-Tank": [
    ["Void Staff", "Cryptbloom"],
    ["Serylda’s Grudge", "Blade of the Ruined King"],
    ["Terminus", "Blade of the Ruined King"],
  ],
  "Survive Burst / Anti-Assassin": [
    ["Zhonya’s Hourglass", "Banshee’s Veil"],
    ["Sterak’s Gage", "Death’s Dance"],
    ["Guardian Angel", "Mercurial Scimitar"],
  ],
  "Standard DPS": [
    ["Rabadon’s Deathcap", "Shadowflame"],
    ["Death’s Dance", "Ravenous Hydra"],
    ["Bloodthirster", "Rapid Firecannon"],
  ],
};

function extraSlot(state: PathState): void {
  const core = nonBootsItems(state.items);
  if (core.length < 3) return;
  const [apPair, fighterPair, otherPair] = EXTRA_PAIRS[state.template.name];
  const pair = state.apPlan ? apPair : FIGHTER_ARCHETYPES.has(state.archetype) ? fighterPair : otherPair;
  const last = core.length > 3 ? (core[core.length - 1] ?? null) : null;
  const others = state.items.filter((item) => item !== last);
  const extra = pair.find((item) => !includesItem(state.items, item) && !clashesWithAny(others, item));
  if (!extra) return;
  if (last === null) {
    state.items = [...state.items, extra].slice(0, MAX_BUILD_ITEMS);
  } else {
    const index = state.items.lastIndexOf(last);
    state.items = state.items.map((item, position) => (position === index ? extra : item));
  }
}

// Repeats and clashes leave (the first one stays), survival items stop at two, then the
// template's items and situational items fill the free places.
function mergeWithTemplate(champion: string, state: PathState): void {
  const merged: string[] = [];
  const sources = [...state.items, ...state.template.items, ...state.situational];
  let survival = 0;
  for (const item of sources) {
    if (merged.length >= MAX_BUILD_ITEMS) break;
    if (includesItem(merged, item) || clashesWithAny(merged, item) || !usableBy(champion, item)) continue;
    if (isBootsItem(item) && merged.some(isBootsItem)) continue;
    if (isSurvivalItem(item)) {
      if (survival >= 2) continue;
      survival += 1;
    }
    merged.push(item);
  }
  state.items = merged;
}

function isRelevant(path: PathName, archetype: Archetype, context: ReadContext): boolean {
  const supportClass = SUPPORT_CLASS_ARCHETYPES.has(archetype);
  const dive = supportClass ? context.diveCount - context.tankCount : context.diveCount;
  const threatened =
    context.burstCount >= 2 ||
    dive >= 2 ||
    context.ccIndex >= 6 ||
    (archetype === "tank_engage" && context.magicThreats >= 3);
  const tanky = context.tankCount >= 2 || (archetype === "tank_engage" && context.physicalThreats >= 3);
  if (path === AT) return tanky;
  if (path === SB) return threatened;
  return !tanky && !threatened;
}

function confidenceOf(
  path: PathName,
  archetype: Archetype,
  context: ReadContext,
  relevant: boolean,
  base: number,
) {
  const known = context.filledEnemy;
  const tanks = context.tankCount;
  const dive = SUPPORT_CLASS_ARCHETYPES.has(archetype)
    ? Math.max(0, context.diveCount - tanks)
    : context.diveCount;
  let bonus: number;
  if (path === AT) {
    if (archetype === "tank_engage") bonus = 2 * context.physicalThreats + tanks;
    else if (UTILITY_SUPPORT_ARCHETYPES.has(archetype) && tanks >= 2)
      bonus = 2 * tanks + Math.min(2, context.sustainCount);
    else bonus = 3 * tanks + Math.min(2, context.sustainCount);
  } else if (path === SB) {
    bonus =
      2 * (context.burstCount + dive) +
      (context.ccIndex >= 5 ? 2 : 0) +
      (archetype === "tank_engage" ? context.magicThreats : 0);
  } else {
    bonus = Math.max(0, known - tanks - context.burstCount - context.diveCount);
  }
  const score = Math.round(base + (relevant ? 8 : -3) + Math.min(4, known) + bonus);
  return Math.max(0, Math.min(100, score));
}

const RELEVANT_WHEN: Readonly<Record<PathName, string>> = {
  "Standard DPS": "Rakip kompozisyon dengeli; standart hasar yolu en verimli seçim.",
  "Anti-Tank": "Rakipte birden fazla tank var; zırh delme erken gelmeli.",
  "Survive Burst / Anti-Assassin":
    "Rakipte ani hasar ve dalış tehdidi yüksek; hayatta kalma eşyası öne alındı.",
};
const RELEVANT_EXPLANATION: Readonly<Record<PathName, (item: string) => string>> = {
  "Standard DPS": (item) => `Dengeli rakibe karşı ${item} ile hasar ritmi korunur.`,
  "Anti-Tank": (item) => `Tanklara karşı ${item} öne alındı; ön hattı eritmek için erken tamamlanır.`,
  "Survive Burst / Anti-Assassin": (item) =>
    `Ani hasara karşı ${item} öne alındı; ilk dalışı atlatmak için erken tamamlanır.`,
};
const AP_SWAP_WHEN = "Takımda AP hasar eksik; bu yol büyü hasarına geçerek dengeyi kurar.";
const AP_SWAP_EXPLANATION = (item: string) =>
  `Takım AP eksikliği nedeniyle ${item} ile büyü hasarı yoluna geçildi.`;

function promotedItem(order: readonly string[]): string {
  const second = order[1];
  if (second !== undefined && !isBootsItem(second)) return second;
  return order[2] ?? order[0] ?? "";
}

function insertQuestItem(state: PathState, order: string[]): string[] {
  if (!state.startingItems.some((item) => sameItem(item, "World Atlas"))) return order;
  const quest = QUEST_ITEMS[state.archetype];
  if (!quest || includesItem(order, quest)) return order;
  const first = order.findIndex((item) => !isBootsItem(item));
  const result = [...order];
  result.splice(first < 0 ? 0 : first + 1, 0, quest);
  return result;
}

function generatePath(
  champion: string,
  role: Role | null,
  context: ReadContext,
  template: BuildTemplate,
): GeneratedBuild {
  const archetype = template.archetype;
  const state: PathState = {
    template,
    archetype,
    startingItems: [...template.startingItems],
    explanationSuffix: "",
    items: [...template.items],
    situational: [...template.situational],
    chosenBoots: template.boots,
    bootsFromDraft: false,
    apPlan: AP_ARCHETYPES.has(archetype),
    apSwap: false,
  };
  championFirstItem(champion, state);
  laneStart(state, role);
  state.chosenBoots = chooseBoots(archetype, template.boots, context);
  state.bootsFromDraft = !sameItem(state.chosenBoots, template.boots);
  state.items = placeBoots(state.items, state.chosenBoots, template.bootsAfter);
  apShortage(champion, context, state);
  const baseList = [...state.items];
  const known = context.filledEnemy > 0;
  if (known && context.filledEnemy >= 3 && template.name === AT && context.tankCount >= 3) {
    const first = ANTI_TANK_FIRST[archetype];
    if (first) state.items = insertItemAt(state.items, first, 0);
  }
  meleeAgainstRanged(champion, role, context, state);
  const supportClass = SUPPORT_CLASS_ARCHETYPES.has(archetype);
  if (known) {
    if (supportClass) supportAdaptation(context, state);
    else coreAdaptation(context, state);
    if (!supportClass) extraSlot(state);
  }
  state.items = applyRangeSwaps(champion, state.items);
  mergeWithTemplate(champion, state);
  const order = capBuildLength(state.items, state.startingItems, template.items);
  const draftAdaptedItems = order.filter((item, index) => baseList.indexOf(item) !== index);
  const core = nonBootsItems(order).slice(0, 3);
  const boots = order.find(isBootsItem) ?? state.chosenBoots;
  const situationalItems = situationalItemsFor(
    champion,
    archetype,
    state.apPlan,
    context,
    state.situational,
    order,
  );
  const relevant = isRelevant(template.name, archetype, context);
  const summary = contextSummary(context);
  const promoted = promotedItem(order);
  const when = state.apSwap ? AP_SWAP_WHEN : relevant ? RELEVANT_WHEN[template.name] : template.whenToChoose;
  const explanation = state.apSwap
    ? AP_SWAP_EXPLANATION(promoted)
    : relevant
      ? RELEVANT_EXPLANATION[template.name](promoted)
      : template.explanation;
  const buildOrder = insertQuestItem(state, order);
  const firstItem = nonBootsItems(order)[0] ?? "";
  return {
    name: template.name,
    startingItems: state.startingItems,
    firstRecallTarget: firstRecallFor(firstItem),
    buildOrder,
    coreItems: core,
    boots,
    bootsFromDraft: state.bootsFromDraft,
    draftAdaptedItems,
    situationalItems,
    powerSpike:
      core.length >= 2
        ? `Order: ${order
            .slice(0, 4)
            .map((item, index) => `${index + 1}. ${item}`)
            .join(" → ")}`
        : template.powerSpike,
    whenToChoose: `${when} · ${summary}`,
    explanation: `${explanation}${state.explanationSuffix} · ${summary}`,
    confidence: confidenceOf(template.name, archetype, context, relevant, template.baseConfidence),
    dataSource: known ? "curated" : "demo",
    isApPlan: state.apPlan,
  };
}

/** Three paths for the champion on the role against the enemy, highest confidence first. */
export function generateBuilds(
  champion: string,
  context: Partial<EnemyContext> | null | undefined,
  role: Role | null | undefined,
): GeneratedBuild[] {
  const read = normalizeContext(context);
  const lane = role ?? null;
  const archetype = archetypeFor(champion, lane);
  return templatesFor(archetype)
    .map((template) => generatePath(champion, lane, read, template))
    .sort((a, b) => b.confidence - a.confidence);
}
