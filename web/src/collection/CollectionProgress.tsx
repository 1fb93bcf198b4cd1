// How much of the shown collection the player owns, when it was read from the client, and the
// refresh.
import type { ReactNode } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { numberLocaleOf } from "../i18n/numberLocale";
import type { ownedProgress } from "../skins/collectionRows";

interface CollectionProgressProps {
  progress: ReturnType<typeof ownedProgress>;
  storedAt: number | null;
  refreshButton: ReactNode;
}

export function CollectionProgress({ progress, storedAt, refreshButton }: CollectionProgressProps) {
  const { t, locale } = useI18n();
  const dateText =
    storedAt === null
      ? null
      : new Intl.DateTimeFormat(numberLocaleOf(locale), { dateStyle: "medium", timeStyle: "short" }).format(
          storedAt,
        );
  return (
    <div className="lv-collection-progress">
      <div className="lv-collection-figures">
        <strong className="lv-collection-count">
          {progress.owned} / {progress.total}
        </strong>
        <span className="lv-collection-pct">
          {fillTemplate(t("collection.ownedLine"), { pct: progress.pct }, "keep")}
        </span>
      </div>
      {dateText ? (
        <span className="lv-collection-cached muted-text">
          <span>{fillTemplate(t("collection.cachedAt"), { date: dateText }, "keep")}</span>
          {refreshButton}
        </span>
      ) : null}
      <span className="lv-collection-bar" aria-hidden="true">
        <span style={{ width: `${progress.pct}%` }} />
      </span>
    </div>
  );
}
