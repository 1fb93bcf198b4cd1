// Two summoner spells for the champion, role, mode and item path.
import { championInfo } from "../data/champions/catalogue";
import { gameModeProfile } from "../data/gameModes";
import { archetypeFor, isMelee, type Archetype, type PathName } from "../builds/dynamicBuilds";
import { laneThreatProfile, scanEnemyDraft, teamLockdown, type DraftRecord } from "./enemyScan";
import { isImmobile } from "./mobility";
import { modeOfDraft, roleOfDraft } from "./runePages";

export type SpellPair = [string, string];

const ASSASSINS: ReadonlySet<Archetype> = new Set(["assassin_ad", "assassin_ap"]);
const ENGAGING: ReadonlySet<Archetype> = new Set([
  "engage_support",
  "tank_engage",
  "bruiser",
  "juggernaut",
  "assassin_ad",
  "assassin_ap",
  "melee_crit",
  "melee_onhit",
]);
const EXHAUST_ARCHETYPES: ReadonlySet<Archetype> = new Set([
  "enchanter",
  "catcher",
  "marksman_support",
  "engage_support",
  "support_mage",
  "tank_engage",
]);
const HEAL_ARCHETYPES: ReadonlySet<Archetype> = new Set([
  "crit_ad",
  "crit_as",
  "crit_utility",
  "crit_lethality",
  "sheen_crit",
  "onhit",
  "hybrid",
]);

function archetypeDefault(archetype: Archetype): string {
  if (ASSASSINS.has(archetype)) return "Ignite";
  if (EXHAUST_ARCHETYPES.has(archetype)) return "Exhaust";
  if (HEAL_ARCHETYPES.has(archetype)) return "Heal";
  if (archetype === "mage" || archetype === "battlemage") return "Barrier";
  return "Ghost";
}

function baseSpells(
  champion: string,
  draft: DraftRecord | null | undefined,
  archetype: Archetype,
): SpellPair {
  const scan = scanEnemyDraft(draft);
  switch (roleOfDraft(draft)) {
    case "Jungle":
      return ["Flash", "Smite"];
    case "Top":
      return ["Flash", ASSASSINS.has(archetype) ? "Ignite" : "Teleport"];
    case "Mid":
      if (ASSASSINS.has(archetype)) return ["Flash", "Ignite"];
      return ["Flash", scan.ccIndex >= 7 ? "Cleanse" : "Teleport"];
    case "Support":
      return [
        "Flash",
        ["engage_support", "catcher", "assassin_ad"].includes(archetype) ? "Ignite" : "Exhaust",
      ];
    case "ADC":
      if (!draft) return ["Flash", "Heal"];
      if (scan.ccIndex >= 6 && teamLockdown(draft).cleanseable) return ["Flash", "Cleanse"];
      if ((scan.burstCount >= 2 || scan.diveCount >= 2) && isImmobile(champion)) return ["Flash", "Barrier"];
      return ["Flash", "Heal"];
  }
}

export function summonerSpellsFor(
  champion: string,
  draft: DraftRecord | null | undefined,
  path?: PathName | null,
): SpellPair {
  const role = roleOfDraft(draft);
  const archetype = archetypeFor(champion, role);
  let spells = baseSpells(champion, draft, archetype);
  const profile = draft ? gameModeProfile(modeOfDraft(draft)) : null;
  const forced = profile?.summoners.forced ?? null;
  if (forced) return ["Flash", forced];
  if (profile) {
    const unavailable: readonly string[] = profile.summoners.unavailable;
    spells = spells.map((spell) =>
      unavailable.includes(spell) ? archetypeDefault(archetype) : spell,
    ) as SpellPair;
    if (spells[0] === spells[1]) spells = [spells[0], spells[1] === "Ghost" ? "Heal" : "Ghost"];
    const engaging =
      isMelee(champion) || ENGAGING.has(archetype) || championInfo(champion).tags.includes("dive");
    if (profile.summoners.preferred === "Snowball" && engaging) spells = ["Flash", "Snowball"];
  }
  if (!path || role === "Jungle") return spells;
  const scan = scanEnemyDraft(draft);
  const lane = laneThreatProfile(draft);
  const team = teamLockdown(draft);
  const meleeBurstLane = !!lane && lane.burst && !lane.ranged;
  const excess = Math.max(scan.burstCount, scan.diveCount) - scan.pokeCount;
  if (role === "ADC") {
    if (path === "Survive Burst / Anti-Assassin") {
      if (scan.ccIndex >= 5 && (team.cleanseable || lane?.cleanseableLockdown)) return ["Flash", "Cleanse"];
      if (scan.burstCount > 0 || scan.diveCount > 0) return ["Flash", "Barrier"];
    } else if (path === "Anti-Tank" && spells[1] === "Barrier") return ["Flash", "Heal"];
    return spells;
  }
  if (path !== "Survive Burst / Anti-Assassin") return spells;
  if (role === "Support" && (excess >= 2 || meleeBurstLane) && spells[1] === "Ignite")
    return ["Flash", "Exhaust"];
  if (isImmobile(champion)) {
    if ((scan.ccIndex >= 6 && team.cleanseable) || lane?.cleanseableLockdown) return ["Flash", "Cleanse"];
    if (excess >= 2 || meleeBurstLane) return ["Flash", "Barrier"];
  }
  return spells;
}
