/** The five-point form of a 0 to 100 score: "4.3". */
export const fivePoint = (score: number): string => (Math.round(score / 2) / 10).toFixed(1);
