// The small texts the ban card's lists share: a rate as a percentage, a sample size, and the role
// a suggestion is for.
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { roleOfLaneFocus, type BanSuggestion } from "../champSelect/banLists";

export const banPercent = (rate: number) => `${Math.round(rate * 100)}%`;

export function useBanTexts() {
  const { t } = useI18n();
  return {
    sample: (n: number) => fillTemplate(t("banPanel.sample"), { n }, "keep"),
    roleLabel(entry: BanSuggestion) {
      const role = roleOfLaneFocus(entry.laneFocus);
      return role ? t(`role.${role}`) : t("banPanel.metaOnly");
    },
  };
}
