// The account line at the foot of the rail: the linked Riot ID, or the demo mode, and the region.
import { useI18n } from "../i18n/I18nContext";
import { type LinkedAccount } from "../account/useAccountBook";

export function RailProfile({ linked, region }: { linked: LinkedAccount | null; region: string }) {
  const { t } = useI18n();
  return (
    <div className="lv-rail-account">
      <span className="lv-rail-avatar">L</span>
      <span className="lv-rail-account-text">
        <span className="lv-rail-account-name">
          {linked ? `${linked.gameName}#${linked.tagLine}` : t("status.demoMode")}
        </span>
        <span className="lv-rail-account-region">{region.toUpperCase()}</span>
      </span>
    </div>
  );
}
