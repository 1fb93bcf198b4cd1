// The draft page: the in-game companion during a match with a live draft, a waiting card during
// a match without one, otherwise the draft room with the champion-select snapshot.
import { lazy } from "react";
import { isFinalBuildPathId } from "../builds/finalBuildPaths";
import { gamePatchLabel } from "../data/gamePatch";
import type { DraftState } from "../draft";
import type { ChampSelectSnapshot } from "../draftReadouts/champSelectSnapshot";
import { useI18n } from "../i18n/I18nContext";
import type { DraftRoomEvidence, DraftRoomStats } from "../draftRoom/useDraftRoomStats";
import type { CompanionPath, LiveGuidance } from "../companion/companionModel";
import { writeFinalBuildPath } from "../sharedRecords/buildChoiceRecords";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { LearnedBuilds } from "../builds/buildLearning";
import { PageIcon } from "../components/icons";
import type { LiveClientState } from "../liveClient/liveClient";
import { PAGE_COMPONENTS } from "./pages";

const InGameCompanionView = lazy(() => import("../ingame/InGameCompanionView"));

export interface DraftPageProps {
  clientState: LiveClientState;
  liveActive: boolean;
  draft: DraftState;
  snapshot: ChampSelectSnapshot;
  /** The player's champion and the build guidance of the running match, for the in-game companion. */
  champion: string;
  paths: readonly CompanionPath[];
  selectedPathId: string | null;
  liveGuidance: LiveGuidance | null;
  /** The frame's service figures for the pick pool. */
  stats?: DraftRoomStats;
  synergyMeta?: SynergyAggregate;
  /** The frame's lobby evidence, which the room's imports wait for. */
  evidence?: DraftRoomEvidence;
  /** Builds the frame learned from the archive for the draft's role, once learned. */
  learnedBuilds?: LearnedBuilds | null;
}

export function DraftPage({
  clientState,
  liveActive,
  draft,
  snapshot,
  stats,
  synergyMeta,
  evidence,
  learnedBuilds,
  ...companion
}: DraftPageProps) {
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
  if (clientState === "in-game") {
    return (
      <InGameCompanionView
        draft={draft}
        champion={companion.champion}
        paths={companion.paths}
        selectedPathId={companion.selectedPathId}
        onSelectPath={(pathId) => {
          if (isFinalBuildPathId(pathId)) writeFinalBuildPath(companion.champion, pathId);
        }}
        liveGuidance={companion.liveGuidance}
      />
    );
  }
  // The draft room chooses the final build path itself, in its final stage.
  return (
    <Slot
      page="draft"
      data={{
        view: "draft-room",
        "draft-mode": draft.mode,
        patch: gamePatchLabel(draft.patchVersion),
        "draft-source": draft.dataSource,
        "player-role": draft.playerRole,
        "snapshot-draft": snapshot.draft ? "live" : "none",
      }}
      liveSnapshot={snapshot}
      draftStats={stats}
      synergyMeta={synergyMeta}
      draftEvidence={evidence}
      learnedBuilds={learnedBuilds}
    />
  );
}
