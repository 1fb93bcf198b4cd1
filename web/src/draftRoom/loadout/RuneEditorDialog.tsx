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
import { Button, Dialog, LoadingState } from "../../components/ui";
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
    <Dialog
      open
      onClose={onClose}
      title={t("runeEditor.title")}
      description={page.name}
      closeLabel={t("runeEditor.cancel")}
      size="lg"
      className="draft-rune-editor"
      actions={
        <>
          <Button variant="quiet" onClick={() => setState(null)}>
            {t("runeEditor.reset")}
          </Button>
          <Button variant="secondary" onClick={onClose}>
            {t("runeEditor.cancel")}
          </Button>
          <Button
            variant="primary"
            className="draft-rune-apply"
            disabled={!complete}
            onClick={() => complete && onApply(complete)}
          >
            {t("runeEditor.apply")}
          </Button>
        </>
      }
    >
      {!trees || !current ? (
        <LoadingState title={t("runeEditor.loading")} />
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
    </Dialog>
  );
}
