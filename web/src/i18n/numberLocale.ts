// The number and date locale of a UI language: grouping and decimal marks as its players read them.
const NUMBER_LOCALES: Readonly<Record<string, string>> = {
  en: "en-US",
  tr: "tr-TR",
  ru: "ru-RU",
  ko: "ko-KR",
  pt: "pt-BR",
  es: "es-ES",
  fr: "fr-FR",
  de: "de-DE",
};

// Own keys only: a language read from settings must never reach an inherited property.
export const numberLocaleOf = (language: string): string =>
  Object.hasOwn(NUMBER_LOCALES, language) ? (NUMBER_LOCALES[language] as string) : "en-US";
