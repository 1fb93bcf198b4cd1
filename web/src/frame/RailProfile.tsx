// The account tile at the foot of the rail: the game name's first letter, the name (or the demo
// mode) and below it the tag line with the region.
import { useI18n } from "../i18n/I18nContext";
import { type LinkedAccount } from "../account/useAccountBook";

export function RailProfile({ linked, region }: { linked: LinkedAccount | null; region: string }) {
  const { t } = useI18n();
  const upperRegion = region.toUpperCase();
  return (
    <div className="lv-rail-account" data-testid="rail-profile">
      <span className="lv-rail-avatar">{linked?.gameName.charAt(0).toUpperCase() || "L"}</span>
      <span className="lv-rail-account-text">
        <span className="lv-rail-account-name">{linked ? linked.gameName : t("status.demoMode")}</span>
        <span className="lv-rail-account-region">
          {linked ? `#${linked.tagLine} · ${upperRegion}` : upperRegion}
        </span>
      </span>
    </div>
  );
}
