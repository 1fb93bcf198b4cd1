// The loadout's rune page: the chosen option's keystone and trees, its import, the tree view whose
// picks edit the page, and the editor dialog.
import type { RunePagePayload } from "../../api/imports";
import type { PanelOption } from "../../draftReadouts/panelPaths";
import { useTranslate } from "../useTranslate";
import { runePageFor } from "../../loadout/itemSetPayload";
import { applyRuneEdit, editStateFromPage, pageFromEditState } from "../../runes/runeEdit";
import { RuneTreeView } from "../../components/RuneTreeView";
import { currentRuneTrees } from "../../runes/runeTrees";
import { ImportButton } from "./ImportButton";
import { RuneEditorDialog } from "./RuneEditorDialog";
import type { useRunePageEdits } from "./useRunePageEdits";

interface LoadoutRunesProps {
  champion: string | null;
  option: PanelOption;
  edits: ReturnType<typeof useRunePageEdits>;
  done: boolean;
  disabled: boolean;
  onImport(): void;
}

export function LoadoutRunes({ champion, option, edits, done, disabled, onImport }: LoadoutRunesProps) {
  const t = useTranslate();
  const { editedPage } = edits;
  const basePage = champion
    ? runePageFor(champion, option.rune)
    : option.rune
      ? { ...runePageFor("", option.rune)!, name: "Lumenvault" }
      : null;
  const shownPage: RunePagePayload | null = editedPage ?? basePage;
  const applyPick = (action: Parameters<typeof applyRuneEdit>[1]) => {
    const trees = currentRuneTrees();
    const state = trees && shownPage ? editStateFromPage(trees, shownPage) : null;
    if (!state || !shownPage) return;
    const next = pageFromEditState(
      applyRuneEdit(
        state,
        action,
        trees?.map((tree) => tree.id),
      ),
      shownPage.name,
    );
    if (next) edits.edit(next);
  };
  return (
    <div className="draft-loadout-runes" data-testid="loadout-runes">
      <header>
        <strong>{option.rune?.keystone ?? ""}</strong>
        <span className="muted-text">
          {[option.rune?.primaryTree, option.rune?.secondaryTree].filter(Boolean).join(" · ")}
        </span>
        {editedPage ? <span className="draft-edited-mark">{t("loadout.edited")}</span> : null}
        <ImportButton
          done={done}
          disabled={disabled}
          onClick={onImport}
          label={t("loadout.importRunes")}
          doneLabel={t("loadout.imported")}
        />
        <button type="button" disabled={!shownPage} onClick={edits.openEditor}>
          {t("runeEditor.open")}
        </button>
      </header>
      <RuneTreeView payload={shownPage} onPick={applyPick} />
      {edits.editorOpen && shownPage ? (
        <RuneEditorDialog
          page={shownPage}
          onApply={(page) => {
            edits.edit(page);
            edits.closeEditor();
          }}
          onClose={edits.closeEditor}
        />
      ) : null}
    </div>
  );
}
