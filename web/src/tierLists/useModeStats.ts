// The community statistics of a mode, asked once per opening of a ladder page.
import { useEffect, useState } from "react";
import { patchMajorMinor } from "../data/gamePatch";
import { loadStaticData } from "../staticData/loader";
import { fetchModeStats, type CommunityMetaFetcher, type ModeStats } from "./modeTierStats";

export function useModeStats(
  fetcher: CommunityMetaFetcher | null,
  mode: "aram" | "arena",
  loadVersion: () => Promise<string> = loadStaticData,
): ModeStats | null {
  const [stats, setStats] = useState<ModeStats | null>(null);
  useEffect(() => {
    let open = true;
    if (!fetcher) return;
    void (async () => {
      try {
        const patch = patchMajorMinor(await loadVersion());
        const value = await fetchModeStats(fetcher, mode, patch === "" ? null : patch);
        if (open) setStats(value);
      } catch {
        // Without community statistics the page runs on the player's own matches.
      }
    })();
    return () => {
      open = false;
    };
  }, [fetcher, mode, loadVersion]);
  return stats;
}
