// The LP history card: the solo queue's chart, standing and net change over a week and a month.
import type { LpSample } from "../archive/recordTypes";
import { fillTemplate } from "../i18n/fillTemplate";
import { Badge, Chip, Stat } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { numberLocaleOf } from "../i18n/numberLocale";
import { lpChangeOver } from "../personal/lpMath";
import {
  chartGeometry,
  lpPoints,
  lpQueueOf,
  netChangeText,
  SOLO_QUEUE,
  standingText,
} from "../playerProfile/lpHistory";
import "./profile.css";
import { Card } from "./ProfileCard";

const DAY_MS = 86_400_000;

export function LpCard({ samples, now }: { samples: readonly LpSample[]; now: number }) {
  const { t, locale } = useI18n();
  const queue = lpQueueOf(samples);
  const points = lpPoints(samples, queue, now);
  const latest = [...samples]
    .filter((sample) => sample.queueType.toUpperCase() === queue)
    .sort((a, b) => a.ts - b.ts)
    .at(-1);
  const queueSamples = samples.filter((sample) => sample.queueType.toUpperCase() === queue);
  const dateFormat = new Intl.DateTimeFormat(numberLocaleOf(locale), { dateStyle: "medium" });
  const change = (label: string, value: number | null) => (
    <Stat
      size="sm"
      className={`lv-lp-chip${value !== null && value > 0 ? " is-up" : value !== null && value < 0 ? " is-down" : ""}`}
      label={label}
      value={netChangeText(value)}
      tone={value !== null && value > 0 ? "good" : value !== null && value < 0 ? "danger" : "neutral"}
    />
  );
  return (
    <Card
      title={t("profile.lp.title")}
      badge={
        <Badge>
          {t("profile.lp.badge")} ·{" "}
          {t(queue === SOLO_QUEUE ? "profile.lp.queue.solo" : "profile.lp.queue.flex")}
        </Badge>
      }
      className="lv-profile-lp"
    >
      {points.length < 2 ? (
        <p className="muted-text">
          {latest ? `${standingText(latest)} — ` : ""}
          {t("profile.lp.empty")}
        </p>
      ) : (
        (() => {
          const chart = chartGeometry(points);
          return (
            <>
              <div className="lv-lp-chips">
                <Chip className="lv-lp-chip" tone="accent">
                  {standingText(points.at(-1)!.sample)}
                </Chip>
                {change(t("profile.lp.net7"), lpChangeOver(queueSamples, 7 * DAY_MS, now))}
                {change(t("profile.lp.net30"), lpChangeOver(queueSamples, 30 * DAY_MS, now))}
                <Chip className="lv-lp-chip">
                  {fillTemplate(t("profile.lp.samples"), { n: points.length }, "keep")}
                </Chip>
              </div>
              <svg
                viewBox="0 0 600 150"
                className={`lv-lp-chart ${chart.rising ? "is-rising" : "is-falling"}`}
                role="img"
                aria-label={chart.ariaLabel}
                data-points={points.length}
              >
                <path className="lv-lp-area" d={chart.area} />
                <path className="lv-lp-line" d={chart.line} />
                <circle cx={chart.points.at(-1)!.x} cy={chart.points.at(-1)!.y} r={3.5} />
                {chart.high ? (
                  <text x={chart.high.x} y={chart.high.y} textAnchor="middle">
                    {chart.high.label}
                  </text>
                ) : null}
                {chart.low ? (
                  <text x={chart.low.x} y={chart.low.y} textAnchor="middle">
                    {chart.low.label}
                  </text>
                ) : null}
              </svg>
              <p className="lv-lp-dates muted-text">
                <span>{dateFormat.format(points[0]!.ts)}</span>
                <span>{dateFormat.format(points.at(-1)!.ts)}</span>
              </p>
            </>
          );
        })()
      )}
    </Card>
  );
}
