// The chosen champion's population aggregate, followed through the gate the windows share; the
// loadout auto-push waits while it blocks.
import { useEffect, useState } from "react";
import { championInfo } from "../data/champions/catalogue";
import { patchMajorMinor } from "../data/gamePatch";
import { followChampionAggregate, type ChampionAggregateState } from "../personal/championAggregate";
import type { TierRole } from "../stats/RiotDataProvider";

export interface AggregateService {
  getBuildAggregates(championKey: string, patch: string, tierRole: TierRole): Promise<unknown>;
}

export interface ChampionAggregateInputs {
  champion: string;
  role: string | null;
  tierRole: TierRole;
  dataPatch: string;
  mode: string;
  region: string;
  service: AggregateService | null;
}

// Build aggregates exist for Summoner's Rift only.
const AGGREGATE_MODES: ReadonlySet<string> = new Set(["sr"]);

export function useChampionAggregateFeed(inputs: ChampionAggregateInputs): ChampionAggregateState | null {
  const { champion, role, tierRole, dataPatch, mode, region, service } = inputs;
  const [state, setState] = useState<ChampionAggregateState | null>(null);
  useEffect(() => {
    const info = championInfo(champion);
    return followChampionAggregate(
      {
        championRiotId: info.riotId,
        championKey: info.key ?? null,
        role,
        tierRole,
        patch: patchMajorMinor(dataPatch) || null,
        mode,
        region,
        snapshotKey: null,
        applicable: AGGREGATE_MODES.has(mode),
        serviceConfigured: service !== null,
        fetchAggregate: (key, patch, tier) =>
          service ? service.getBuildAggregates(key, patch, tier as TierRole) : Promise.resolve(null),
      },
      setState,
    );
  }, [champion, role, tierRole, dataPatch, mode, region, service]);
  return state;
}
