// Calls a page makes on its own window: drag, logical size and position, scale and moves.
// Outside the desktop shell each does nothing and answers its neutral value.
import { WINDOW_MOVED_EVENT, getCurrentWindow, listen } from "../shell/desktopShell";
import { isDesktopShell } from "./invoke";

async function quietly(action: () => Promise<unknown>): Promise<void> {
  if (!isDesktopShell()) return;
  try {
    await action();
  } catch {
    // The window keeps its place; nothing on the page depends on the answer.
  }
}

export const startOwnWindowDrag = () => quietly(() => getCurrentWindow().startDragging());
export const setOwnWindowPosition = (x: number, y: number) =>
  quietly(() => getCurrentWindow().setPosition(x, y));
export const setOwnWindowSize = (width: number, height: number) =>
  quietly(() => getCurrentWindow().setSize(width, height));

export async function ownWindowScale(): Promise<number> {
  if (!isDesktopShell()) return 1;
  try {
    const scale = await getCurrentWindow().scaleFactor();
    return typeof scale === "number" && Number.isFinite(scale) && scale > 0 ? scale : 1;
  } catch {
    return 1;
  }
}

export interface WindowMove {
  x: number;
  y: number;
}

/** Calls back with each move of this window in physical pixels; answers the function that stops it. */
export async function onOwnWindowMoved(handler: (move: WindowMove) => void): Promise<() => void> {
  if (!isDesktopShell()) return () => undefined;
  try {
    const unlisten = await listen<unknown>(WINDOW_MOVED_EVENT, (payload) => {
      const move = payload as Partial<WindowMove> | null;
      if (typeof move?.x === "number" && typeof move.y === "number") handler({ x: move.x, y: move.y });
    });
    return () => void unlisten().catch(() => undefined);
  } catch {
    return () => undefined;
  }
}
