// The static-data status notice: a small notice while data loads (after a short delay, so quick
// steps never flash) and after the champion list was updated; a covering card for a critical load.
import { useEffect, useRef, useState } from "react";
import { useI18n } from "../i18n/I18nContext";
import "./dataSync.css";
import type { MessageKey } from "../i18n/en";
import {
  subscribeDataSync,
  type DataSyncChannel,
  type DataSyncPhase,
  type DataSyncStatus,
} from "../staticData/syncStatus";

export const BUSY_NOTICE_DELAY_MS = 350;
export const UPDATED_NOTICE_MS = 4_000;

const BUSY_PHASES: ReadonlySet<DataSyncPhase> = new Set(["cache", "checking", "downloading", "parsing"]);

const PHASE_TEXT: Partial<Record<DataSyncPhase, MessageKey>> = {
  cache: "dataSync.cache",
  checking: "dataSync.checking",
  downloading: "dataSync.downloading",
  parsing: "dataSync.parsing",
  updated: "dataSync.updated",
  error: "dataSync.error",
};

export interface DataSyncIndicatorProps {
  /** The status source; the page's own channel unless a test hands another. */
  channel?: Pick<DataSyncChannel, "subscribe">;
}

export function DataSyncIndicator({ channel }: DataSyncIndicatorProps = {}) {
  const { t } = useI18n();
  const [status, setStatus] = useState<DataSyncStatus | null>(null);
  const [busyShown, setBusyShown] = useState(false);
  const [updatedShown, setUpdatedShown] = useState(false);
  const busyTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const updatedTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const lastPhase = useRef<DataSyncPhase | null>(null);
  const busyVisible = useRef(false);

  useEffect(() => {
    const subscribe = channel ? channel.subscribe.bind(channel) : subscribeDataSync;
    const unsubscribe = subscribe((next) => {
      setStatus(next);
      const busy = BUSY_PHASES.has(next.phase);
      const phaseChanged = lastPhase.current !== next.phase;
      lastPhase.current = next.phase;
      if (!busy) {
        if (busyTimer.current) clearTimeout(busyTimer.current);
        busyTimer.current = null;
        busyVisible.current = false;
        setBusyShown(false);
      } else if (next.critical) {
        busyVisible.current = true;
        setBusyShown(true);
      } else if (phaseChanged && !busyVisible.current) {
        // Each busy phase must last the delay on its own before the notice appears.
        if (busyTimer.current) clearTimeout(busyTimer.current);
        busyTimer.current = setTimeout(() => {
          busyTimer.current = null;
          busyVisible.current = true;
          setBusyShown(true);
        }, BUSY_NOTICE_DELAY_MS);
      }
      if (next.phase === "updated" && next.slice === "champions") {
        if (updatedTimer.current) clearTimeout(updatedTimer.current);
        setUpdatedShown(true);
        updatedTimer.current = setTimeout(() => {
          updatedTimer.current = null;
          setUpdatedShown(false);
        }, UPDATED_NOTICE_MS);
      }
    });
    return () => {
      unsubscribe();
      if (busyTimer.current) clearTimeout(busyTimer.current);
      if (updatedTimer.current) clearTimeout(updatedTimer.current);
      busyTimer.current = null;
      updatedTimer.current = null;
    };
  }, [channel]);

  if (!status) return null;
  const busy = BUSY_PHASES.has(status.phase);
  const percent = Math.round(status.progress * 100);
  const phaseKey = PHASE_TEXT[status.phase];

  if (status.critical && (busy || status.phase === "error")) {
    return (
      <div className="data-sync-cover" data-testid="data-sync">
        <div className="data-sync-card" role="status" aria-live="polite">
          <h2>{t("dataSync.critical")}</h2>
          <p>{t(status.phase === "error" ? "dataSync.error" : (phaseKey ?? "dataSync.cache"))}</p>
          <progress max={100} value={percent} />
          <span className="data-sync-percent">{percent}%</span>
        </div>
      </div>
    );
  }

  const showBusy = busy && busyShown;
  if (!showBusy && !updatedShown) return null;
  const text = showBusy && phaseKey ? t(phaseKey) : t("dataSync.updated");
  return (
    <div className="data-sync-notice" data-testid="data-sync" role="status" aria-live="polite">
      <span className={showBusy ? "data-sync-spinner" : "data-sync-check"} aria-hidden="true">
        {showBusy ? "" : "\u2713"}
      </span>
      <span className="data-sync-text">{text}</span>
      {showBusy ? (
        <>
          {status.version ? <span className="data-sync-version">{status.version}</span> : null}
          <progress className="data-sync-progress" max={100} value={percent} />
        </>
      ) : null}
    </div>
  );
}
