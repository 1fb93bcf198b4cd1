// The sparkline and trend badge of the personal tiles.
import { sparklineGeometry, trendBadgeText } from "../../personal/trendGraphics";
import "./personal.css";

export function Sparkline({
  values,
  higherIsBetter,
  width = 84,
  height = 26,
}: {
  values: readonly number[];
  higherIsBetter: boolean;
  width?: number;
  height?: number;
}) {
  const geometry = sparklineGeometry(values, higherIsBetter, width, height);
  if (geometry === null) return null;
  const colour = geometry.good ? "var(--accent)" : "var(--danger)";
  return (
    <svg
      className="sparkline"
      width={width}
      height={height}
      viewBox={`0 0 ${width} ${height}`}
      aria-hidden="true"
    >
      <path d={geometry.area} fill={colour} opacity={0.15} />
      <path d={geometry.line} fill="none" stroke={colour} strokeWidth={1.5} />
      <circle cx={geometry.last[0]} cy={geometry.last[1]} r={2} fill={colour} />
    </svg>
  );
}

export function TrendBadge({
  delta,
  higherIsBetter,
  wholeNumber = false,
  stableLabel,
  windowLabel,
}: {
  delta: number | null;
  higherIsBetter: boolean;
  wholeNumber?: boolean;
  stableLabel: string;
  windowLabel: string;
}) {
  const badge = trendBadgeText(delta, higherIsBetter, wholeNumber);
  if (badge.direction === "flat")
    return (
      <span className="trend-badge trend-flat">
        <span aria-hidden="true">→</span> {stableLabel}
      </span>
    );
  return (
    <span className={`trend-badge ${badge.improving ? "trend-good" : "trend-bad"}`}>
      <span aria-hidden="true">{badge.direction === "up" ? "↑" : "↓"}</span> {badge.text} {windowLabel}
    </span>
  );
}
