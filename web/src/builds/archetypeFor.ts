// Which archetype a champion plays on a role: the bot-lane and role tables first, then the
// generated table's suggestion, then class heuristics over the champion catalogue.
import { championInfo, type ChampionInfo, type Role } from "../data/champions/catalogue";
import { BOT_LANE_ARCHETYPES, ROLE_ARCHETYPES, type Archetype } from "./archetypeTables";
import { championBuildRow } from "./championBuildTable";
import { isMelee } from "./championRange.generated";

interface ChampionTraits {
  classes: readonly string[];
  tags: readonly string[];
  damageType: string;
}

function traitsOf(champion: string): ChampionTraits {
  const info: ChampionInfo = championInfo(champion);
  const row = championBuildRow(champion);
  return {
    classes: info.riotTags ?? row?.tags ?? [],
    tags: info.tags ?? [],
    damageType: info.damageType,
  };
}

const hasClass = (traits: ChampionTraits, name: string) => traits.classes.includes(name);
const hasTag = (traits: ChampionTraits, ...names: string[]) =>
  names.some((name) => traits.tags.includes(name));
const isAp = (traits: ChampionTraits) =>
  traits.damageType === "AP" || (traits.damageType === "Mixed" && hasClass(traits, "Mage"));
const isTank = (traits: ChampionTraits) => hasClass(traits, "Tank") || hasTag(traits, "tanks");
const isAssassin = (traits: ChampionTraits) => hasClass(traits, "Assassin") || hasTag(traits, "assassins");

export function botLaneArchetype(champion: string): Archetype {
  const listed = BOT_LANE_ARCHETYPES.get(champion);
  if (listed) return listed;
  const traits = traitsOf(champion);
  const marksman = hasClass(traits, "Marksman");
  if ((hasClass(traits, "Mage") && !marksman) || (marksman && traits.damageType !== "AD")) return "mage";
  if (marksman && hasTag(traits, "scaling") && hasTag(traits, "front-to-back")) return "onhit";
  if (marksman && hasTag(traits, "assassins", "burst")) return "crit_lethality";
  if (traits.damageType === "AP") return "mage";
  if (isMelee(champion)) return "melee_crit";
  return "crit_as";
}

function fromSuggestion(champion: string, role: Role, traits: ChampionTraits): Archetype | null {
  const suggested = championBuildRow(champion)?.suggestedArchetype;
  if (!suggested) return null;
  const support = role === "Support";
  if (support && hasClass(traits, "Marksman")) return "marksman_support";
  if (suggested === "marksman") return support ? "marksman_support" : botLaneArchetype(champion);
  if (support) {
    if (suggested === "tank_engage") return "engage_support";
    if (suggested === "mage" || suggested === "battlemage" || suggested === "assassin_ap")
      return "support_mage";
    if (suggested === "bruiser" || suggested === "juggernaut") return "catcher";
  }
  if (suggested === "catcher" || suggested === "enchanter") {
    if (isTank(traits) || hasTag(traits, "engage")) return "tank_engage";
    return isAp(traits) ? "mage" : "bruiser";
  }
  if (isAp(traits) && (suggested === "bruiser" || suggested === "juggernaut")) return "battlemage";
  return suggested;
}

function fromClasses(champion: string, role: Role, traits: ChampionTraits): Archetype {
  const fighter = hasClass(traits, "Fighter");
  const mage = hasClass(traits, "Mage");
  const marksman = hasClass(traits, "Marksman");
  const assassinKind: Archetype = isAp(traits) ? "assassin_ap" : "assassin_ad";
  switch (role) {
    case "Support":
      if (marksman) return "marksman_support";
      if (isTank(traits) || hasTag(traits, "engage")) return "engage_support";
      if (isAssassin(traits)) return isAp(traits) ? "support_mage" : "assassin_ad";
      if (mage) return "support_mage";
      if (hasClass(traits, "Support") || hasTag(traits, "peel", "sustain")) return "enchanter";
      return "catcher";
    case "Top":
      if (marksman && fighter) return "bruiser";
      if (marksman) return botLaneArchetype(champion);
      if (isTank(traits) && !fighter) return "tank_engage";
      if (isTank(traits)) return "juggernaut";
      if (isAssassin(traits) && !fighter) return assassinKind;
      if (mage && fighter) return "battlemage";
      if (fighter) return "bruiser";
      if (mage) return "mage";
      return "bruiser";
    case "Jungle":
      if (isTank(traits) && !fighter) return "tank_engage";
      if (marksman) return botLaneArchetype(champion);
      if (isAssassin(traits)) return assassinKind;
      if (mage && (fighter || hasTag(traits, "sustain"))) return "battlemage";
      if (fighter) return "bruiser";
      if (mage) return "mage";
      return "bruiser";
    case "Mid":
    default:
      if (marksman && isAp(traits)) {
        return hasTag(traits, "front-to-back") && !hasTag(traits, "burst") ? "battlemage" : "mage";
      }
      if (marksman) return botLaneArchetype(champion);
      if (isAssassin(traits)) return assassinKind;
      if (mage && (fighter || hasTag(traits, "sustain", "front-to-back"))) return "battlemage";
      if (fighter) return "bruiser";
      if (mage || isAp(traits)) return "mage";
      return "bruiser";
  }
}

export function archetypeFor(champion: string, role: Role | null | undefined): Archetype {
  if (!role || role === "ADC") return botLaneArchetype(champion);
  const listed = ROLE_ARCHETYPES[role]?.get(champion);
  if (listed) return listed;
  const traits = traitsOf(champion);
  return fromSuggestion(champion, role, traits) ?? fromClasses(champion, role, traits);
}
