// How the player fared with and against the champion-select advice, on the match history page.
import { useEffect, useState } from "react";
import { loadAdvice, readAdviceGuarded } from "../../archive/adviceLedger";
import { isLifecycleStorageEvent, onSnapshotEvent } from "../../archive/lifecycle";
import type { AdviceRecord } from "../../archive/recordTypes";
import { useI18n } from "../../i18n/I18nContext";
import {
  CALIBRATION_MIN_MATCHED,
  calibrationRate,
  pickCalibration,
  type CalibrationBucket,
} from "../../personal/calibration";
import { fillTemplate } from "../../i18n/fillTemplate";
import "./personal.css";

function useAdviceEntries(owner: string | null): AdviceRecord[] {
  const [entries, setEntries] = useState<AdviceRecord[]>([]);
  const [revision, setRevision] = useState(0);
  useEffect(() => {
    const bump = () => setRevision((value) => value + 1);
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) bump();
    };
    const stop = onSnapshotEvent((event) => {
      if (event === "invalidate") bump();
    });
    window.addEventListener("storage", onStorage);
    return () => {
      stop();
      window.removeEventListener("storage", onStorage);
    };
  }, []);
  useEffect(() => {
    let cancelled = false;
    void loadAdvice({
      owner,
      isCancelled: () => cancelled,
      read: () => readAdviceGuarded(owner ?? undefined),
      apply: setEntries,
      drop: () => setEntries([]),
    });
    return () => {
      cancelled = true;
    };
  }, [owner, revision]);
  return entries;
}

export function CalibrationView({ entries }: { entries: readonly AdviceRecord[] }) {
  const { t } = useI18n();
  if (entries.length === 0) return null;
  const calibration = pickCalibration(entries);
  const row = (labelKey: string, bucket: CalibrationBucket) => {
    const rate = calibrationRate(bucket);
    return (
      <li key={labelKey} data-calib-row={labelKey}>
        <span>{t(labelKey)}</span>
        <strong>{rate === null ? "—" : `${(rate * 100).toFixed(1)}%`}</strong>
        <span>{fillTemplate(t("calib.games"), { n: bucket.games }, "keep")}</span>
      </li>
    );
  };
  return (
    <section className="calib-card">
      <h3>{t("calib.title")}</h3>
      <p>{t("calib.hint")}</p>
      {calibration.matched < CALIBRATION_MIN_MATCHED ? (
        <p className="calib-progress">
          {fillTemplate(
            t("calib.progress"),
            { n: calibration.matched, min: CALIBRATION_MIN_MATCHED },
            "keep",
          )}
        </p>
      ) : (
        <ul>
          {row("calib.followed", calibration.followedTop)}
          {row("calib.fromList", calibration.fromList)}
          {row("calib.offList", calibration.offList)}
        </ul>
      )}
    </section>
  );
}

export function PickCalibrationCard({ owner }: { owner: string | null }) {
  return <CalibrationView entries={useAdviceEntries(owner)} />;
}
