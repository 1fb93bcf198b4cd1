// The archive's counters for the player's account, read on open and again on request.
import { useCallback, useEffect, useState } from "react";
import type { ArchiveInfo } from "../archive/matchStore";
import type { ArchiveActions } from "./useArchiveCommands";

export function useArchiveStats(puuid: string | null, actions: ArchiveActions) {
  const [stats, setStats] = useState<ArchiveInfo | null>(null);

  const readStats = useCallback(async () => {
    if (!puuid) return null;
    try {
      const info = await actions.stats(puuid);
      setStats(info);
      return info;
    } catch {
      setStats(null);
      return null;
    }
  }, [puuid, actions]);

  useEffect(() => {
    if (!puuid) return;
    let mounted = true;
    actions.stats(puuid).then(
      (info) => mounted && setStats(info),
      () => mounted && setStats(null),
    );
    return () => {
      mounted = false;
    };
  }, [puuid, actions]);

  // Without an own account id the archive shows as empty.
  return { shown: puuid ? stats : null, readStats };
}
