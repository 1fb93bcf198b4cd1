// The service's tier list for the player's role and patch, behind the pick deck's meta rows; asked
// only with a configured service, a role and a patch, and dropped when any of them changes.
import { useEffect, useState } from "react";
import { patchMajorMinor } from "../data/gamePatch";
import type { Lane } from "../draft";
import { tierRoleOf } from "../feeds/statsFeeds";
import { parseTierList, type TierListRow } from "../tierLists/metaTierList";
import type { TierRole } from "../stats/RiotDataProvider";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";

export interface TierListSource {
  getTierList(role: TierRole, patch: string): Promise<unknown>;
}

const configured: TierListSource | null = statsServiceConfigured ? maker_api : null;

export function useDraftTierList(
  role: Lane | null,
  patchVersion: string,
  region: string,
  service: TierListSource | null = configured,
): readonly TierListRow[] | null {
  const patch = patchMajorMinor(patchVersion);
  const tierRole = tierRoleOf(role);
  const key = service && role && patch ? `${tierRole}|${patch}|${region}` : null;
  const [held, setHeld] = useState<{ key: string; rows: TierListRow[] } | null>(null);
  useEffect(() => {
    if (!service || key === null) return;
    let cancelled = false;
    service.getTierList(tierRole, patch).then(
      (answer) => {
        if (!cancelled) setHeld({ key, rows: parseTierList(answer, patch)?.rows ?? [] });
      },
      (error: unknown) => console.warn("[DraftRoom] tier list unavailable:", error),
    );
    return () => {
      cancelled = true;
    };
  }, [service, key, tierRole, patch]);
  return held !== null && held.key === key ? held.rows : null;
}
