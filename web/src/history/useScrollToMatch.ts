// Scrolls the focused match's row into view once it is drawn (again when more rows are shown).
import { useEffect, type RefObject } from "react";

export function useScrollToMatch(
  listRef: RefObject<HTMLDivElement | null>,
  focusMatchId: string | null,
  shownCount: number,
) {
  useEffect(() => {
    if (!focusMatchId) return;
    const frame = requestAnimationFrame(() => {
      const row = listRef.current?.querySelector(`[data-match-id="${CSS.escape(focusMatchId)}"]`);
      if (row && "scrollIntoView" in row) row.scrollIntoView({ behavior: "smooth", block: "start" });
    });
    return () => cancelAnimationFrame(frame);
  }, [listRef, focusMatchId, shownCount]);
}
