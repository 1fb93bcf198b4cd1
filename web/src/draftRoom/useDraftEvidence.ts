// The lobby's evidence as the draft room sees it: the frame's in the main window, followed by the
// window itself otherwise, so imports and the auto-push wait until the lobby's advice stops moving.
import { useMemo } from "react";
import type { MatchupTable } from "../evidence/matchupTable";
import type { StatRow } from "../evidence/statsMerge";
import { dataPatchKey } from "../data/gamePatch";
import { defaultDemoDraft, type DraftState } from "../draft";
import { useEvidenceFeed } from "../feeds/evidenceFeeds";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { DraftRoomEvidence } from "./useDraftRoomStats";

export interface DraftEvidence extends DraftRoomEvidence {
  /** The community's global synergy tallies the window follows itself; null in the main window. */
  globalSynergy: SynergyAggregate | null;
  /** The community's validated matchup slices the window follows itself; null in the main window. */
  matchupMeta: MatchupTable | null;
}

const NO_ROWS: readonly StatRow[] = [];

export function useDraftEvidence(
  given: DraftRoomEvidence | undefined,
  draft: DraftState | null,
  gameMode: string,
  lobbySessionId: string | null,
  liveStats: readonly StatRow[] | null,
): DraftEvidence {
  const idle = useMemo(() => defaultDemoDraft(), []);
  const own = useEvidenceFeed({
    client: !given && draft && statsServiceConfigured ? maker_api : null,
    patchKey: dataPatchKey(draft?.patchVersion ?? ""),
    gameMode,
    draft: draft ?? idle,
    liveStats: liveStats ?? NO_ROWS,
    sessionId: given || !draft ? null : lobbySessionId,
  });
  const { settled, communityMeta, globalSynergy, matchupMeta } = own;
  return useMemo(
    () =>
      given
        ? { ...given, globalSynergy: null, matchupMeta: null }
        : { settled, communityMeta, globalSynergy, matchupMeta },
    [given, settled, communityMeta, globalSynergy, matchupMeta],
  );
}
