// Number formats of the draft room: one decimal for rates.

/** The same locale as `format`, always with one decimal: rates as "52.4" or "52,4". */
export function oneDecimalFormat(format: Intl.NumberFormat): Intl.NumberFormat {
  return new Intl.NumberFormat(format.resolvedOptions().locale, {
    minimumFractionDigits: 1,
    maximumFractionDigits: 1,
  });
}
