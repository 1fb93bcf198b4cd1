// In-game build guidance: each round follows the match's gold and purchases, adapts the plan and
// pushes the remaining order to the native HUD. The client's own item set for the champion, when
// the player made one, wins over the plan.
import { getLiveOverlayData, setNativeHudBuild, type NativeHudBuildStep } from "../api/hud";
import { readClientItemSet } from "../api/leagueClient";
import { adaptBuildPath, type RecommendedPlan } from "../builds/adaptiveBuildPath";
import type { HudBuildSummary } from "../builds/finalBuildPaths";
import type { ThreatContext } from "../builds/enemyThreats";
import { championInfo } from "../data/champions/catalogue";
import { liveChampionId } from "../data/champions/liveChampion";
import {
  allItems,
  isConsumable,
  itemGold,
  itemIdNumberByName,
  itemName,
  itemUpgrades,
} from "../staticData/lookups";

export interface GuidanceInput {
  champion: string;
  build: RecommendedPlan | null;
  pathId: string | null;
  pathLabel: string;
  clientSetLabel: string;
  gameflowPhase: string | null;
  modeKey: string | null;
  enemyContext: ThreatContext;
}

export interface GuidanceRound {
  summary: HudBuildSummary | null;
  /** True when another round should follow after the pause. */
  again: boolean;
}

export const GUIDANCE_PAUSE_MS = 10_000;

function stepsOf(names: readonly string[]): NativeHudBuildStep[] {
  const steps: NativeHudBuildStep[] = [];
  for (const name of names) {
    const id = itemIdNumberByName(name);
    if (id === null || isConsumable(id) || steps.some((step) => step.id === id)) continue;
    steps.push({ id, name });
  }
  return steps;
}

function priceCatalogue(build: RecommendedPlan | null): Record<string, number> {
  const prices: Record<string, number> = {};
  for (const name of [...(build?.buildOrder ?? []), ...(build?.situationalItems ?? [])]) {
    const id = itemIdNumberByName(name);
    const gold = id === null ? null : itemGold(id);
    if (id !== null && gold !== null) prices[String(id)] = gold;
  }
  return prices;
}

const upgrades = () => itemUpgrades().map((upgrade) => ({ id: upgrade.id, into: [...upgrade.into] }));

export async function guidanceRound(input: GuidanceInput): Promise<GuidanceRound> {
  const inMatch = input.gameflowPhase === "InProgress";
  let champion = input.champion;
  let currentGold: number | null = null;
  let order = [...(input.build?.buildOrder ?? [])];
  let adaptation: ReturnType<typeof adaptBuildPath> | null = null;
  if (inMatch) {
    const overlay = await getLiveOverlayData();
    const gold = overlay?.current_gold;
    currentGold = typeof gold === "number" && Number.isFinite(gold) ? Math.max(0, Math.floor(gold)) : null;
    const live = liveChampionId(overlay);
    if (live) champion = live;
    if (input.build && overlay?.in_game) {
      adaptation = adaptBuildPath({
        recommendedPlan: input.build,
        purchasedItems: overlay.own_items ?? [],
        currentGold,
        enemyContext: input.enemyContext,
        catalog: { totalGoldById: priceCatalogue(input.build) },
      });
      if (adaptation.status === "adapted") order = [...adaptation.remainingOrder];
      else adaptation = null;
    }
  }
  const key = Number(championInfo(champion).key);
  const clientSet = await readClientItemSet(key, input.modeKey);
  if (clientSet && !clientSet.ours && clientSet.order.length > 0) {
    const steps: NativeHudBuildStep[] = [];
    for (const id of clientSet.order) {
      const name = itemName(id);
      if (!name || isConsumable(id) || steps.some((step) => step.id === id)) continue;
      steps.push({ id, name });
    }
    await setNativeHudBuild(steps, allItems(), upgrades(), {
      pathLabel: input.clientSetLabel,
      adapted: false,
      source: "client",
    });
    return {
      again: inMatch,
      summary: {
        source: "client",
        pathId: null,
        pathLabel: input.clientSetLabel,
        adapted: false,
        adaptationReason: null,
        currentGold,
        committedOrder: [],
        committedOffPlan: [],
        adaptedOrder: [],
        contextualResponses: [],
        displaced: [],
        remainingOrder: steps.map((step) => step.name),
        nextPurchase: null,
      },
    };
  }
  const same = champion === input.champion && input.build !== null;
  const offPlan = adaptation?.committedOffPlan.length ?? 0;
  const contextual = adaptation?.contextualResponses.length ?? 0;
  const summary: HudBuildSummary | null = same
    ? {
        source: "lumenvault",
        pathId: input.pathId,
        pathLabel: input.pathLabel || null,
        adapted: offPlan > 0 || contextual > 0,
        adaptationReason: offPlan > 0 ? "off-plan-purchase" : contextual > 0 ? "contextual-response" : null,
        currentGold,
        committedOrder: adaptation?.committed.map((item) => item.name) ?? [],
        committedOffPlan: adaptation?.committedOffPlan.map((item) => item.name) ?? [],
        adaptedOrder: adaptation?.adaptedOrder ?? [],
        contextualResponses: adaptation?.contextualResponses ?? [],
        displaced: adaptation?.displaced ?? [],
        remainingOrder: order,
        nextPurchase: adaptation?.nextPurchase
          ? {
              name: adaptation.nextPurchase.item.name,
              totalGold: adaptation.nextPurchase.totalGold,
              affordable: adaptation.nextPurchase.affordable,
              goldNeeded: adaptation.nextPurchase.goldNeeded,
            }
          : null,
      }
    : null;
  await setNativeHudBuild(same ? stepsOf(order) : [], allItems(), upgrades(), {
    pathLabel: input.pathLabel || null,
    adapted: summary?.adapted ?? false,
    source: "lumenvault",
  });
  return { again: inMatch, summary };
}
