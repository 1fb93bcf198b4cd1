// The final-stage loadout: build paths to choose from, the chosen option's rune page, skills,
// spells and items, a custom item order, the import checklist and the import buttons.
import type { ReactNode } from "react";
import { CommunityTrend } from "./CommunityTrend";
import type { CommunityBuild } from "../../loadout/communityTrend";
import type { RunePagePayload } from "../../api/imports";
import { chooseFinalBuildPath } from "../../builds/finalBuildPaths";
import type { PanelOption, PanelPath } from "../../draftReadouts/panelPaths";
import { useTranslate } from "../useTranslate";
import { splitBuildSections } from "../../loadout/itemSetPayload";
import { noteSourceKey } from "../../loadout/pathLabels";
import { runeEditKey, runesRow } from "../../loadout/runeState";
import { CustomSlots, type CustomPoolRow } from "./CustomSlots";
import { ImportChecklist } from "./ImportChecklist";
import { LoadoutItems } from "./LoadoutItems";
import { LoadoutPaths } from "./LoadoutPaths";
import { LoadoutRunes } from "./LoadoutRunes";
import { LoadoutSpells } from "./LoadoutSpells";
import { SkillGrid } from "./SkillGrid";
import { useRunePageEdits } from "./useRunePageEdits";

export interface LoadoutPanelProps {
  paths: readonly PanelPath[];
  champion: string | null;
  isDraftComplete: boolean;
  selectedPathId: string | null;
  onSelectPath(pathId: string): void;
  onImport?: ((option: PanelOption, editedPage: RunePagePayload | null) => void) | null;
  importDisabled: boolean;
  importBusy: boolean;
  importStatus: string;
  importChecklist: { runes: boolean; items: boolean; spells: boolean };
  runeWrittenSig: string | null;
  importStale: boolean;
  railExtra?: ReactNode;
  seatRole: string | null;
  customPool?: readonly CustomPoolRow[];
  /** The community's build lists for the champion, for the trend. */
  communityBuild?: CommunityBuild | null;
}

export function LoadoutPanel(props: LoadoutPanelProps) {
  const t = useTranslate();
  const { champion } = props;
  const chosen = chooseFinalBuildPath(props.paths, props.selectedPathId);
  const option = chosen?.option ?? null;
  const key = option && chosen ? runeEditKey(champion, option.id, chosen.pathId) : null;
  const edits = useRunePageEdits(key);
  if (!props.isDraftComplete || !chosen || !option || !key) return null;

  const { editedPage } = edits;
  const runes = runesRow(props.importChecklist.runes, props.runeWrittenSig, editedPage, props.importStale);
  const disabled = props.importDisabled || props.importBusy || !props.onImport;
  const runImport = (target: PanelOption = option) => props.onImport?.(target, editedPage);
  const sections = option.build ? splitBuildSections(option.build) : null;

  return (
    <section className="draft-loadout" data-testid="loadout-panel" data-path-id={chosen.pathId}>
      <LoadoutPaths paths={props.paths} chosen={chosen} onSelectPath={props.onSelectPath} />

      <ImportChecklist
        runes={runes.done}
        items={props.importChecklist.items}
        spells={props.importChecklist.spells}
        stale={props.importStale}
        runeEdited={runes.editedNote}
      />

      <LoadoutRunes
        champion={champion}
        option={option}
        edits={edits}
        done={runes.done}
        disabled={disabled}
        onImport={() => runImport()}
      />

      <SkillGrid order={option.skillOrder} />

      <LoadoutSpells
        summoners={option.summoners ?? []}
        done={props.importChecklist.spells}
        disabled={disabled}
        onImport={() => runImport()}
      />

      {chosen.pathId === "custom" ? (
        <CustomSlots
          champion={champion}
          role={props.seatRole}
          option={option}
          pool={props.customPool ?? []}
          onImport={props.onImport ? (target) => runImport(target) : null}
          importDisabled={disabled}
        />
      ) : sections ? (
        <LoadoutItems
          option={option}
          sections={sections}
          done={props.importChecklist.items}
          disabled={disabled}
          onImport={() => runImport()}
        />
      ) : null}

      {props.importStatus ? (
        <p className="draft-import-status" role="status" data-testid="import-status">
          {props.importStatus}
        </p>
      ) : null}
      {(option.personalNotes ?? []).map((note, index) => {
        const source = noteSourceKey(note.source);
        return (
          <p key={index} className="draft-personal-note muted-text">
            {note.text}
            {source ? ` · ${t(source)}` : ""}
          </p>
        );
      })}
      <CommunityTrend build={props.communityBuild ?? null} />
      {props.railExtra}
    </section>
  );
}
