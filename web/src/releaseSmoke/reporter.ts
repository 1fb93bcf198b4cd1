// The web interface's half of the release self-test: while the mode is on, each surface of the
// main window sends its snapshot at once and then every 900 ms until it changes. Outside the
// desktop shell, or with the mode off, nothing is sent.
import { useEffect, useMemo, useState } from "react";
import { invokeCommand, isDesktopShell } from "../api/invoke";
import { buildReleaseSmokeSnapshot, type ReleaseSmokeReportInputs } from "./snapshot";

export type ReleaseSmokeSurface = "main" | "draft";

export const REPORT_INTERVAL_MS = 900;

let probe: Promise<boolean> | null = null;

/** Asked once per page; a refused or failed call counts as off. */
export function askReleaseSmokeEnabled(): Promise<boolean> {
  if (!isDesktopShell()) return Promise.resolve(false);
  probe ??= invokeCommand<boolean>("release_smoke_enabled").then(
    (answer) => answer === true,
    () => false,
  );
  return probe;
}

/** Tests only: the next call asks again. */
export function forgetReleaseSmokeProbe(): void {
  probe = null;
}

export function useReleaseSmokeEnabled(): boolean {
  const [enabled, setEnabled] = useState(false);
  useEffect(() => {
    let mounted = true;
    void askReleaseSmokeEnabled().then((answer) => {
      if (mounted) setEnabled(answer);
    });
    return () => {
      mounted = false;
    };
  }, []);
  return enabled;
}

function sendReport(surface: ReleaseSmokeSurface, snapshot: unknown): void {
  invokeCommand("release_smoke_report", { surface, snapshot }).catch(() => {
    // Refused or failed: the next tick sends again.
  });
}

export function useReleaseSmokeReport(surface: ReleaseSmokeSurface, inputs: ReleaseSmokeReportInputs): void {
  const enabled = useReleaseSmokeEnabled();
  const { draft, synergyMeta, pool, selectedChampion, loadoutFingerprint, checklist, sessionId } = inputs;
  // Rebuilt only when an input changes; compared as text so an identical rebuild keeps the rhythm.
  const text = useMemo(() => {
    if (!enabled) return null;
    const snapshot = buildReleaseSmokeSnapshot({
      draft,
      synergyMeta,
      pool,
      selectedChampion,
      loadoutFingerprint,
      checklist,
      sessionId,
    });
    return snapshot ? JSON.stringify(snapshot) : null;
  }, [enabled, draft, synergyMeta, pool, selectedChampion, loadoutFingerprint, checklist, sessionId]);

  useEffect(() => {
    if (text === null) return;
    // Both surfaces send values that went through one JSON round trip.
    const snapshot: unknown = JSON.parse(text);
    sendReport(surface, snapshot);
    const timer = window.setInterval(() => sendReport(surface, snapshot), REPORT_INTERVAL_MS);
    return () => window.clearInterval(timer);
  }, [surface, text]);
}
