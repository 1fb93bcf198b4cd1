// The draft page: the in-game companion during a match with a live draft, a waiting card during
// a match without one, otherwise the draft room with the champion-select snapshot.
import { lazy } from "react";
import { gamePatchLabel } from "../data/gamePatch";
import type { ChampSelectPhaseState, DraftState } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { PageIcon } from "./icons";
import type { LiveClientState } from "./liveClient";
import { PAGE_COMPONENTS } from "./pages";

const FinalBuildPathPicker = lazy(() => import("../builds/FinalBuildPathPicker"));

export interface DraftRoomSnapshot {
  draft: DraftState | null;
  meta: ChampSelectPhaseState | null;
  lockedId: string | null;
  lobbySessionId: string | null;
}

export interface DraftPageProps {
  clientState: LiveClientState;
  liveActive: boolean;
  draft: DraftState;
  snapshot: DraftRoomSnapshot;
}

export function DraftPage({ clientState, liveActive, draft, snapshot }: DraftPageProps) {
  const { t } = useI18n();
  const Slot = PAGE_COMPONENTS.draft;
  if (clientState === "in-game" && !liveActive) {
    return (
      <div className="draftwin draftwin-waiting is-embedded">
        <div className="draftwin-wait-card">
          <PageIcon page="draft" size={28} />
          <h2>{t("draftTab.inGameMissingTitle")}</h2>
          <p>{t("draftTab.inGameMissingBody")}</p>
        </div>
      </div>
    );
  }
  const view = clientState === "in-game" ? "in-game-companion" : "draft-room";
  return (
    <>
      <Slot
        page="draft"
        data={{
          view,
          "draft-mode": draft.mode,
          patch: gamePatchLabel(draft.patchVersion),
          "draft-source": draft.dataSource,
          "player-role": draft.playerRole,
          "snapshot-draft": snapshot.draft ? "live" : "none",
        }}
      />
      {view === "draft-room" ? (
        <FinalBuildPathPicker draft={draft} lockedChampion={snapshot.lockedId} />
      ) : null}
    </>
  );
}
