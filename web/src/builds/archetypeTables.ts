// The archetype names, their groups and the tables that assign a champion its archetype per role.
import type { Role } from "../data/champions/catalogue";

export type Archetype =
  | "melee_crit"
  | "melee_onhit"
  | "crit_utility"
  | "sheen_crit"
  | "crit_ad"
  | "crit_as"
  | "crit_lethality"
  | "onhit"
  | "sheen"
  | "hybrid"
  | "mage"
  | "bruiser"
  | "juggernaut"
  | "tank_engage"
  | "assassin_ad"
  | "assassin_ap"
  | "battlemage"
  | "enchanter"
  | "catcher"
  | "marksman_support"
  | "support_mage"
  | "engage_support";

export const AP_ARCHETYPES: ReadonlySet<Archetype> = new Set([
  "mage",
  "battlemage",
  "assassin_ap",
  "support_mage",
]);
export const SUPPORT_CLASS_ARCHETYPES: ReadonlySet<Archetype> = new Set([
  "tank_engage",
  "enchanter",
  "catcher",
  "marksman_support",
  "engage_support",
]);
export const UTILITY_SUPPORT_ARCHETYPES: ReadonlySet<Archetype> = new Set([
  "enchanter",
  "catcher",
  "marksman_support",
  "engage_support",
  "support_mage",
]);
export const FIGHTER_ARCHETYPES: ReadonlySet<Archetype> = new Set([
  "bruiser",
  "juggernaut",
  "assassin_ad",
  "melee_onhit",
]);

const entries = (rows: ReadonlyArray<readonly [Archetype, string]>): ReadonlyMap<string, Archetype> => {
  const table = new Map<string, Archetype>();
  for (const [archetype, champions] of rows) {
    for (const champion of champions.split(/\s+/).filter(Boolean)) table.set(champion, archetype);
  }
  return table;
};

// 41 distinct entries (the table was once counted as 40).
export const BOT_LANE_ARCHETYPES: ReadonlyMap<string, Archetype> = new Map<string, Archetype>([
  ["jinx", "crit_as"],
  ["ashe", "crit_utility"],
  ["caitlyn", "crit_ad"],
  ["sivir", "crit_as"],
  ["xayah", "crit_lethality"],
  ["zeri", "crit_ad"],
  ["lucian", "sheen_crit"],
  ["aphelios", "crit_ad"],
  ["tristana", "crit_as"],
  ["jhin", "crit_lethality"],
  ["miss-fortune", "crit_lethality"],
  ["draven", "crit_lethality"],
  ["samira", "crit_lethality"],
  ["varus", "onhit"],
  ["vayne", "onhit"],
  ["kog-maw", "onhit"],
  ["kalista", "onhit"],
  ["twitch", "onhit"],
  ["ezreal", "sheen"],
  ["smolder", "sheen"],
  ["kaisa", "hybrid"],
  ["azir", "battlemage"],
  ["kayle", "hybrid"],
  ["teemo", "mage"],
  ["twisted-fate", "mage"],
  ["jayce", "assassin_ad"],
  ["ziggs", "mage"],
  ["seraphine", "mage"],
  ["brand", "mage"],
  ["swain", "mage"],
  ["hwei", "mage"],
  ["karthus", "mage"],
  ["veigar", "mage"],
  ["cassiopeia", "mage"],
  ["syndra", "mage"],
  ["heimerdinger", "mage"],
  ["mel", "mage"],
  ["corki", "sheen"],
  ["senna", "crit_lethality"],
  ["yunara", "crit_as"],
  ["nilah", "melee_crit"],
]);

export const ROLE_ARCHETYPES: Readonly<Record<Exclude<Role, "ADC">, ReadonlyMap<string, Archetype>>> = {
  Top: entries([
    ["juggernaut", "darius garen illaoi nasus sett urgot dr-mundo olaf trundle yorick volibear"],
    ["tank_engage", "ornn malphite sion shen poppy ksante chogath tahm-kench"],
    ["battlemage", "gwen rumble vladimir mordekaiser"],
    ["hybrid", "kayle"],
    ["crit_as", "quinn"],
    ["mage", "teemo"],
    ["bruiser", "jayce"],
    ["melee_onhit", "jax"],
  ]),
  Jungle: entries([
    ["crit_as", "graves kindred"],
    ["melee_onhit", "master-yi belveth viego"],
    ["enchanter", "ivern"],
    ["battlemage", "karthus lillia fiddlesticks"],
    ["assassin_ap", "evelynn ekko elise diana shaco"],
    ["assassin_ad", "khazix rengar nocturne naafiri kayn"],
    ["bruiser", "briar vi hecarim jarvan-iv lee-sin xin-zhao warwick rek-sai udyr shyvana"],
    ["tank_engage", "amumu nunu rammus sejuani zac skarner"],
  ]),
  Mid: entries([
    ["assassin_ap", "akali ahri ekko fizz kassadin katarina leblanc diana"],
    [
      "battlemage",
      "sylas swain cassiopeia ryze vladimir anivia aurelion-sol azir orianna viktor malzahar lissandra",
    ],
    ["assassin_ad", "zed talon qiyana jayce"],
    ["melee_crit", "yasuo yone"],
    ["bruiser", "irelia pantheon gragas ambessa"],
    ["hybrid", "kayle"],
    ["mage", "teemo twisted-fate syndra hwei lux annie veigar xerath neeko"],
    ["sheen", "corki"],
    ["tank_engage", "galio"],
  ]),
  Support: entries([
    ["engage_support", "leona rell alistar braum nautilus maokai tahm-kench"],
    ["catcher", "thresh blitzcrank bard rakan morgana"],
    ["enchanter", "janna lulu milio nami soraka sona yuumi renata karma zilean"],
    ["support_mage", "lux brand zyra velkoz xerath swain seraphine neeko heimerdinger hwei annie"],
    ["assassin_ad", "pyke"],
    ["marksman_support", "senna ashe"],
  ]),
};
