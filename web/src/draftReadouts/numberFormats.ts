// Number formats of the draft room: the UI language's in the pick deck, and one decimal for rates.
const NUMBER_LOCALES: Readonly<Record<string, string>> = {
  pt: "pt-BR",
  ko: "ko-KR",
  ru: "ru-RU",
  tr: "tr-TR",
  de: "de-DE",
  es: "es-ES",
  fr: "fr-FR",
};

export const numberLocaleOf = (language: string): string => NUMBER_LOCALES[language] ?? "en-US";

/** The same locale as `format`, always with one decimal: rates as "52.4" or "52,4". */
export function oneDecimalFormat(format: Intl.NumberFormat): Intl.NumberFormat {
  return new Intl.NumberFormat(format.resolvedOptions().locale, {
    minimumFractionDigits: 1,
    maximumFractionDigits: 1,
  });
}
