import { useId } from "react";
import { LOCALES, isLocale, useI18n } from "./I18nContext";

export function LanguageSelector() {
  const { locale, setLocale, t, localeNames } = useI18n();
  const id = useId();
  return (
    <div className="language-selector">
      <label htmlFor={id}>{t("settings.lang.title")}</label>
      <select
        id={id}
        title={localeNames[locale]}
        value={locale}
        onChange={(event) => {
          if (isLocale(event.target.value)) setLocale(event.target.value);
        }}
      >
        {LOCALES.map((code) => (
          <option key={code} value={code}>
            {localeNames[code]}
          </option>
        ))}
      </select>
    </div>
  );
}
