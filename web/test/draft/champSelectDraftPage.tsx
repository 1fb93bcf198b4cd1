// The main window's draft page during champion select, fed a client session as the frame's
// snapshot, the way the frame renders it.
import { Suspense } from "react";
import { champSelectPhaseState, draftFromSession } from "../../src/draft";
import { DraftPage, type DraftPageProps } from "../../src/frame/DraftPage";

type FrameInputs = Partial<Pick<DraftPageProps, "stats" | "synergyMeta" | "evidence" | "learnedBuilds">>;

export function champSelectDraftPage(
  raw: unknown,
  { lobby, queueId = 420, lockedId = null }: { lobby: string; queueId?: number; lockedId?: string | null },
) {
  const draft = draftFromSession(raw, "16.16.1", { queueId })!;
  const snapshot = { draft, meta: champSelectPhaseState(raw), lockedId, lobbySessionId: lobby };
  const page = (inputs: FrameInputs = {}) => (
    <Suspense fallback={null}>
      <DraftPage
        clientState="champ-select"
        liveActive
        draft={draft}
        snapshot={snapshot}
        champion="jinx"
        paths={[]}
        selectedPathId={null}
        liveGuidance={null}
        {...inputs}
      />
    </Suspense>
  );
  return { draft, page };
}
