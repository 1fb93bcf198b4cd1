// The marks an opened match advanced or unlocked, each in its set's colour.
import type { MatchRecord } from "../archive/recordTypes";
import { useI18n } from "../i18n/I18nContext";
import { matchMarkDeltas, setOfMark } from "../marks/marksProgress";

export function MatchMarkProgress({
  record,
  records,
}: {
  record: MatchRecord;
  records: readonly MatchRecord[];
}) {
  const { t } = useI18n();
  const marks = matchMarkDeltas(record, records).filter((delta) => delta.delta > 0 || delta.justUnlocked);
  if (marks.length === 0) return null;
  return (
    <section className="lv-history-marks">
      <h4>
        {t("marks.matchProgressTitle")} ({marks.length})
      </h4>
      {marks.map((delta) => (
        <div
          key={delta.def.id}
          className="lv-history-mark"
          style={{ borderColor: setOfMark(delta.def.id)?.color ?? "#f59e0b" }}
        >
          <strong>{t(delta.def.titleKey)}</strong>
          <span>{delta.justUnlocked ? t("marks.unlocked") : `+${delta.delta}`}</span>
          <span>
            {delta.newCurrent} / {delta.target}
          </span>
        </div>
      ))}
    </section>
  );
}
