// The rune editor: starts from the page shown and applies only a complete, valid page.
import { useEffect, useMemo, useState } from "react";
import type { RunePagePayload } from "../../api/imports";
import { useI18n } from "../../i18n/I18nContext";
import {
  applyRuneEdit,
  editStateFromPage,
  pageFromEditState,
  type RuneEditState,
} from "../../runes/runeEdit";
import { RuneTreeView } from "../../components/RuneTreeView";
import { currentRuneTrees, loadRuneTrees, type RuneTree } from "../../runes/runeTrees";

export interface RuneEditorDialogProps {
  page: RunePagePayload;
  onApply(page: RunePagePayload): void;
  onClose(): void;
}

/** The editor state as a page the tree view can draw, unset picks as 0. */
function drawablePage(state: RuneEditState, name: string): RunePagePayload {
  const secondary = [...state.secondaryPicks].sort((a, b) => a.row - b.row).map((pick) => pick.id);
  return {
    name,
    primaryStyleId: state.primaryId ?? 0,
    subStyleId: state.secondaryId ?? 0,
    selectedPerkIds: [
      state.keystone ?? 0,
      ...state.minors.map((id) => id ?? 0),
      secondary[0] ?? 0,
      secondary[1] ?? 0,
      ...state.shards.map((id) => id ?? 0),
    ],
  };
}

export function RuneEditorDialog({ page, onApply, onClose }: RuneEditorDialogProps) {
  const { t } = useI18n();
  const [trees, setTrees] = useState<readonly RuneTree[] | null>(() => currentRuneTrees());
  const [state, setState] = useState<RuneEditState | null>(null);
  useEffect(() => {
    let live = true;
    if (!trees)
      void loadRuneTrees().then((loaded) => {
        if (live && loaded) setTrees(loaded);
      });
    return () => {
      live = false;
    };
  }, [trees]);
  const start = useMemo(() => (trees ? editStateFromPage(trees, page) : null), [trees, page]);
  const current = state ?? start;
  const complete = current ? pageFromEditState(current, page.name) : null;
  const order = trees?.map((tree) => tree.id);

  return (
    <div className="draft-rune-editor" role="dialog" aria-modal="true" aria-label={t("runeEditor.title")}>
      <header>
        <h3>{t("runeEditor.title")}</h3>
        <span className="muted-text">{page.name}</span>
      </header>
      {!trees || !current ? (
        <p className="muted-text">{t("runeEditor.loading")}</p>
      ) : (
        <>
          <p className="muted-text">{t("runeEditor.pickTwo")}</p>
          <RuneTreeView
            trees={trees}
            payload={drawablePage(current, page.name)}
            onPick={(action) => setState(applyRuneEdit(current, action, order))}
          />
        </>
      )}
      <footer>
        <button type="button" disabled={!complete} onClick={() => complete && onApply(complete)}>
          {t("runeEditor.apply")}
        </button>
        <button type="button" onClick={() => setState(null)}>
          {t("runeEditor.reset")}
        </button>
        <button type="button" onClick={onClose}>
          {t("runeEditor.cancel")}
        </button>
      </footer>
    </div>
  );
}
