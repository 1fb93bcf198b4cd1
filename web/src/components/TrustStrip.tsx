import { useI18n } from "../i18n/I18nContext";

const POINTS = ["trust.item.click", "trust.item.readonly", "trust.item.noAuto"] as const;

export function TrustStrip() {
  const { t } = useI18n();
  return (
    <aside className="trust-strip" data-testid="trust-strip">
      <strong className="trust-strip-title">{t("trust.title")}</strong>
      <p className="trust-strip-body">{t("trust.body")}</p>
      <ul className="trust-strip-points">
        {POINTS.map((key) => (
          <li key={key}>{t(key)}</li>
        ))}
      </ul>
    </aside>
  );
}
