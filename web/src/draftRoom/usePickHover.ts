// Hovering the selected champion in the client on the player's pick turn; a second click on the
// pinned card hovers it, and a champion change clears the client's answer.
import { useCallback, useState } from "react";
import { hoverChampion } from "../api/imports";
import { isDesktopShell } from "../api/invoke";
import { championNumericKey } from "../champSelect/champSelectUtils";
import { useI18n } from "../i18n/I18nContext";
import { hoverNote as hoverNoteOf } from "../draftReadouts/roomState";
import type { DraftSelection } from "./useDraftSelection";

export function usePickHover(selection: DraftSelection, locked: string | null) {
  const { t: plain } = useI18n();
  const { selected, pinned, setPinned, pickTurn } = selection;
  const [hoverNote, setHoverNote] = useState("");
  const [noteFor, setNoteFor] = useState(selected);
  if (noteFor !== selected) {
    setNoteFor(selected);
    setHoverNote("");
  }
  const canHover = isDesktopShell() && pickTurn && !locked && championNumericKey(selected) !== null;
  const hover = useCallback(async () => {
    const key = championNumericKey(selected);
    if (!canHover || key === null) return;
    setHoverNote(hoverNoteOf(await hoverChampion(key), plain));
  }, [canHover, selected, plain]);
  const onCard = (champion: string) => {
    if (champion === selected && pinned === champion) void hover();
    else setPinned(champion);
  };
  return { hoverNote, canHover, hover, onCard };
}
