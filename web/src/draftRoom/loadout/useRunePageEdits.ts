// The rune pages the player edited on the loadout panel, one per champion, option and path, and
// which one has its editor open; the editor closes when the champion, option or path changes.
import { useState } from "react";
import type { RunePagePayload } from "../../api/imports";

export function useRunePageEdits(key: string | null) {
  const [edited, setEdited] = useState<Record<string, RunePagePayload>>({});
  const [editorKey, setEditorKey] = useState<string | null>(null);
  if (editorKey !== null && editorKey !== key) setEditorKey(null);
  return {
    editedPage: key === null ? null : (edited[key] ?? null),
    editorOpen: key !== null && editorKey === key,
    openEditor: () => setEditorKey(key),
    closeEditor: () => setEditorKey(null),
    edit(page: RunePagePayload) {
      if (key !== null) setEdited((held) => ({ ...held, [key]: page }));
    },
  };
}
