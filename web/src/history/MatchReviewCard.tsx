// The review of one expanded match: highlight, creep-score and gold chart, key numbers, lists
// and summaries.
import { AxisBottom, AxisLeft, AxisRight } from "@visx/axis";
import { Group } from "@visx/group";
import { scaleLinear } from "@visx/scale";
import { Line, LinePath } from "@visx/shape";
import { useState } from "react";
import { Badge, ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championIdByName, championInfo } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { reviewHighlight, timelineNumbers, type MatchReview, type TimelinePoint } from "../coach/matchReview";
import type { MatchSlice } from "../coach/matchSlice";
import "./coach.css";

const CHART_HEIGHT = 220;
const CHART_WIDTH = 520;
const MARGIN = { top: 12, right: 48, bottom: 28, left: 40 };

export function ReviewChart({ points }: { points: readonly TimelinePoint[] }) {
  const { t } = useI18n();
  const [hover, setHover] = useState<TimelinePoint | null>(null);
  const innerWidth = CHART_WIDTH - MARGIN.left - MARGIN.right;
  const innerHeight = CHART_HEIGHT - MARGIN.top - MARGIN.bottom;
  const sorted = [...points].sort((a, b) => a.minute - b.minute);
  const x = scaleLinear<number>({
    domain: [sorted[0]?.minute ?? 0, Math.max(1, sorted[sorted.length - 1]?.minute ?? 1)],
    range: [0, innerWidth],
  });
  const cs = scaleLinear<number>({
    domain: [0, Math.max(1, ...sorted.map((p) => p.cs))],
    range: [innerHeight, 0],
    nice: true,
  });
  const gold = scaleLinear<number>({
    domain: [0, Math.max(1, ...sorted.map((p) => p.gold))],
    range: [innerHeight, 0],
    nice: true,
  });
  const nearest = (offsetX: number) => {
    const minute = x.invert(offsetX - MARGIN.left);
    return sorted.reduce(
      (best, point) => (Math.abs(point.minute - minute) < Math.abs(best.minute - minute) ? point : best),
      sorted[0]!,
    );
  };
  return (
    <figure className="review-chart" data-testid="review-chart">
      <svg
        width="100%"
        height={CHART_HEIGHT}
        viewBox={`0 0 ${CHART_WIDTH} ${CHART_HEIGHT}`}
        role="img"
        aria-label={t("review.timeline")}
        onMouseMove={(event) => {
          const box = event.currentTarget.getBoundingClientRect();
          setHover(nearest(((event.clientX - box.left) / box.width) * CHART_WIDTH));
        }}
        onMouseLeave={() => setHover(null)}
      >
        <Group left={MARGIN.left} top={MARGIN.top}>
          <LinePath
            data={sorted}
            x={(p) => x(p.minute)}
            y={(p) => cs(p.cs)}
            stroke="var(--accent, #4fd1c5)"
            strokeWidth={2}
            className="review-line-cs"
          />
          <LinePath
            data={sorted}
            x={(p) => x(p.minute)}
            y={(p) => gold(p.gold)}
            stroke="var(--gold, #e0b252)"
            strokeWidth={2}
            className="review-line-gold"
          />
          {hover ? (
            <Line
              from={{ x: x(hover.minute), y: 0 }}
              to={{ x: x(hover.minute), y: innerHeight }}
              stroke="currentColor"
              strokeOpacity={0.4}
            />
          ) : null}
          <AxisLeft scale={cs} numTicks={5} axisClassName="review-axis-cs" label={t("review.cs")} />
          <AxisRight
            scale={gold}
            left={innerWidth}
            numTicks={5}
            axisClassName="review-axis-gold"
            label={t("review.gold")}
          />
          <AxisBottom
            scale={x}
            top={innerHeight}
            numTicks={6}
            tickFormat={(value) => `${Number(value)}'`}
            axisClassName="review-axis-minutes"
          />
        </Group>
      </svg>
      {hover ? (
        <figcaption className="review-tooltip" role="status">
          {fillTemplate(t("review.minute"), { minute: hover.minute }, "keep")} · {t("review.cs")} {hover.cs} ·{" "}
          {t("review.gold")} {hover.gold}
        </figcaption>
      ) : null}
    </figure>
  );
}

export interface MatchReviewCardProps {
  review: MatchReview;
  timelinePoints: readonly TimelinePoint[];
  dataSource: "live-match" | "demo-template";
  slice: MatchSlice | null;
  tempoLine: string | null;
}

export function MatchReviewCard({
  review,
  timelinePoints,
  dataSource,
  slice,
  tempoLine,
}: MatchReviewCardProps) {
  const { t, locale } = useI18n();
  const highlight = slice ? reviewHighlight(slice) : null;
  const numbers = timelineNumbers(timelinePoints);
  const grouping = new Intl.NumberFormat(locale === "en" ? "en-US" : locale);
  const id = championIdByName(review.champion) ?? review.champion.toLowerCase();
  const list = (title: string, items: readonly string[], kind: string) => (
    <div className={`review-list review-${kind}`}>
      <h4>{t(title)}</h4>
      <ul>
        {items.map((item) => (
          <li key={item}>{item}</li>
        ))}
      </ul>
    </div>
  );
  return (
    <section className="match-review-card" data-testid="match-review" data-source={dataSource}>
      <header className="review-head">
        <ChampionPortrait id={id} size="lg" />
        <span className="review-heading">
          <span className="home-kicker">{t("review.eyebrow")}</span>
          <strong>{championInfo(id).name}</strong>
        </span>
        <Badge tone={dataSource === "live-match" ? "good" : "neutral"}>
          {t(dataSource === "live-match" ? "review.source.live" : "review.source.demo")}
        </Badge>
      </header>
      {highlight || tempoLine ? (
        <div className="review-insight">
          <span className="home-kicker">{t("review.insight")}</span>
          {highlight ? (
            <p className="review-highlight">
              <strong>{t(highlight.titleKey)}</strong>
              <span>{highlight.text}</span>
            </p>
          ) : null}
          {tempoLine ? <p className="review-tempo">{tempoLine}</p> : null}
        </div>
      ) : null}
      <div className="review-timeline">
        <h4>{t("review.timeline")}</h4>
        {timelinePoints.length > 0 ? (
          <ReviewChart points={timelinePoints} />
        ) : (
          <p className="muted-text">{t("review.timelineEmpty")}</p>
        )}
      </div>
      <dl className="review-numbers">
        <div>
          <dt>{t("review.cs10")}</dt>
          <dd>{numbers.cs10 ?? "—"}</dd>
        </div>
        <div>
          <dt>{t("review.cs15")}</dt>
          <dd>{numbers.cs15 ?? "—"}</dd>
        </div>
        <div>
          <dt>{t("review.finalGold")}</dt>
          <dd>{numbers.finalGold === null ? "—" : grouping.format(numbers.finalGold)}</dd>
        </div>
        <div>
          <dt>{t("review.csPerMin")}</dt>
          <dd>{numbers.csPerMin ?? "—"}</dd>
        </div>
        {slice ? (
          <>
            <div>
              <dt>{t("review.kp")}</dt>
              <dd>
                {slice.killParticipation === null ? "—" : `${Math.round(slice.killParticipation * 100)}%`}
              </dd>
            </div>
            <div>
              <dt>{t("review.goldDiff14")}</dt>
              <dd>
                {slice.laneGoldDiffAt14 === null
                  ? "—"
                  : `${slice.laneGoldDiffAt14 > 0 ? "+" : ""}${slice.laneGoldDiffAt14}`}
              </dd>
            </div>
          </>
        ) : null}
      </dl>
      <div className="review-lists">
        {list("review.mistakes", review.biggestMistakes, "mistakes")}
        {list("review.habits", review.strongestHabits, "habits")}
        {list("review.goals", review.nextMatchGoals, "goals")}
      </div>
      <dl className="review-summaries">
        <div>
          <dt>{t("review.csSummary")}</dt>
          <dd>{review.csTimelineSummary}</dd>
        </div>
        <div>
          <dt>{t("review.deathSummary")}</dt>
          <dd>{review.deathPatternSummary}</dd>
        </div>
        <div>
          <dt>{t("review.champAdvice")}</dt>
          <dd>{review.championAdvice}</dd>
        </div>
      </dl>
    </section>
  );
}
