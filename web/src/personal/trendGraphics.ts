// Geometry of the sparkline and the text of the trend badge, shared by the home tiles and the
// history page's progress strip.

export interface SparklineGeometry {
  points: Array<[number, number]>;
  line: string;
  area: string;
  last: [number, number];
  /** Whether the line moved the good way for the metric: drawn in the accent colour, else danger. */
  good: boolean;
}

export function sparklineGeometry(
  values: readonly number[],
  higherIsBetter: boolean,
  width = 84,
  height = 26,
): SparklineGeometry | null {
  if (values.length < 2) return null;
  const min = Math.min(...values);
  const max = Math.max(...values);
  const span = max - min || 1;
  const points = values.map((value, index): [number, number] => [
    (index / (values.length - 1)) * width,
    height - 3 - ((value - min) / span) * (height - 6),
  ]);
  const line = points.map(([x, y], index) => `${index === 0 ? "M" : "L"}${x} ${y}`).join(" ");
  const area = `${line} L${width} ${height} L0 ${height} Z`;
  return {
    points,
    line,
    area,
    last: points[points.length - 1]!,
    good: values[values.length - 1]! >= values[0]! === higherIsBetter,
  };
}

export interface TrendBadgeText {
  direction: "flat" | "up" | "down";
  /** The signed size, e.g. "+0.4" or "−12"; empty for a flat trend. */
  text: string;
  improving: boolean | null;
}

const MINUS = "\u2212";

export function trendBadgeText(
  delta: number | null,
  higherIsBetter: boolean,
  wholeNumber = false,
): TrendBadgeText {
  if (delta === null || delta === 0) return { direction: "flat", text: "", improving: null };
  const size = wholeNumber ? Math.round(Math.abs(delta)) : Math.round(Math.abs(delta) * 10) / 10;
  const shown = wholeNumber ? String(size) : size.toFixed(1);
  return {
    direction: delta > 0 ? "up" : "down",
    text: `${delta > 0 ? "+" : MINUS}${shown}`,
    improving: delta > 0 === higherIsBetter,
  };
}
