// The loadout panel's community trend: first item, second item and keystone most taken.
import { useMemo } from "react";
import { useI18n } from "../../i18n/I18nContext";
import { numberLocaleOf } from "../../i18n/numberLocale";
import { oneDecimalFormat } from "../../draftReadouts/numberFormats";
import { useTranslate } from "../useTranslate";
import { communityTrendRows, type CommunityBuild } from "../../loadout/communityTrend";

export function CommunityTrend({ build }: { build: CommunityBuild | null }) {
  const t = useTranslate();
  const { locale } = useI18n();
  const rows = useMemo(() => communityTrendRows(build), [build]);
  const formats = useMemo(() => {
    const plain = new Intl.NumberFormat(numberLocaleOf(locale));
    return { plain, rate: oneDecimalFormat(plain) };
  }, [locale]);
  return (
    <div className="draft-community-trend" data-testid="community-trend">
      <h4>{t("draftWorkspace.communityTrend")}</h4>
      {rows.length === 0 ? (
        <p className="muted-text">{t("draftWorkspace.communityEmpty")}</p>
      ) : (
        <ul>
          {rows.map((row) => (
            <li key={row.slot} data-slot={row.slot}>
              <span className="muted-text">{t(`draftWorkspace.trend.${row.slot}`)}</span> <b>{row.name}</b>{" "}
              <span>{formats.rate.format(row.winRate * 100)}%</span>{" "}
              <small className="muted-text">{t("pick.games", { n: formats.plain.format(row.games) })}</small>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
