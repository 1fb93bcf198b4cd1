// Items that win unusually often (personal and community discoveries) and items whose early
// purchase matters (timing insight).
import type { ItemTiming, LearnedBuilds } from "./buildLearner";
import {
  communityChampion,
  type CommunityAggregate,
  type CommunityBucket,
  type ServiceOption,
} from "./communityAggregate";
import type { LearnedOption } from "./learnedBuckets";
import { isLegendaryItem, shrinkRate } from "./learningFeatures";

const TOLERANCE = 1e-9;
type ItemSlot = "firstItem" | "secondItem";
export type RecommendedItems = (champion: string, role: string | null) => readonly number[];

export interface PersonalDiscovery {
  champion: string;
  slot: ItemSlot;
  itemId: number;
  firstItemId: number | null;
  secondItemId: number | null;
  keystone: number | null;
  winRate: number;
  games: number;
  confidence: number;
  role: string | null;
  source: "personal";
}

const bestLegendary = (options: readonly LearnedOption[]) =>
  options.find(
    (option) =>
      isLegendaryItem(option.value) && option.games >= 4 && option.freshWins >= 5 && option.winRate > 0.55,
  ) ?? null;

export function personalDiscoveries(
  learned: LearnedBuilds | null | undefined,
  recommendedItems: RecommendedItems,
): PersonalDiscovery[] {
  const found: PersonalDiscovery[] = [];
  for (const champion of Object.values(learned?.byChampion ?? {})) {
    const roles = new Set<string | null>([champion.role]);
    for (const [role, games] of Object.entries(champion.playedRoles)) if (games >= 20) roles.add(role);
    const recommended = new Set([...roles].flatMap((role) => [...recommendedItems(champion.champion, role)]));
    const first = bestLegendary(champion.firstItems);
    const second = bestLegendary(champion.secondItems);
    const candidates: Array<[ItemSlot, LearnedOption]> = [];
    if (first && !recommended.has(first.value)) candidates.push(["firstItem", first]);
    if (second && !recommended.has(second.value)) candidates.push(["secondItem", second]);
    const [slot, option] = candidates.sort((a, b) => b[1].winRate - a[1].winRate)[0] ?? [];
    if (!slot || !option) continue;
    found.push({
      champion: champion.champion,
      slot,
      itemId: option.value,
      firstItemId: (first ?? champion.firstItems[0])?.value ?? null,
      secondItemId: (second ?? champion.secondItems[0])?.value ?? null,
      keystone: champion.keystones[0]?.value ?? null,
      winRate: option.winRate,
      games: option.games,
      confidence: option.confidence,
      role: champion.role,
      source: "personal",
    });
  }
  return found.sort((a, b) => b.winRate - a.winRate || b.games - a.games || a.itemId - b.itemId);
}

export interface CommunityFigures {
  games: number;
  winRate: number;
  edge: number;
  share: number;
  z: number;
}

export interface CommunityDiscovery extends CommunityFigures {
  champion: string;
  role: string;
  slot: ItemSlot;
  itemId: number;
  firstItemId: number | null;
  secondItemId: number | null;
  keystone: number | null;
  confidence: number;
  source: "community";
}

const SLOT_LISTS: ReadonlyArray<readonly [ItemSlot, "firstItems" | "secondItems"]> = [
  ["firstItem", "firstItems"],
  ["secondItem", "secondItems"],
];
const LIST_MIN_GAMES = 100;

const totals = (list: readonly ServiceOption[]) =>
  list.reduce((sum, option) => ({ games: sum.games + option.games, wins: sum.wins + option.wins }), {
    games: 0,
    wins: 0,
  });

function figures(
  option: ServiceOption,
  list: readonly ServiceOption[],
  minDenominator = 1,
): CommunityFigures | null {
  const total = totals(list);
  if (!(total.games > 0)) return null;
  const base = total.wins / total.games;
  const winRate = shrinkRate(option.wins, option.games, base);
  const edge = winRate - base;
  const spread = Math.sqrt((base * (1 - base)) / Math.max(minDenominator, option.games));
  return {
    games: option.games,
    winRate,
    edge,
    share: option.games / total.games,
    z: spread > 0 ? edge / spread : 0,
  };
}

const mostPlayed = (list: readonly ServiceOption[] | undefined, minGames: number) =>
  [...(list ?? [])].filter((option) => option.games >= minGames).sort((a, b) => b.games - a.games)[0]
    ?.value ?? null;

export function communityDiscoveries(
  community: CommunityAggregate | null | undefined,
  recommendedItems: RecommendedItems,
  {
    minGames = 150,
    minZ = 2.5,
    maxShare = 0.25,
  }: { minGames?: number; minZ?: number; maxShare?: number } = {},
): CommunityDiscovery[] {
  const found: CommunityDiscovery[] = [];
  for (const [champion, entry] of Object.entries(community?.byChampion ?? {})) {
    for (const [role, bucket] of Object.entries(entry?.byRole ?? {})) {
      const recommended = new Set(recommendedItems(champion, role));
      for (const [slot, field] of SLOT_LISTS) {
        const list = bucket[field] ?? [];
        if (totals(list).games < LIST_MIN_GAMES) continue;
        let best: { option: ServiceOption; figures: CommunityFigures } | null = null;
        for (const option of list) {
          if (!isLegendaryItem(option.value) || recommended.has(option.value) || option.games < minGames)
            continue;
          const result = figures(option, list);
          if (!result || !(result.share < maxShare) || !(result.edge > 0)) continue;
          if (!best || result.z > best.figures.z) best = { option, figures: result };
        }
        if (!best || best.figures.z + TOLERANCE < minZ) continue;
        const other = slot === "firstItem" ? bucket.secondItems : bucket.firstItems;
        found.push({
          champion,
          role,
          slot,
          itemId: best.option.value,
          firstItemId: slot === "firstItem" ? best.option.value : mostPlayed(other, minGames),
          secondItemId: slot === "secondItem" ? best.option.value : mostPlayed(other, minGames),
          keystone: mostPlayed(bucket.keystones, minGames),
          confidence: bucket.games / (bucket.games + 200),
          source: "community",
          ...best.figures,
        });
      }
    }
  }
  return found.sort((a, b) => b.z - a.z || b.games - a.games || a.itemId - b.itemId);
}

/** Adds the community's figures to discoveries whose item the community role bucket lists. */
export function annotateWithCommunity<
  T extends { champion: string; role: string | null; slot: ItemSlot; itemId: number },
>(
  discoveries: readonly T[],
  community: CommunityAggregate | null | undefined,
): Array<T & { community?: CommunityFigures }> {
  return discoveries.map((discovery) => {
    const entry = communityChampion(community, discovery.champion);
    const bucket: CommunityBucket | undefined = discovery.role ? entry?.byRole?.[discovery.role] : undefined;
    const list = bucket?.[discovery.slot === "firstItem" ? "firstItems" : "secondItems"] ?? [];
    const option = list.find((entry) => entry.value === discovery.itemId);
    if (!option || totals(list).games < LIST_MIN_GAMES) return { ...discovery };
    const result = figures(option, list, 1);
    return result ? { ...discovery, community: result } : { ...discovery };
  });
}

export function timingInsight(
  learned: LearnedBuilds | null | undefined,
  champion: string,
  minGap = 0.08,
): (ItemTiming & { gap: number }) | null {
  for (const timing of learned?.byChampion?.[champion]?.timings ?? []) {
    if (timing.fastWinRate === null || timing.slowWinRate === null) continue;
    const gap = timing.fastWinRate - timing.slowWinRate;
    if (gap + TOLERANCE >= minGap) return { ...timing, gap };
  }
  return null;
}
