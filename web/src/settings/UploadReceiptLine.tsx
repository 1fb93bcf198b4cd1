// The last anonymous upload round under the sharing switch, refreshed every minute.
import { useEffect, useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { numberLocaleOf } from "../i18n/numberLocale";
import { uploadReceiptSummary, type UploadReceiptSummary } from "../uploads/uploadReceipts";

export const RECEIPT_REFRESH_MS = 60_000;

export function UploadReceiptLine({ read = uploadReceiptSummary }: { read?: () => UploadReceiptSummary }) {
  const { t, locale } = useI18n();
  const [summary, setSummary] = useState<UploadReceiptSummary>(read);
  useEffect(() => {
    const timer = setInterval(() => setSummary(read()), RECEIPT_REFRESH_MS);
    return () => clearInterval(timer);
  }, [read]);

  const last = summary.last;
  if (!last) return null;
  const warn = last.status === "transport-failed" || last.status === "rows-rejected";
  const title =
    last.status === "transport-failed"
      ? "settings.anonMeta.receipt.transport"
      : last.status === "rows-rejected"
        ? "settings.anonMeta.receipt.rejected"
        : "settings.anonMeta.receipt.ok";
  const reasons = Object.entries(last.reasons ?? {});
  return (
    <div className="settings-receipt" role="status" aria-live="polite" data-tone={warn ? "warn" : undefined}>
      <strong>{t(title)}</strong>
      <p>
        {fillTemplate(
          t("settings.anonMeta.receipt.line"),
          {
            sent: last.metaMatches + last.synergyMatches,
            remaining: last.remaining,
            // The app's language, not the machine's.
            when: new Intl.DateTimeFormat(numberLocaleOf(locale), {
              dateStyle: "medium",
              timeStyle: "short",
            }).format(last.at),
          },
          "keep",
        )}
      </p>
      {reasons.length > 0 && (
        <p>
          {fillTemplate(
            t("settings.anonMeta.receipt.reasons"),
            { reasons: reasons.map(([reason, count]) => `${reason} ×${count}`).join(" · ") },
            "keep",
          )}
        </p>
      )}
    </div>
  );
}
