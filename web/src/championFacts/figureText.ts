// How the champion pages write their figures: rates with one decimal, counts grouped the English
// way, and the tone of a win rate around an even game.
export const percent = (value: number) => `${(value * 100).toFixed(1)}%`;
export const grouped = (value: number) => value.toLocaleString("en-US");
export const rateTone = (rate: number) => (rate >= 0.52 ? "good" : rate < 0.48 ? "bad" : "even");
