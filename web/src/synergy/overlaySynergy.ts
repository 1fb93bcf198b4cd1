// Community tallies laid over the player's own: per pair the better-evidenced tally wins.
import { laneDuoScaleOf, laneDuosOf, roleScales } from "./synergyMath";
import { emptyRecord, type PairTally, type SynergyAggregate } from "./synergyTypes";

/** Larger weight wins; at equal weight the community wins on equal games, else more games. */
function better<T extends PairTally>(community: T, local: T): T {
  if (community.weight !== local.weight) return community.weight > local.weight ? community : local;
  if (community.games === local.games) return community;
  return community.games > local.games ? community : local;
}

function overlayTallies<T extends PairTally>(
  community: Record<string, T>,
  local: Record<string, T>,
): Record<string, T> {
  const merged = emptyRecord<T>();
  for (const [key, tally] of Object.entries(local))
    merged[key] = { ...tally, source: tally.source ?? "archive" };
  for (const [key, tally] of Object.entries(community)) {
    const own = { ...tally, source: tally.source ?? "community" };
    const held = merged[key];
    merged[key] = held ? better(own, held) : own;
  }
  return merged;
}

export function overlayCommunitySynergy(
  community: SynergyAggregate | null | undefined,
  local: SynergyAggregate | null | undefined,
): SynergyAggregate | null {
  if (!community || !local) return community ?? local ?? null;
  const pairs = overlayTallies(community.pairs, local.pairs);
  const rolePairs = overlayTallies(community.rolePairs, local.rolePairs);
  const championTotals = emptyRecord<SynergyAggregate["championTotals"][string]>();
  Object.assign(championTotals, local.championTotals, community.championTotals);
  const rolePairScales = roleScales(pairs, rolePairs, community.poolWinRate);
  for (const [key, scale] of Object.entries(community.rolePairPopulationScales ?? {})) {
    if (scale) rolePairScales[key] = scale;
    else delete rolePairScales[key];
  }
  const patched = Object.values(rolePairs).find((tally) => tally.sourcePatch);
  return {
    ...community,
    pairs,
    rolePairs,
    laneDuos: laneDuosOf(rolePairs),
    rolePairScales,
    laneDuoScale: laneDuoScaleOf(rolePairScales),
    laneDuoPatch: patched?.sourcePatch ?? local.laneDuoPatch ?? community.laneDuoPatch,
    championTotals,
    poolWinRate: community.poolWinRate,
    matches: Math.max(community.matches, local.matches),
    scannedMatches: Math.max(community.scannedMatches, local.scannedMatches),
  };
}
