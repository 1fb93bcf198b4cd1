// Translations with their "{name}" placeholders filled, as the draft room's texts use them.
import { useCallback } from "react";
import { fillTemplate, type Translate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";

export function useTranslate(): Translate {
  const { t } = useI18n();
  return useCallback((key, vars) => (vars ? fillTemplate(t(key), vars, "empty") : t(key)), [t]);
}
