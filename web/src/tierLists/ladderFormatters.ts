// Number formats of the ladder pages, in the number locale of the page language.
import { numberLocaleOf } from "../i18n/numberLocale";

const MINUS = "\u2212";

export interface LadderFormatters {
  /** A share 0..1 as a percentage with exactly one decimal. */
  percent(share: number): string;
  /** A count, grouped, without decimals. */
  integer(count: number): string;
  /** A change in percentage points with its sign; one that rounds to 0 is "0.0%". */
  signedPoints(points: number): string;
}

export function ladderFormatters(language: string): LadderFormatters {
  const locale = numberLocaleOf(language);
  const percent = new Intl.NumberFormat(locale, {
    style: "percent",
    minimumFractionDigits: 1,
    maximumFractionDigits: 1,
  });
  const integer = new Intl.NumberFormat(locale, { maximumFractionDigits: 0 });
  const oneDecimal = new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  return {
    percent: (share) => percent.format(share),
    integer: (count) => integer.format(count),
    signedPoints(points) {
      const rounded = Math.round(Math.abs(points) * 10) / 10;
      if (rounded === 0 || !Number.isFinite(rounded)) return "0.0%";
      return `${points > 0 ? "+" : MINUS}${oneDecimal.format(rounded)}%`;
    },
  };
}
