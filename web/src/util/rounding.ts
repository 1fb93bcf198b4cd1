// The one rounding rule of the draft engine: halves go towards +∞.
export const roundHalfUp = (value: number): number => Math.round(value);

export const clamp = (value: number, low: number, high: number): number =>
  Math.min(high, Math.max(low, value));
