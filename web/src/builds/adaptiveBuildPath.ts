// Re-plans the chosen build path against what the player owns and the enemy team: owned items
// are committed, clashing plan items drop, answers to the enemy move forward, and the next
// purchase is named with its price.
import { loadoutMode } from "../data/gameModes";
import { enemyThreatCounts, situationalItemScore, type ThreatContext } from "./enemyThreats";
import {
  referenceLabel,
  resolveCompletedItem,
  resolvedItemsClash,
  sameResolvedItem,
  type ItemCatalog,
  type ItemReference,
  type RejectReason,
  type ResolvedItem,
} from "./itemResolution";
import { isBootsItem, itemNormalForm } from "./itemRules";

export const INVENTORY_CAP = 6;

export interface RecommendedPlan {
  name?: string;
  buildOrder?: readonly string[];
  coreItems?: readonly string[];
  draftAdaptedItems?: readonly string[];
  situationalItems?: readonly string[];
}

export interface Rejection {
  item: string;
  reason: RejectReason;
  resolvedName?: string;
}

export interface NextPurchase {
  item: ResolvedItem;
  totalGold: number | null;
  affordable: boolean | null;
  goldNeeded: number | null;
}

export interface BuildPathAdaptation {
  status: "adapted" | "blocked";
  blockedReason: "mode-content-unavailable" | null;
  planName: string;
  modeKey: string | null;
  currentGold: number | null;
  committed: ResolvedItem[];
  committedOffPlan: ResolvedItem[];
  satisfied: string[];
  deviated: boolean;
  conflicted: string[];
  contextualResponses: string[];
  remaining: ResolvedItem[];
  remainingOrder: string[];
  adaptedOrder: string[];
  displaced: string[];
  rejected: Rejection[];
  nextPurchase: NextPurchase | null;
}

export interface AdaptInput {
  recommendedPlan?: RecommendedPlan | null;
  purchasedItems?: readonly ItemReference[] | null;
  currentGold?: unknown;
  enemyContext?: ThreatContext | null;
  catalog?: ItemCatalog | null;
}

const names = (items: readonly ResolvedItem[]) => items.map((item) => item.name);
const textList = (value: unknown): string[] =>
  Array.isArray(value)
    ? value.filter((entry): entry is string => typeof entry === "string" && entry !== "")
    : [];
const unique = (list: readonly string[]) =>
  list.filter(
    (name, index) => list.findIndex((other) => itemNormalForm(other) === itemNormalForm(name)) === index,
  );

class Adaptation {
  readonly rejected: Rejection[] = [];
  readonly conflicted: string[] = [];

  constructor(
    private readonly catalog: ItemCatalog,
    private readonly modeKey: string | null,
  ) {}

  resolve(reference: ItemReference, withName: boolean): ResolvedItem | null {
    const { value, reason } = resolveCompletedItem(reference, this.catalog, this.modeKey);
    if (value) return value;
    const label = referenceLabel(reference);
    this.rejected.push({
      item: label,
      reason: reason ?? "unknown-item",
      ...(withName ? { resolvedName: label } : {}),
    });
    return null;
  }

  /** Drops owned or taken repeats silently and clashing items with a record. */
  filter(list: readonly ResolvedItem[], owned: readonly ResolvedItem[]): ResolvedItem[] {
    const taken: ResolvedItem[] = [];
    for (const item of list) {
      const against = [...owned, ...taken];
      if (against.some((other) => sameResolvedItem(other, item))) continue;
      if (against.some((other) => resolvedItemsClash(other, item))) {
        if (!this.conflicted.some((name) => itemNormalForm(name) === itemNormalForm(item.name))) {
          this.conflicted.push(item.name);
        }
        this.rejected.push({ item: item.name, reason: "exclusive-conflict", resolvedName: item.name });
        continue;
      }
      taken.push(item);
    }
    return taken;
  }
}

function commitPurchases(work: Adaptation, purchases: readonly ItemReference[]): ResolvedItem[] {
  const committed: ResolvedItem[] = [];
  for (const reference of purchases) {
    const item = work.resolve(reference, false);
    if (!item) continue;
    const label = referenceLabel(reference) || item.name;
    let reason: RejectReason | null = null;
    if (committed.some((owned) => sameResolvedItem(owned, item))) reason = "duplicate";
    else if (committed.some((owned) => resolvedItemsClash(owned, item))) reason = "exclusive-conflict";
    else if (committed.length >= INVENTORY_CAP) reason = "inventory-cap";
    if (reason) work.rejected.push({ item: label, reason, resolvedName: item.name });
    else committed.push(item);
  }
  return committed;
}

function priorityWeights(
  plan: RecommendedPlan,
  context: ThreatContext | null | undefined,
): Map<string, number> {
  const listed = new Set(
    [
      ...textList(plan.buildOrder),
      ...textList(plan.draftAdaptedItems),
      ...textList(plan.situationalItems),
    ].map(itemNormalForm),
  );
  const kept = textList(context?.priorityItems).filter((name) => listed.has(itemNormalForm(name)));
  return new Map(kept.map((name, index) => [itemNormalForm(name), 1000 - index]));
}

// Plan items without repeats or clashes among themselves: the size the path aims for.
function planSize(plan: readonly ResolvedItem[]): number {
  const kept: ResolvedItem[] = [];
  for (const item of plan) {
    if (kept.some((other) => sameResolvedItem(other, item) || resolvedItemsClash(other, item))) continue;
    kept.push(item);
  }
  return kept.length;
}

export function adaptBuildPath(input: AdaptInput): BuildPathAdaptation {
  const plan: RecommendedPlan = input.recommendedPlan ?? {};
  const context = input.enemyContext ?? null;
  const modeKey = typeof context?.modeKey === "string" && context.modeKey !== "" ? context.modeKey : null;
  const gold =
    typeof input.currentGold === "number" && Number.isFinite(input.currentGold) && input.currentGold >= 0
      ? Math.floor(input.currentGold)
      : null;
  const catalog = input.catalog ?? {};
  const work = new Adaptation(catalog, modeKey);
  const committed = commitPurchases(work, Array.isArray(input.purchasedItems) ? input.purchasedItems : []);
  const buildOrder = textList(plan.buildOrder);
  const planItems = buildOrder
    .map((name) => work.resolve(name, true))
    .filter((item): item is ResolvedItem => item !== null);
  const planNames = new Set(buildOrder.map(itemNormalForm));
  const committedOffPlan = committed.filter((item) => !planNames.has(itemNormalForm(item.name)));
  const satisfied = unique(
    planItems
      .filter((item) => committed.some((owned) => sameResolvedItem(owned, item)))
      .map((item) => item.name),
  );
  const base = {
    planName: typeof plan.name === "string" ? plan.name : "",
    modeKey,
    currentGold: gold,
    committed,
    committedOffPlan,
    satisfied,
    deviated: committedOffPlan.length > 0,
  };
  if (modeKey && loadoutMode(modeKey)?.contentReady === false) {
    return {
      ...base,
      status: "blocked",
      blockedReason: "mode-content-unavailable",
      conflicted: [],
      contextualResponses: [],
      remaining: [],
      remainingOrder: [],
      adaptedOrder: names(committed),
      displaced: unique(buildOrder),
      rejected: work.rejected,
      nextPurchase: null,
    };
  }
  const remainingPlan = work.filter(planItems, committed);
  const priorities = priorityWeights(plan, context);
  const counts = enemyThreatCounts(context);
  const situationalList = textList(plan.situationalItems);
  const situational = work
    .filter(
      situationalList
        .map((name) => work.resolve(name, true))
        .filter((item): item is ResolvedItem => item !== null),
      committed,
    )
    .map((item, order) => {
      const price = catalog.totalGoldById?.[String(item.id)];
      return {
        item,
        order,
        score: (priorities.get(itemNormalForm(item.name)) ?? 0) + situationalItemScore(item.name, counts),
        price: typeof price === "number" && Number.isFinite(price) ? price : null,
      };
    });
  const affordable = (price: number | null) => gold !== null && price !== null && price <= gold;
  const chosen = situational
    .filter((entry) => entry.score > 0)
    .sort(
      (a, b) =>
        b.score - a.score ||
        (gold !== null ? Number(affordable(b.price)) - Number(affordable(a.price)) : 0) ||
        a.order - b.order,
    );
  const chosenItems = chosen.map((entry) => entry.item);
  const isChosen = (item: ResolvedItem) => chosenItems.some((other) => sameResolvedItem(other, item));
  const core = new Set(
    [
      ...(textList(plan.coreItems).length > 0
        ? textList(plan.coreItems)
        : buildOrder.filter((name) => !isBootsItem(name)).slice(0, 3)),
      ...textList(plan.draftAdaptedItems),
    ].map(itemNormalForm),
  );
  const planRest = remainingPlan.filter((item) => !isChosen(item));
  let cut = -1;
  planRest.forEach((item, index) => {
    if (item.kind === "boots" || core.has(itemNormalForm(item.name))) cut = index;
  });
  const notChosen = situational.filter((entry) => entry.score <= 0).map((entry) => entry.item);
  const candidates = work.filter(
    [...planRest.slice(0, cut + 1), ...chosenItems, ...planRest.slice(cut + 1), ...notChosen],
    committed,
  );
  const target = Math.min(INVENTORY_CAP, Math.max(planSize(planItems), committed.length));
  const free = Math.max(0, target - committed.length);
  const remaining = candidates.slice(0, free);
  const next = remaining[0] ?? null;
  const nextPrice = next ? catalog.totalGoldById?.[String(next.id)] : undefined;
  const price = typeof nextPrice === "number" && Number.isFinite(nextPrice) ? nextPrice : null;
  return {
    ...base,
    status: "adapted",
    blockedReason: null,
    conflicted: work.conflicted,
    contextualResponses: names(remaining.filter(isChosen)),
    remaining,
    remainingOrder: names(remaining),
    adaptedOrder: [...names(committed), ...names(remaining)],
    displaced: unique(names(candidates.slice(free))),
    rejected: work.rejected,
    nextPurchase: next
      ? {
          item: next,
          totalGold: price,
          affordable: gold === null || price === null ? null : gold >= price,
          goldNeeded: gold === null || price === null ? null : Math.max(0, price - gold),
        }
      : null,
  };
}
