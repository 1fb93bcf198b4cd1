// The player's account id from the League client, asked again whenever the client's state moves.
import { useEffect, useState } from "react";
import { getCurrentSummoner } from "../api/leagueClient";
import type { LiveClientState } from "../liveClient/liveClient";

export function useOwnPuuid(desktop: boolean, clientState: LiveClientState): string | null {
  const [puuid, setPuuid] = useState<string | null>(null);
  const reachable = desktop && clientState !== "client-closed" && clientState !== "browser-preview";
  useEffect(() => {
    if (!reachable) return;
    let live = true;
    getCurrentSummoner()
      .then((summoner) => {
        const id = typeof summoner?.puuid === "string" ? summoner.puuid.trim() : "";
        if (live && id !== "") setPuuid(id);
      })
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, [reachable, clientState]);
  // The last known player stays while the client is away: the archive is still theirs.
  return puuid;
}
