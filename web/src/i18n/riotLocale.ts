// The game's locale code for a UI language, as its CDN and status service name them.
const RIOT_LOCALES: Readonly<Record<string, string>> = {
  en: "en_US",
  tr: "tr_TR",
  ru: "ru_RU",
  ko: "ko_KR",
  pt: "pt_BR",
  es: "es_ES",
  fr: "fr_FR",
  de: "de_DE",
};

export const riotLocaleOf = (language: string): string =>
  Object.hasOwn(RIOT_LOCALES, language) ? (RIOT_LOCALES[language] as string) : "en_US";
