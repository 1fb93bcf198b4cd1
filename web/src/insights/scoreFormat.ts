// How the draft room writes a 0 to 100 score, and which values of a list stand out.

const finiteScore = (score: number | null | undefined): number =>
  typeof score === "number" && Number.isFinite(score) ? score : 0;

/** The score on five stars with one decimal; a missing score counts as 0. */
export const starScore = (score: number | null | undefined): number =>
  Math.round(finiteScore(score) / 2) / 10;

/** The star score as shown, always with its decimal: "4.0". */
export const starScoreText = (score: number | null | undefined): string => starScore(score).toFixed(1);

export const scoreLabel = (score: number | null | undefined): string =>
  `${starScoreText(score)}/5 · ${Math.round(finiteScore(score))}/100`;

/** Mean + 0.75 deviations; infinite (nothing stands out) with under 4 values or a deviation under 1. */
export function outlierThreshold(values: readonly number[]): number {
  if (values.length < 4) return Number.POSITIVE_INFINITY;
  const mean = values.reduce((sum, value) => sum + value, 0) / values.length;
  const deviation = Math.sqrt(values.reduce((sum, value) => sum + (value - mean) ** 2, 0) / values.length);
  return deviation < 1 ? Number.POSITIVE_INFINITY : mean + 0.75 * deviation;
}

/** @public Part of the module's interface, though no page calls it yet. */
export const signedOneDecimal = (value: number): string => `${value >= 0 ? "+" : ""}${value.toFixed(1)}`;
