// What the coach card shows before it has a profile: how to link an account, the error or empty
// state with a retry, or the loading skeleton.
import { Button } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { CoachStatus } from "../coach/coachProfile";

export function CoachState({ status, onRetry }: { status: CoachStatus; onRetry: () => void }) {
  const { t } = useI18n();
  return (
    <div className="coach-state">
      {status === "unlinked" ? (
        <>
          <strong>{t("coach.unlinked.title")}</strong>
          <p>{t("coach.unlinked.body")}</p>
          <ol>
            <li>{t("coach.unlinked.step1")}</li>
            <li>{t("coach.unlinked.step2")}</li>
            <li>{t("coach.unlinked.step3")}</li>
          </ol>
        </>
      ) : status === "error" || status === "empty" ? (
        <>
          <strong>{t(`coach.${status}.title`)}</strong>
          <p>{t(`coach.${status}.body`)}</p>
          <Button onClick={onRetry}>{t("coach.retry")}</Button>
        </>
      ) : (
        <>
          <strong>{t("coach.loading")}</strong>
          <p>{t("coach.loadingDetail")}</p>
          <div className="coach-skeleton" aria-hidden="true" />
        </>
      )}
    </div>
  );
}
