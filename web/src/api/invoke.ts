import { isDesktopShell } from "../shell/presence";

export { isDesktopShell };

type ShellModule = typeof import("../shell/desktopShell");

let shellModule: Promise<ShellModule> | null = null;

// The shell interface is loaded on the first command; a failed load is retried by the next call.
export function loadShell(): Promise<ShellModule> {
  shellModule ??= import("../shell/desktopShell").catch((error: unknown) => {
    shellModule = null;
    throw error;
  });
  return shellModule;
}

/** Calls a native command. Rejections carry the native side's error text unchanged. */
export async function invokeCommand<T = unknown>(
  name: string,
  args: Record<string, unknown> = {},
): Promise<T> {
  const shell = await loadShell();
  return shell.invoke<T>(name, args);
}

export function errorText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return error.message;
  if (
    typeof error === "object" &&
    error !== null &&
    typeof (error as { message?: unknown }).message === "string"
  ) {
    return (error as { message: string }).message;
  }
  return "";
}

/** Resolves to the command's answer, or to `fallback` outside the shell and when the call fails. */
export async function callOr<T>(fallback: () => T, name: string, args?: Record<string, unknown>): Promise<T> {
  if (!isDesktopShell()) return fallback();
  try {
    return await invokeCommand<T>(name, args);
  } catch {
    return fallback();
  }
}

/** Fire-and-forget setters: nothing outside the shell, failures swallowed. */
export async function callQuietly(name: string, args?: Record<string, unknown>): Promise<void> {
  if (!isDesktopShell()) return;
  try {
    await invokeCommand(name, args);
  } catch {
    // A setter that fails leaves the native side as it was; the page has nothing to show for it.
  }
}

/** True when the call succeeded; false outside the shell and on failure. */
export async function callSucceeded(name: string, args?: Record<string, unknown>): Promise<boolean> {
  if (!isDesktopShell()) return false;
  try {
    await invokeCommand(name, args);
    return true;
  } catch {
    return false;
  }
}
