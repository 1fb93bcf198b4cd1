// A page's module, or the feeds it reads, arrive the first time it is opened: the moment shows as a
// designed state.
import { LoadingState } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";

export function PageLoadingFallback() {
  const { t } = useI18n();
  return <LoadingState size="page" title={t("nav.pageLoading")} />;
}
