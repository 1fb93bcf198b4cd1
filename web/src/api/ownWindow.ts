// Calls a page makes on its own window: drag, logical size and position, scale and moves.
// Outside the desktop shell each does nothing and answers its neutral value.
import { isDesktopShell, loadShell } from "./invoke";

type ShellModule = Awaited<ReturnType<typeof loadShell>>;

async function quietly(action: (shell: ShellModule) => Promise<unknown>): Promise<void> {
  if (!isDesktopShell()) return;
  try {
    await action(await loadShell());
  } catch {
    // The window keeps its place; nothing on the page depends on the answer.
  }
}

export const startOwnWindowDrag = () => quietly((shell) => shell.getCurrentWindow().startDragging());
export const setOwnWindowPosition = (x: number, y: number) =>
  quietly((shell) => shell.getCurrentWindow().setPosition(x, y));
export const setOwnWindowSize = (width: number, height: number) =>
  quietly((shell) => shell.getCurrentWindow().setSize(width, height));

export async function ownWindowScale(): Promise<number> {
  if (!isDesktopShell()) return 1;
  try {
    const scale = await (await loadShell()).getCurrentWindow().scaleFactor();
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
    const shell = await loadShell();
    const unlisten = await shell.listen<unknown>(shell.WINDOW_MOVED_EVENT, (payload) => {
      const move = payload as Partial<WindowMove> | null;
      if (typeof move?.x === "number" && typeof move.y === "number") handler({ x: move.x, y: move.y });
    });
    return () => void unlisten().catch(() => undefined);
  } catch {
    return () => undefined;
  }
}
