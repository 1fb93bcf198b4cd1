// Companion windows and overlays. Inside the shell the native side creates them; in a browser
// the relic window and patch notes open as ordinary browser windows.
import { PUBLISHER_SITE_PREFIX } from "../config/addresses";
import type { ActionResult } from "./fallbacks";
import { callQuietly, callSucceeded, errorText, invokeCommand, isDesktopShell } from "./invoke";

const OPENED: ActionResult = { ok: true, message: "ok" };

async function openNative(name: string, args?: Record<string, unknown>): Promise<ActionResult> {
  try {
    await invokeCommand(name, args);
    return { ...OPENED };
  } catch (error) {
    return { ok: false, message: errorText(error) };
  }
}

function openNamedBrowserWindow(url: string, name: string, blockedMessage: string): ActionResult {
  const opened = window.open(url, name);
  if (!opened) return { ok: false, message: blockedMessage };
  opened.focus();
  return { ...OPENED };
}

function relicPageAddress(): string {
  const address = new URL(window.location.href);
  address.search = "?view=relics";
  address.hash = "";
  return address.toString();
}

export async function openRelicWindow(): Promise<ActionResult> {
  if (isDesktopShell()) return openNative("open_relic_window");
  return openNamedBrowserWindow(
    relicPageAddress(),
    "lumenvault-relics",
    "Allow pop-ups to open the relic window.",
  );
}

export async function openSkinsWindow(): Promise<ActionResult> {
  if (isDesktopShell()) return openNative("open_skins_window");
  return { ok: false, message: "desktop-only" };
}

export async function openPatchNotes(url: string, title?: string | null): Promise<ActionResult> {
  if (typeof url !== "string" || !url.startsWith(PUBLISHER_SITE_PREFIX)) {
    return { ok: false, message: "blocked url" };
  }
  if (isDesktopShell()) return openNative("open_patch_notes_window", { url, title: title ?? null });
  return openNamedBrowserWindow(url, "lumenvault-patch-notes", "popup-blocked");
}

export const openLoadingWindow = () => callSucceeded("open_loading_window");
export const closeLoadingWindow = () => callQuietly("close_loading_window");

export const setOverlayShown = (shown: boolean, label = "overlay") =>
  callSucceeded("set_overlay_shown", { shown, label });

export function positionOverlay(
  corner: string,
  label = "overlay",
  size?: { width?: number | null; height?: number | null } | null,
  offset?: { x?: number | null; y?: number | null } | null,
): Promise<boolean> {
  return callSucceeded("position_overlay", {
    corner,
    label,
    width: size?.width ?? null,
    height: size?.height ?? null,
    dx: offset?.x ?? null,
    dy: offset?.y ?? null,
  });
}
