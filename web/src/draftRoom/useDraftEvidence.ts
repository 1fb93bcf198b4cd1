// The lobby's evidence as the draft room sees it: the frame's in the main window, followed by the
// window itself otherwise, so imports and the auto-push wait until the lobby's advice stops moving.
import { useMemo } from "react";
import type { StatRow } from "../buildSets/statsMerge";
import { dataPatchKey } from "../data/gamePatch";
import { defaultDemoDraft, type DraftState } from "../draft";
import { useEvidenceFeed } from "../frame/feeds/evidenceFeeds";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import type { DraftRoomEvidence } from "./useDraftRoomStats";

const NO_ROWS: readonly StatRow[] = [];

export function useDraftEvidence(
  given: DraftRoomEvidence | undefined,
  draft: DraftState | null,
  gameMode: string,
  lobbySessionId: string | null,
  liveStats: readonly StatRow[] | null,
): DraftRoomEvidence {
  const idle = useMemo(() => defaultDemoDraft(), []);
  const own = useEvidenceFeed({
    client: !given && draft && statsServiceConfigured ? maker_api : null,
    patchKey: dataPatchKey(draft?.patchVersion ?? ""),
    gameMode,
    draft: draft ?? idle,
    liveStats: liveStats ?? NO_ROWS,
    sessionId: given || !draft ? null : lobbySessionId,
  });
  const { settled, communityMeta } = own;
  return useMemo(() => given ?? { settled, communityMeta }, [given, settled, communityMeta]);
}
