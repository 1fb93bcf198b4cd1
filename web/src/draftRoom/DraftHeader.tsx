// The draft room's header: live badge, role, patch, the stage flow, the win meter, the phase
// timer, whose turn it is, the discoveries toggle and the ARAM switch for a mode the client names not.
import { usePhaseSeconds } from "../champSelect/phaseTimer";
import { gamePatchLabel } from "../data/gamePatch";
import { type DraftState, type ChampSelectPhaseState } from "../draft";
import { useTranslate } from "./useTranslate";
import { type DraftStage } from "../draftReadouts/roomState";
import { WinMeter } from "./WinMeter";
import type { DraftSuggestions } from "./useDraftSuggestions";

export const STAGES: readonly DraftStage[] = ["ban", "pick", "final"];

export interface DraftHeaderProps {
  draft: DraftState;
  meta: ChampSelectPhaseState | null;
  locked: string | null;
  stage: DraftStage;
  modePanel: string | null;
  estimate: DraftSuggestions["estimate"];
  banTurn: boolean;
  pickTurn: boolean;
  aram: boolean;
  onAramToggle: (on: boolean) => void;
  discoveriesOpen: boolean;
  onDiscoveriesToggle: () => void;
}

export function DraftHeader({
  draft,
  meta,
  locked,
  stage,
  modePanel,
  estimate,
  banTurn,
  pickTurn,
  aram,
  onAramToggle,
  discoveriesOpen,
  onDiscoveriesToggle,
}: DraftHeaderProps) {
  const t = useTranslate();
  const seconds = usePhaseSeconds();
  const stageIndex = STAGES.indexOf(stage);
  return (
    <header className="draft-header">
      <span className="draft-live-badge">{t("draftRoom.live")}</span>
      {modePanel ? null : <span className="draft-role">{draft.playerRole}</span>}
      {draft.patchVersion ? <span className="muted-text">{gamePatchLabel(draft.patchVersion)}</span> : null}
      {modePanel ? null : (
        <ol className="draft-flow">
          {STAGES.map((name, index) => (
            <li
              key={name}
              className={index === stageIndex ? "is-current" : index < stageIndex ? "is-done" : undefined}
            >
              {t(`draftRoom.stage.${name}`)}
            </li>
          ))}
        </ol>
      )}
      {stage !== "final" && !modePanel ? <WinMeter estimate={estimate} /> : null}
      {seconds !== null ? (
        <span className={`draft-timer${meta?.isMyTurn ? " is-my-turn" : ""}`} data-testid="phase-timer">
          {seconds}
        </span>
      ) : null}
      {modePanel ? null : (
        <>
          {banTurn ? <span className="draft-badge">{t("draftRoom.badge.ban")}</span> : null}
          {pickTurn && !locked ? <span className="draft-badge">{t("draftRoom.badge.pick")}</span> : null}
          {stage === "final" ? <span className="draft-badge">{t("draftRoom.badge.final")}</span> : null}
        </>
      )}
      <button
        type="button"
        className="draft-discoveries-toggle"
        aria-pressed={discoveriesOpen}
        onClick={onDiscoveriesToggle}
      >
        {t("creative.tag")}
      </button>
      {draft.modeKey ? null : (
        <label className="draft-aram-toggle">
          <input type="checkbox" checked={aram} onChange={(event) => onAramToggle(event.target.checked)} />
          {t("aram.mode")}
        </label>
      )}
    </header>
  );
}
