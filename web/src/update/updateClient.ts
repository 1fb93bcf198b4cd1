// The page side of self-updating: ask the shell's updater for a pending release, install it with
// progress and relaunch. Outside the desktop shell there is never an update.
import { isDesktopShell } from "../shell/presence";
import type { UpdaterProgress } from "../shell/desktopShell";

export const APP_VERSION = "0.1.160";

export interface UpdateSummary {
  version: string;
  currentVersion: string;
  body: string;
}

export type InstallResult = { ok: true } | { ok: false; message: string };
export type { UpdaterProgress };

type ShellModule = typeof import("../shell/desktopShell");

interface PendingUpdate {
  version: string;
  currentVersion: string;
  body: string | null;
}

let pending: PendingUpdate | null = null;
let lastError: string | null = null;
let shellModule: Promise<ShellModule> | null = null;

const loadShell = (): Promise<ShellModule> => (shellModule ??= import("../shell/desktopShell"));

const messageOf = (error: unknown): string =>
  error instanceof Error ? error.message : typeof error === "string" ? error : String(error);

function summary(update: PendingUpdate): UpdateSummary {
  return {
    version: String(update.version),
    currentVersion: String(update.currentVersion),
    body: typeof update.body === "string" ? update.body.trim() : "",
  };
}

export async function checkForUpdate(): Promise<UpdateSummary | null> {
  lastError = null;
  if (!isDesktopShell()) {
    pending = null;
    return null;
  }
  try {
    const shell = await loadShell();
    const offer = await shell.checkForUpdate();
    if (!offer || typeof offer.version !== "string") {
      pending = null;
      return null;
    }
    pending = offer;
    return summary(offer);
  } catch (error) {
    pending = null;
    lastError = messageOf(error);
    return null;
  }
}

export async function installPendingUpdate(
  onProgress: (progress: UpdaterProgress) => void,
): Promise<InstallResult> {
  if (!isDesktopShell()) return { ok: false, message: "desktop-only" };
  if (!pending) return { ok: false, message: "no-pending-update" };
  let shell: ShellModule;
  try {
    shell = await loadShell();
    await shell.downloadAndInstall(onProgress);
  } catch (error) {
    lastError = messageOf(error);
    return { ok: false, message: lastError };
  }
  try {
    await shell.relaunch();
  } catch {
    // The update is installed; a failed relaunch only means the user restarts by hand.
  }
  return { ok: true };
}

export const lastUpdateError = (): string | null => lastError;

export async function getAppVersion(): Promise<string | null> {
  if (!isDesktopShell()) return null;
  try {
    const version = await (await loadShell()).getVersion();
    return typeof version === "string" ? version : null;
  } catch {
    return null;
  }
}

/** Tracks the download's fraction from the updater's progress events; null while unknown. */
export function progressTracker(): (progress: UpdaterProgress) => number | null {
  let total = 0;
  let downloaded = 0;
  return (progress) => {
    switch (progress.event) {
      case "Started": {
        const length = progress.data?.contentLength;
        total = typeof length === "number" && length > 0 ? length : 0;
        downloaded = 0;
        return total > 0 ? 0 : null;
      }
      case "Progress": {
        const chunk = progress.data?.chunkLength;
        downloaded += typeof chunk === "number" ? chunk : 0;
        return total > 0 ? Math.min(1, downloaded / total) : null;
      }
      case "Finished":
        return 1;
      default:
        return null;
    }
  };
}

/** Whether version a is newer than b, comparing dot-separated parts as decimal integers. */
export function isNewerVersion(a: string, b: string): boolean {
  const parts = (text: string) =>
    text.split(".").map((part) => (/^\s*\d+\s*$/.test(part) ? Number.parseInt(part, 10) : 0));
  const left = parts(a);
  const right = parts(b);
  for (let index = 0; index < Math.max(left.length, right.length); index += 1) {
    const x = left[index] ?? 0;
    const y = right[index] ?? 0;
    if (x !== y) return x > y;
  }
  return false;
}

/** Test seam: forget the module's memory. */
export function resetUpdateClient(): void {
  pending = null;
  lastError = null;
}
