// The champion-select room: follows the client's draft in three stages, ranks picks and bans,
// hovers and bans in the client and imports the final loadout. In the main window it shows the
// frame's snapshot; alone in the draft window it polls champion select itself.
import { useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { LearnedBuilds } from "../builds/buildLearning";
import { useI18n } from "../i18n/I18nContext";
import { DiscoveriesPanel } from "./DiscoveriesPanel";
import { FinalLayout } from "./FinalLayout";
import { ModePanel } from "./ModePanel";
import type { ChampSelectSnapshot } from "../draftReadouts/champSelectSnapshot";
import { type DraftRoomEvidence, type DraftRoomStats } from "./useDraftRoomStats";
import { dataAttributes } from "../components/dataAttributes";
import "./draftRoom.css";
import { BanStageView } from "./BanStageView";
import { DraftHeader } from "./DraftHeader";
import { DraftLoadoutPanel } from "./DraftLoadoutPanel";
import { DraftWaiting } from "./DraftWaiting";
import { PickStageView } from "./PickStageView";
import { useDraftInputs } from "./useDraftInputs";
import { useDraftLoadout } from "./useDraftLoadout";
import { useDraftReports } from "./useDraftReports";
import { useDraftSelection } from "./useDraftSelection";
import { useDraftSuggestions } from "./useDraftSuggestions";
import { useKeptAnvil } from "./useKeptAnvil";
import { GamePlanPanel } from "./gamePlan/GamePlanPanel";
import { useGamePlan } from "./gamePlan/useGamePlan";
import { useLoadoutImport } from "./useLoadoutImport";

const ARAM_PANELS: ReadonlySet<string> = new Set(["aram", "mayhem", "mayhemClassic"]);

export interface DraftRoomViewProps {
  embedded?: boolean;
  liveSnapshot?: ChampSelectSnapshot;
  /** The archive's match records the frame holds; without them the view reads the archive itself. */
  records?: readonly MatchRecord[];
  /** Attributes that tell tests what the frame handed the page. */
  data?: Readonly<Record<string, string>>;
  /** The frame's statistics service figures; without them the room asks the service itself. */
  stats?: DraftRoomStats;
  /** The frame's synergy meta; alone the view builds its own from the archive and the shared snapshot. */
  synergyMeta?: SynergyAggregate | null;
  /** The frame's lobby evidence; alone the view follows the lobby's evidence itself. */
  evidence?: DraftRoomEvidence;
  /** Builds the frame learned from the archive for the draft's role; alone the view learns its own. */
  learnedBuilds?: LearnedBuilds | null;
}

export function DraftRoomView({
  embedded = false,
  liveSnapshot,
  records: frameRecords,
  data,
  stats,
  synergyMeta,
  evidence: frameEvidence,
  learnedBuilds: frameLearned,
}: DraftRoomViewProps) {
  const { locale } = useI18n();
  const inputs = useDraftInputs({ liveSnapshot, frameRecords, stats, synergyMeta, frameEvidence });
  const selection = useDraftSelection(inputs);
  const suggestions = useDraftSuggestions(inputs, selection);
  const loadout = useDraftLoadout(inputs, selection, frameLearned);
  const loadoutImport = useLoadoutImport(inputs, selection, loadout);
  const { anvilPlan, keptAnvil } = useKeptAnvil(
    inputs.draft,
    inputs.modeKey,
    selection.selected,
    loadout.option,
  );
  useDraftReports(inputs, selection, suggestions, loadout, loadoutImport);
  const [discoveriesOpen, setDiscoveriesOpen] = useState(false);

  const { draft, meta, locked, modePanel, modeKey } = inputs;
  const { selected, stage, pool } = selection;
  // The game plan shows once the picks are in, and in the ARAM modes beside the bench decision.
  const planShown = modePanel ? ARAM_PANELS.has(modePanel) : stage === "final";
  const gamePlan = useGamePlan(inputs, selected, loadout.chosenPath, planShown);
  const planPanel = gamePlan ? <GamePlanPanel plan={gamePlan} /> : null;
  const Root = embedded ? "section" : "main";
  const rootProps = {
    ...dataAttributes(data),
    "data-page": "draft",
    className: `draft-room${embedded ? " is-embedded" : ""}`,
    "data-testid": "draft-room",
    "data-stage": draft ? stage : "waiting",
    "data-mode-panel": modePanel ?? "",
    "data-selected": selected ?? "",
    "data-recommended": pool[0]?.adc ?? "",
    "data-build-sets": loadout.filledSets,
    "data-game-plan": gamePlan?.report.pickDecision.action ?? "",
  };

  if (!draft) {
    return (
      <Root {...rootProps}>
        <DraftWaiting embedded={embedded} keptAnvil={keptAnvil} />
      </Root>
    );
  }

  const loadoutPanel = (
    <DraftLoadoutPanel
      inputs={inputs}
      selection={selection}
      loadout={loadout}
      loadoutImport={loadoutImport}
      seatRows={suggestions.seatRows}
    />
  );
  return (
    <Root {...rootProps}>
      <DraftHeader
        draft={draft}
        meta={meta}
        locked={locked}
        stage={stage}
        modePanel={modePanel}
        estimate={suggestions.estimate}
        banTurn={selection.banTurn}
        pickTurn={selection.pickTurn}
        aram={inputs.aram}
        onAramToggle={inputs.setAramToggle}
        discoveriesOpen={discoveriesOpen}
        onDiscoveriesToggle={() => setDiscoveriesOpen((open) => !open)}
      />
      {discoveriesOpen ? (
        <DiscoveriesPanel
          records={inputs.records}
          patchVersion={draft.patchVersion}
          gameMode={inputs.poolMode}
          communityMeta={inputs.evidence.communityMeta}
        />
      ) : null}
      <div className="draft-body" key={`${stage}:${modePanel ?? ""}`}>
        {modePanel ? (
          <ModePanel
            panel={modePanel}
            modeKey={modeKey}
            draft={draft}
            selected={selected}
            locked={locked}
            personal={inputs.archiveFigures.inMode}
            onPin={selection.setPinned}
            loadout={loadoutPanel}
            anvilPlan={anvilPlan}
            gamePlan={planPanel}
          />
        ) : stage === "final" && selected ? (
          <FinalLayout
            draft={draft}
            meta={meta}
            locked={locked}
            selected={selected}
            estimate={suggestions.estimate}
            laneEnemy={selection.laneEnemy}
            firstRecall={loadout.chosenPath?.option?.build?.firstRecallTarget ?? null}
            language={locale === "tr" ? "tr" : "en"}
            loadout={loadoutPanel}
            gamePlan={planPanel}
          />
        ) : stage === "ban" ? (
          <BanStageView inputs={inputs} selection={selection} suggestions={suggestions.banSuggestions} />
        ) : (
          <PickStageView
            inputs={inputs}
            selection={selection}
            suggestions={suggestions}
            loadoutTags={loadout.chosenPath?.option?.tags ?? []}
          />
        )}
      </div>
    </Root>
  );
}

export default DraftRoomView;
