// Dragging the card pins it: window moves during a drag from the grip become the stored card
// position, written once the moves have settled.
import { onOwnWindowMoved, ownWindowScale, setOwnWindowPosition, startOwnWindowDrag } from "../api/ownWindow";
import type { PanelPosition } from "../sharedRecords/overlayPrefs";
import type { OverlayClock } from "./overlayController";

export const DRAG_WRITE_MS = 160;
export const DRAG_END_MS = 650;

export interface CardDrag {
  /** Called from the grip: the moves that follow belong to this drag. */
  begin(): void;
  /** From the grip's press until the moves have settled: the window belongs to the pointer. */
  isDragging(): boolean;
  stop(): void;
}

export function followCardDrags(
  pinned: PanelPosition | null,
  clock: OverlayClock,
  write: (position: PanelPosition) => void,
): CardDrag {
  let dragging = false;
  let stopped = false;
  let pending: PanelPosition | null = null;
  let cancelWrite: (() => void) | null = null;
  let cancelEnd: (() => void) | null = null;
  let unlisten: (() => void) | null = null;

  const flush = () => {
    cancelWrite?.();
    cancelWrite = null;
    if (pending) write(pending);
    pending = null;
  };

  if (pinned) void setOwnWindowPosition(pinned.x, pinned.y);
  void onOwnWindowMoved(async (move) => {
    if (!dragging || stopped) return;
    const scale = await ownWindowScale();
    if (!dragging || stopped) return;
    pending = { x: Math.round(move.x / scale), y: Math.round(move.y / scale) };
    cancelWrite?.();
    cancelWrite = clock.after(DRAG_WRITE_MS, flush);
    cancelEnd?.();
    cancelEnd = clock.after(DRAG_END_MS, () => {
      dragging = false;
    });
  }).then((stopListening) => {
    if (stopped) stopListening();
    else unlisten = stopListening;
  });

  return {
    begin() {
      dragging = true;
      void startOwnWindowDrag();
    },
    isDragging: () => dragging && !stopped,
    stop() {
      stopped = true;
      cancelEnd?.();
      flush();
      unlisten?.();
    },
  };
}
