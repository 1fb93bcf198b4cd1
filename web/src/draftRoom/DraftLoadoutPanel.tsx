// The loadout panel of the final stage and the mode panels: the chosen path, the import and its
// checklist, the custom path's pool and, in the final stage, the seat synergy beside it.
import { writeFinalBuildPath } from "../sharedRecords/buildChoiceRecords";
import { isFinalBuildPathId } from "../builds/finalBuildPaths";
import { LoadoutPanel } from "./loadout/LoadoutPanel";
import { SeatSynergyList } from "./PickDeck";
import type { DraftInputs } from "./useDraftInputs";
import type { DraftLoadout } from "./useDraftLoadout";
import type { DraftSelection } from "./useDraftSelection";
import type { DraftSuggestions } from "./useDraftSuggestions";
import type { LoadoutImport } from "./useLoadoutImport";

// The final stage writes the seat synergy games in Turkish digits whatever the language.
const TURKISH_NUMBERS = new Intl.NumberFormat("tr-TR");

export interface DraftLoadoutPanelProps {
  inputs: DraftInputs;
  selection: DraftSelection;
  loadout: DraftLoadout;
  loadoutImport: LoadoutImport;
  seatRows: DraftSuggestions["seatRows"];
}

export function DraftLoadoutPanel({
  inputs,
  selection,
  loadout,
  loadoutImport,
  seatRows,
}: DraftLoadoutPanelProps) {
  const { draft, aram, modeKey } = inputs;
  const { selected, stage } = selection;
  const { importAllowed, onImport, checklist } = loadoutImport;
  if (!draft) return null;
  return (
    <LoadoutPanel
      paths={loadout.paths}
      champion={selected}
      isDraftComplete={loadoutImport.finalReady || aram || modeKey === "arena" || modeKey === "brawl"}
      selectedPathId={loadout.chosenPath?.pathId ?? null}
      onSelectPath={(pathId) => {
        if (selected && isFinalBuildPathId(pathId)) writeFinalBuildPath(selected, pathId);
        loadoutImport.clearStatus();
      }}
      onImport={importAllowed ? (option, page) => void onImport(option, page) : null}
      importDisabled={!importAllowed}
      importBusy={loadoutImport.importBusy}
      importStatus={loadoutImport.importStatus}
      importChecklist={checklist.checklist}
      runeWrittenSig={checklist.runeWrittenSig ?? null}
      importStale={checklist.stale}
      seatRole={draft.playerRole}
      customPool={loadout.customPool}
      communityBuild={loadout.communityBuild}
      railExtra={stage === "final" ? <SeatSynergyList rows={seatRows} format={TURKISH_NUMBERS} /> : null}
    />
  );
}
