// Thirty days of the champion's win, pick and ban rates as three small line charts.
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import {
  CHART_HEIGHT,
  CHART_WIDTH,
  chartPoints,
  trendSeries,
  type ChampionTrends,
  type TrendChartData,
} from "../championFacts/championStats";
import { percent, grouped } from "../championFacts/figureText";

function TrendChart({ labelKey, data }: { labelKey: string; data: TrendChartData }) {
  const { t } = useI18n();
  const gamesLabel = t("champion.trend.games");
  if (data.values.length < 2) {
    return (
      <figure className="trend-chart" data-chart={labelKey}>
        <figcaption>{t(labelKey)}</figcaption>
        <p className="muted-text trend-thin">{t("champion.trend.thin")}</p>
      </figure>
    );
  }
  const min = Math.min(...data.values);
  const max = Math.max(...data.values);
  const last = data.values[data.values.length - 1] as number;
  const tooltip = data.days
    .map((day) => `${day.day} · ${grouped(day.games)}/${grouped(day.totalGames)} ${gamesLabel}`)
    .join("\n");
  return (
    <figure className="trend-chart" data-chart={labelKey} title={tooltip}>
      <figcaption>
        {t(labelKey)} <strong>{percent(last)}</strong>
      </figcaption>
      <svg
        viewBox={`0 0 ${CHART_WIDTH} ${CHART_HEIGHT}`}
        width={CHART_WIDTH}
        height={CHART_HEIGHT}
        aria-hidden="true"
      >
        <polyline points={chartPoints(data.values)} fill="none" stroke="currentColor" strokeWidth={2} />
      </svg>
      <div className="trend-range muted-text">
        {min !== max ? <span>{percent(min)}</span> : null}
        <span>{percent(max)}</span>
      </div>
    </figure>
  );
}

export function TrendCharts({ trends }: { trends: ChampionTrends | null }) {
  const { t } = useI18n();
  const series = trendSeries(trends);
  if (!series || !trends?.since) return null;
  return (
    <section className="champion-trends" data-testid="champion-trends">
      <h3>{t("champion.trend.title")}</h3>
      <p className="muted-text">{fillTemplate(t("champion.trend.since"), { date: trends.since }, "keep")}</p>
      <TrendChart labelKey="champion.trend.wr" data={series.winRate} />
      <TrendChart labelKey="champion.trend.pick" data={series.pickRate} />
      <TrendChart labelKey="champion.trend.ban" data={series.banRate} />
    </section>
  );
}
