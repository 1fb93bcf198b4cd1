// The HUD settings page's state and its conversation with the native HUD: the stored preferences,
// the pushes after each change, calibration and its read-back, and the sync with other windows.
import { useCallback, useEffect, useRef, useState } from "react";
import type { PresentModeInfo } from "../api/fallbacks";
import {
  getNativeHudCompatibility,
  getNativeHudLayout,
  isNativeHudEnabled,
  setNativeHudCalibrate,
  setNativeHudFixed,
  setNativeHudForce,
  setNativeHudLayout,
  setNativeHudModules,
} from "../api/hud";
import { isDesktopShell } from "../api/invoke";
import {
  OVERLAY_PREFS_KEY,
  loadOverlayPrefs,
  saveOverlayPrefs,
  type OverlayPrefs,
} from "../sharedRecords/overlayPrefs";
import {
  fromReadBack,
  isPresentModeInfo,
  layoutPayload,
  modulesPayload,
  sameOverlayPrefs,
} from "../hud/hudSettingsModel";

export const COMPAT_POLL_MS = 10_000;
export const READ_BACK_MS = 700;
export const PREFS_SYNC_MS = 1_000;

export interface HudSettings {
  inShell: boolean;
  prefs: OverlayPrefs;
  busy: boolean;
  calibrating: boolean;
  nativeEnabled: boolean;
  compat: PresentModeInfo | null;
  /** Why the last layout sent was not saved; null once one was. */
  layoutError: string | null;
  apply(next: OverlayPrefs): Promise<void>;
  toggleCalibration(): Promise<void>;
}

/** Sends every choice; answers why the layout was not saved, or null. */
async function pushAll(prefs: OverlayPrefs): Promise<string | null> {
  await setNativeHudModules(modulesPayload(prefs));
  const layoutError = await setNativeHudLayout(layoutPayload(prefs));
  await setNativeHudFixed(prefs.fixedLayout);
  return layoutError;
}

export function useHudSettings(): HudSettings {
  const [inShell] = useState(isDesktopShell);
  const [prefs, setPrefs] = useState(loadOverlayPrefs);
  const [busy, setBusy] = useState(false);
  const [calibrating, setCalibrating] = useState(false);
  const [nativeEnabled, setNativeEnabled] = useState(true);
  const [compat, setCompat] = useState<PresentModeInfo | null>(null);
  const [layoutError, setLayoutError] = useState<string | null>(null);
  const prefsRef = useRef(prefs);

  const adopt = useCallback((next: OverlayPrefs) => {
    prefsRef.current = next;
    setPrefs(next);
  }, []);

  // Opening: the enabled flag, then the stored choices pushed at once so the native side follows them.
  useEffect(() => {
    let live = true;
    void isNativeHudEnabled().then((enabled) => {
      if (live && typeof enabled === "boolean") setNativeEnabled(enabled);
    });
    if (inShell) {
      const stored = prefsRef.current;
      void setNativeHudModules(modulesPayload(stored));
      void setNativeHudLayout(layoutPayload(stored)).then((error) => {
        if (live) setLayoutError(error);
      });
      void setNativeHudFixed(stored.fixedLayout);
    }
    return () => {
      live = false;
    };
  }, [inShell]);

  useEffect(() => {
    if (!inShell) return;
    let live = true;
    const poll = () =>
      void getNativeHudCompatibility().then((answer) => {
        if (live && isPresentModeInfo(answer)) setCompat(answer);
      });
    poll();
    const timer = window.setInterval(poll, COMPAT_POLL_MS);
    return () => {
      live = false;
      window.clearInterval(timer);
    };
  }, [inShell]);

  // A record changed elsewhere (the overlay window, another page) replaces ours.
  useEffect(() => {
    const sync = () => {
      const stored = loadOverlayPrefs();
      if (!sameOverlayPrefs(stored, prefsRef.current)) adopt(stored);
    };
    const onStorage = (event: StorageEvent) => {
      if (event.key === OVERLAY_PREFS_KEY) sync();
    };
    const timer = window.setInterval(sync, PREFS_SYNC_MS);
    window.addEventListener("storage", onStorage);
    return () => {
      window.clearInterval(timer);
      window.removeEventListener("storage", onStorage);
    };
  }, [adopt]);

  // While calibrating, panels dragged in the game come back here; they are stored, never sent back.
  useEffect(() => {
    if (!calibrating) return;
    let live = true;
    const timer = window.setInterval(() => {
      void getNativeHudLayout().then((layout) => {
        if (!live || layout === null) return;
        const next = fromReadBack(prefsRef.current, layout);
        if (sameOverlayPrefs(next, prefsRef.current)) return;
        saveOverlayPrefs(next);
        adopt(next);
      });
    }, READ_BACK_MS);
    return () => {
      live = false;
      window.clearInterval(timer);
    };
  }, [calibrating, adopt]);

  // Leaving the page never leaves the HUD forced on or in calibration.
  useEffect(() => {
    if (!inShell) return;
    const release = () => {
      void setNativeHudCalibrate(false).then(() => setNativeHudForce(false));
    };
    window.addEventListener("pagehide", release);
    return () => {
      window.removeEventListener("pagehide", release);
      release();
    };
  }, [inShell]);

  const apply = useCallback(
    async (next: OverlayPrefs) => {
      adopt(next);
      saveOverlayPrefs(next);
      if (!inShell) return;
      setBusy(true);
      try {
        setLayoutError(await pushAll(next));
      } finally {
        setBusy(false);
      }
    },
    [inShell, adopt],
  );

  const toggleCalibration = useCallback(async () => {
    if (!inShell) return;
    setBusy(true);
    try {
      if (calibrating) {
        setLayoutError(await setNativeHudLayout(layoutPayload(prefsRef.current)));
        await setNativeHudCalibrate(false);
        await setNativeHudForce(false);
        setCalibrating(false);
      } else {
        await setNativeHudForce(true);
        await setNativeHudCalibrate(true);
        setCalibrating(true);
      }
    } finally {
      setBusy(false);
    }
  }, [inShell, calibrating]);

  return { inShell, prefs, busy, calibrating, nativeEnabled, compat, layoutError, apply, toggleCalibration };
}
