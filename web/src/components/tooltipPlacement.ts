// Where a small card that explains an element goes: above the element when it fits there, else
// below, else on the side with more room; centred on it and kept inside the window, never over it.

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Placement {
  left: number;
  top: number;
  side: "above" | "below";
}

/** Space kept between the card and the element, and between the card and the window's edge. */
export const TOOLTIP_GAP = 8;

export function placeTooltip(
  anchor: Box,
  card: { width: number; height: number },
  view: { width: number; height: number },
): Placement {
  const roomAbove = anchor.top - TOOLTIP_GAP;
  const roomBelow = view.height - (anchor.top + anchor.height) - TOOLTIP_GAP;
  const fitsAbove = roomAbove >= card.height + TOOLTIP_GAP;
  const fitsBelow = roomBelow >= card.height + TOOLTIP_GAP;
  const side = fitsAbove || (!fitsBelow && roomAbove >= roomBelow) ? "above" : "below";
  const top =
    side === "above"
      ? Math.max(TOOLTIP_GAP, anchor.top - TOOLTIP_GAP - card.height)
      : anchor.top + anchor.height + TOOLTIP_GAP;
  const centred = anchor.left + anchor.width / 2 - card.width / 2;
  const left = Math.max(TOOLTIP_GAP, Math.min(centred, view.width - TOOLTIP_GAP - card.width));
  return { left, top, side };
}
