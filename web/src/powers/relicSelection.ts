// Which champion, mode and build the relic window follows: the live match when it names a
// champion, else the relic context the draft room left.
import { championIdByName } from "../data/champions/catalogue";
import { gameModeProfile } from "../data/gameModes";
import type { AnvilPlan } from "./anvilStrip";
import type { RelicContext } from "./relicContext";
import type { PowersContext } from "./relicLoop";

export interface RelicSelection {
  champion: string;
  mode: string;
  fromLive: boolean;
  plan: AnvilPlan | null;
  statAnvils: boolean;
  augments: boolean;
}

const sameChampion = (a: string, b: string) => (championIdByName(a) ?? a) === (championIdByName(b) ?? b);

export function relicSelection(
  live: PowersContext | null,
  stored: RelicContext | null,
): RelicSelection | null {
  const fromLive = live?.inGame === true && typeof live.champion === "string" && live.champion !== "";
  const champion = fromLive ? live!.champion : (stored?.champion ?? null);
  const mode = fromLive ? (live!.mode ?? stored?.mode ?? null) : (stored?.mode ?? null);
  if (!champion || !mode) return null;
  let plan: AnvilPlan | null = null;
  if (live?.inGame && live.ownItemNames.length > 0) plan = { items: live.ownItemNames, isAp: live.ownIsAp };
  else if (stored && sameChampion(stored.champion, champion))
    plan = { items: stored.planItems, isAp: stored.planIsAp };
  const powers = gameModeProfile(mode)?.powers;
  return {
    champion,
    mode,
    fromLive,
    plan,
    statAnvils: powers?.statAnvil === true,
    augments: powers?.augment === true,
  };
}
