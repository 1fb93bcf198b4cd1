import { desktopBridge, type DesktopBridge } from "./presence";

export { isDesktopShell } from "./presence";
export type { DesktopBridge } from "./presence";

export const NOT_IN_SHELL = "Lumenvault desktop shell is not available";

function requireBridge(): DesktopBridge {
  const bridge = desktopBridge();
  if (!bridge) throw NOT_IN_SHELL;
  return bridge;
}

// Rejects with the native side's error text, as the bridge gives it.
export async function invoke<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  return (await requireBridge().invoke(cmd, args)) as T;
}

export type Unlisten = () => Promise<void>;

export async function listen<T = unknown>(event: string, handler: (payload: T) => void): Promise<Unlisten> {
  return requireBridge().listen(event, (payload) => handler(payload as T));
}

export class ShellWindow {
  constructor(readonly label: string) {}

  // The shell acts on the calling window, the only one a page holds, so no label is sent.
  private call<T = void>(name: string, args: Record<string, unknown> = {}): Promise<T> {
    return invoke<T>(`plugin:window|${name}`, args);
  }

  show(): Promise<void> {
    return this.call("show");
  }
  hide(): Promise<void> {
    return this.call("hide");
  }
  close(): Promise<void> {
    return this.call("close");
  }
  unminimize(): Promise<void> {
    return this.call("unminimize");
  }
  setFocus(): Promise<void> {
    return this.call("set_focus");
  }
  /** Logical pixels. */
  setPosition(x: number, y: number): Promise<void> {
    return this.call("set_position", { x, y });
  }
  /** Logical pixels. */
  setSize(width: number, height: number): Promise<void> {
    return this.call("set_size", { width, height });
  }
  startDragging(): Promise<void> {
    return this.call("start_dragging");
  }
  scaleFactor(): Promise<number> {
    return this.call<number>("scale_factor");
  }
}

export function getCurrentWindow(): ShellWindow {
  return new ShellWindow(requireBridge().windowLabel);
}

export const WINDOW_MOVED_EVENT = "lumenvault://window-moved";
export const UPDATER_PROGRESS_EVENT = "lumenvault://updater-progress";

export interface UpdateOffer {
  version: string;
  currentVersion: string;
  body: string | null;
}

export type UpdaterProgress =
  | { event: "Started"; data: { contentLength?: number | null } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished"; data?: Record<string, unknown> };

/** An offer when the update server has a newer version, else null. */
export async function checkForUpdate(): Promise<UpdateOffer | null> {
  const offer = await invoke<UpdateOffer | null>("plugin:updater|check", {});
  return offer ?? null;
}

export async function downloadAndInstall(onProgress?: (progress: UpdaterProgress) => void): Promise<void> {
  const unlisten = onProgress ? await listen<UpdaterProgress>(UPDATER_PROGRESS_EVENT, onProgress) : null;
  try {
    await invoke("plugin:updater|download_and_install", {});
  } finally {
    await unlisten?.();
  }
}

export function relaunch(): Promise<void> {
  return invoke("plugin:process|restart", {});
}

export function getVersion(): Promise<string> {
  return invoke<string>("plugin:app|version", {});
}
