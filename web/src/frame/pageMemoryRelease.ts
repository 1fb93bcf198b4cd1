// What a page the player left built (its elements, its answers, the code it ran) is garbage the
// engine only collects once script allocates enough again, which a window left idle never does, so
// after a tour of the pages the web process kept it all, as it kept what starting left. Once the
// workspace has had no input for a few seconds after start-up or a page change, the page asks the
// shell's web process for its memory release: a
// full collection, the compiled code of functions not running, the caches and the free malloc
// pages. Input restarts the wait, so the release (about a tenth of a second) never lands while
// the player is using the window; a page change asks once.
import { useEffect } from "react";
import type { PageId } from "../components/navGroups";

export const RELEASE_AFTER_QUIET_MS = 4_000;

/** Input that shows the player is using the window. */
export const INPUT_EVENTS = ["pointerdown", "pointermove", "keydown", "wheel"] as const;

type Release = () => void;

/** The function the shell's web process gives the app's page; null in a browser. */
export function shellRelease(): Release | null {
  const found = (globalThis as { lumenvaultReleaseMemory?: unknown }).lumenvaultReleaseMemory;
  return typeof found === "function" ? () => (found as Release)() : null;
}

/** Calls `release` once `target` has had no input for `quietMs`; the answer stops waiting. */
export function releaseWhenQuiet(
  release: Release,
  target: EventTarget,
  quietMs = RELEASE_AFTER_QUIET_MS,
): () => void {
  let timer = setTimeout(fire, quietMs);
  function restart() {
    clearTimeout(timer);
    timer = setTimeout(fire, quietMs);
  }
  function stop() {
    clearTimeout(timer);
    for (const type of INPUT_EVENTS) target.removeEventListener(type, restart, true);
  }
  function fire() {
    stop();
    release();
  }
  for (const type of INPUT_EVENTS) target.addEventListener(type, restart, { capture: true, passive: true });
  return stop;
}

/**
 * Asks for the release once the workspace is quiet after start-up (what starting built and left is
 * garbage too) and after each change of the shown page.
 */
export function usePageMemoryRelease(page: PageId): void {
  useEffect(() => {
    const release = shellRelease();
    return release === null ? undefined : releaseWhenQuiet(release, window);
  }, [page]);
}
