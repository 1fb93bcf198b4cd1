// Stat anvils of the Mayhem modes: the catalogue, and which of them suit a champion's build.
import { isMelee } from "../builds/championRange.generated";
import { communityMirrorUrl } from "../config/addresses";
import { championInfo } from "../data/champions/catalogue";

export type AnvilTier = "silver" | "gold" | "prismatic";
export type AnvilStat =
  | "ad"
  | "ap"
  | "as"
  | "ah"
  | "ar"
  | "mr"
  | "hp"
  | "ms"
  | "mpen"
  | "lethality"
  | "crit"
  | "critDamage"
  | "tenacity"
  | "omnivamp"
  | "healShield"
  | "random"
  | "pristine"
  | "hybrid";

export interface StatAnvil {
  id: string;
  tier: AnvilTier;
  stat: AnvilStat;
  variant?: number;
  iconUrl: string;
}

// The game's own identifiers and icon paths (some icons are shared or odd; they are the game's).
const ANVIL_ROWS: ReadonlyArray<readonly [string, string]> = [
  ["ARAM_StatAnvil_Hybrid1", "ux/cherry/augments/statanvil/silver_hybrid1"],
  ["ARAM_GoldStatAnvil_MPen", "ux/cherry/augments/statanvil/gold_mpen"],
  ["ARAM_PrisStatAnvil_HP", "ux/cherry/augments/statanvil/prismatic_hp"],
  ["ARAM_StatAnvil_Lethality", "ux/cherry/augments/statanvil/silver_apen"],
  ["ARAM_StatAnvil_Hybrid2", "ux/cherry/augments/statanvil/silver_hybrid2"],
  ["ARAM_StatAnvil_CritChance", "ux/cherry/augments/statanvil/silver_critchance"],
  ["ARAM_GoldStatAnvil_MR", "ux/cherry/augments/statanvil/gold_mr"],
  ["ARAM_PrisStatAnvil_CritDamage", "ux/cherry/augments/statanvil/prismatic_apen"],
  ["ARAM_GoldStatAnvil_Random", "ux/cherry/augments/statanvil/gold_faith"],
  ["ARAM_StatAnvil_Pristine", "ux/cherry/augments/statanvil/silver_pristine"],
  ["ARAM_StatAnvil_AR", "ux/cherry/augments/statanvil/silver_ar"],
  ["ARAM_GoldStatAnvil_Hybrid1", "ux/cherry/augments/statanvil/gold_hybrid1"],
  ["ARAM_GoldStatAnvil_Hybrid2", "ux/cherry/augments/statanvil/gold_hybrid2"],
  ["ARAM_StatAnvil_Hybrid3", "items/icons2d/icon_stat_ar"],
  ["ARAM_StatAnvil_MPen", "ux/cherry/augments/statanvil/silver_mpen"],
  ["ARAM_GoldStatAnvil_HP", "ux/cherry/augments/statanvil/gold_hp"],
  ["ARAM_GoldStatAnvil_AH", "ux/cherry/augments/statanvil/gold_ah"],
  ["ARAM_GoldStatAnvil_Lethality", "ux/cherry/augments/statanvil/gold_apen"],
  ["ARAM_StatAnvil_Random", "ux/cherry/augments/statanvil/silver_faith"],
  ["ARAM_StatAnvil_AD", "ux/cherry/augments/statanvil/silver_ad"],
  ["ARAM_StatAnvil_AS", "ux/cherry/augments/statanvil/silver_as"],
  ["ARAM_StatAnvil_AP", "ux/cherry/augments/statanvil/silver_ap"],
  ["ARAM_StatAnvil_MS", "ux/cherry/augments/statanvil/prismatic_ms"],
  ["ARAM_StatAnvil_HP", "ux/cherry/augments/statanvil/silver_hp"],
  ["ARAM_GoldStatAnvil_AS", "ux/cherry/augments/statanvil/gold_as"],
  ["ARAM_GoldStatAnvil_CritChance", "ux/cherry/augments/statanvil/gold_critchance"],
  ["ARAM_StatAnvil_Tenacity", "ux/cherry/augments/statanvil/prismatic_tenacity"],
  ["ARAM_PrisStatAnvil_Lethality", "ux/cherry/augments/statanvil/prismatic_apen"],
  ["ARAM_GoldStatAnvil_Hybrid3", "ux/cherry/augments/statanvil/gold_ar"],
  ["ARAM_StatAnvil_MR", "ux/cherry/augments/statanvil/silver_mr"],
  ["ARAM_GoldStatAnvil_AD", "ux/cherry/augments/statanvil/gold_ad"],
  ["ARAM_PrisStatAnvil_MPen", "ux/cherry/augments/statanvil/prismatic_mpen"],
  ["ARAM_GoldStatAnvil_AR", "ux/cherry/augments/statanvil/gold_ar"],
  ["ARAM_GoldStatAnvil_AP", "ux/cherry/augments/statanvil/gold_ap"],
  ["ARAM_StatAnvil_Omnivamp", "ux/cherry/augments/statanvil/prismatic_vamp"],
  ["ARAM_StatAnvil_AH", "ux/cherry/augments/statanvil/silver_ah"],
  ["ARAM_StatAnvil_HS", "ux/cherry/augments/statanvil/prismatic_hs"],
];

const SUFFIX_STATS: Readonly<Record<string, AnvilStat>> = {
  AD: "ad",
  AP: "ap",
  AS: "as",
  AH: "ah",
  AR: "ar",
  MR: "mr",
  HP: "hp",
  MS: "ms",
  MPen: "mpen",
  Lethality: "lethality",
  CritChance: "crit",
  CritDamage: "critDamage",
  Tenacity: "tenacity",
  Omnivamp: "omnivamp",
  HS: "healShield",
  Random: "random",
  Pristine: "pristine",
};

const TIER_ORDER: readonly AnvilTier[] = ["prismatic", "gold", "silver"];

export function parseStatAnvil(id: string, icon: string): StatAnvil | null {
  const match = /^ARAM_(Gold|Pris)?StatAnvil_(.+)$/.exec(id);
  if (!match?.[2]) return null;
  const tier: AnvilTier = match[1] === "Gold" ? "gold" : match[1] === "Pris" ? "prismatic" : "silver";
  const iconUrl = communityMirrorUrl(`/latest/game/assets/${icon}.png`);
  const hybrid = /^Hybrid([123])$/.exec(match[2]);
  if (hybrid) return { id, tier, stat: "hybrid", variant: Number(hybrid[1]), iconUrl };
  const stat = Object.hasOwn(SUFFIX_STATS, match[2]) ? SUFFIX_STATS[match[2]] : undefined;
  return stat ? { id, tier, stat, iconUrl } : null;
}

export function statAnvilCatalogue(): StatAnvil[] {
  return ANVIL_ROWS.map(([id, icon]) => parseStatAnvil(id, icon)).filter(
    (anvil): anvil is StatAnvil => anvil !== null,
  );
}

export interface AnvilNeeds {
  damageType: string;
  planIsAp: boolean;
  items: readonly string[];
  isTank: boolean;
  isRanged: boolean;
}

const CRIT_ITEMS = ["infinity", "collector", "yun tal", "essence reaver"];

export function preferredAnvilStats({
  damageType,
  planIsAp,
  items,
  isTank,
  isRanged,
}: AnvilNeeds): AnvilStat[] {
  const names = items.map((item) => item.toLowerCase());
  const type = planIsAp ? "AP" : damageType;
  const stats: AnvilStat[] = [];
  if (type === "AD") {
    const crit = names.some((name) => CRIT_ITEMS.some((word) => name.includes(word)));
    stats.push("ad", ...(crit ? (["crit", "critDamage", "as"] as const) : (["as", "lethality"] as const)));
  } else if (type === "AP") stats.push("ap", "ah", "mpen");
  else if (type === "Utility") stats.push("ah", "healShield", "hp");
  else stats.push("ad", "ap", "ah");
  if (isTank) stats.push("hp", "ar", "mr", "tenacity");
  if (!isRanged) stats.push("ms", "omnivamp");
  return [...new Set(stats)];
}

/** The anvils for a champion: picked ones first, then by how well the stat fits the build. */
export function rankAnvils(
  champion: string,
  items: readonly string[],
  planIsAp: boolean,
  picks: ReadonlySet<string>,
  limit = 5,
): StatAnvil[] {
  const info = championInfo(champion);
  const preferred = preferredAnvilStats({
    damageType: info.damageType,
    planIsAp,
    items,
    isTank: (info.riotTags ?? []).includes("Tank"),
    isRanged: !isMelee(champion),
  });
  const position = (anvil: StatAnvil) => {
    const index = preferred.indexOf(anvil.stat);
    return index === -1 ? preferred.length : index;
  };
  return statAnvilCatalogue()
    .sort(
      (a, b) =>
        Number(picks.has(b.id)) - Number(picks.has(a.id)) ||
        position(a) - position(b) ||
        TIER_ORDER.indexOf(a.tier) - TIER_ORDER.indexOf(b.tier) ||
        a.stat.localeCompare(b.stat),
    )
    .filter((anvil) => picks.has(anvil.id) || preferred.includes(anvil.stat))
    .slice(0, limit);
}
