// The stat anvils in the order the strip shows them for a champion's build: the best group of
// six (picked or fitting the build) and the rest.
import { isMelee } from "../builds/championRange.generated";
import { championInfo } from "../data/champions/catalogue";
import { preferredAnvilStats, statAnvilCatalogue, type AnvilTier, type StatAnvil } from "./statAnvils";

export interface AnvilPlan {
  items: readonly string[];
  isAp: boolean;
}

export interface AnvilGroups {
  best: StatAnvil[];
  rest: StatAnvil[];
}

const TIER_ORDER: readonly AnvilTier[] = ["prismatic", "gold", "silver"];
const BEST_GROUP_SIZE = 6;

export function anvilPriority(championId: string, plan: AnvilPlan | null) {
  const info = championInfo(championId);
  return preferredAnvilStats({
    damageType: info.damageType,
    planIsAp: plan?.isAp ?? false,
    items: plan?.items ?? [],
    isTank: (info.riotTags ?? []).includes("Tank") || info.tags.includes("tanks"),
    isRanged: !isMelee(championId),
  });
}

export function anvilGroups(
  championId: string,
  plan: AnvilPlan | null,
  picks: ReadonlySet<string>,
  locale = "en",
): AnvilGroups {
  const priority = anvilPriority(championId, plan);
  const position = (anvil: StatAnvil) => {
    const index = priority.indexOf(anvil.stat);
    return index === -1 ? priority.length : index;
  };
  const ordered = statAnvilCatalogue().sort(
    (a, b) =>
      Number(picks.has(b.id)) - Number(picks.has(a.id)) ||
      position(a) - position(b) ||
      TIER_ORDER.indexOf(a.tier) - TIER_ORDER.indexOf(b.tier) ||
      a.stat.localeCompare(b.stat, locale),
  );
  const best = ordered
    .filter((anvil) => picks.has(anvil.id) || priority.includes(anvil.stat))
    .slice(0, BEST_GROUP_SIZE);
  const inBest = new Set(best);
  return { best, rest: ordered.filter((anvil) => !inBest.has(anvil)) };
}
