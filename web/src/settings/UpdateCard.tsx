// Installed version, the manual update check and the install with its progress. Installing is
// held back while a champion select or a game runs.
import { useEffect, useState } from "react";
import { Badge, Button } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import type { LiveClientState } from "../liveClient/liveClient";
import { useI18n } from "../i18n/I18nContext";
import { isDesktopShell } from "../shell/presence";
import {
  checkForUpdate,
  getAppVersion,
  installPendingUpdate,
  lastUpdateError,
  progressTracker,
  type UpdateSummary,
} from "../update/updateClient";

type UpdateState = "idle" | "checking" | "installing";

export function UpdateCard({ clientState }: { clientState: LiveClientState }) {
  const { t } = useI18n();
  const desktop = isDesktopShell();
  const [state, setState] = useState<UpdateState>("idle");
  const [pending, setPending] = useState<UpdateSummary | null>(null);
  const [installed, setInstalled] = useState<string | null>(null);
  const [message, setMessage] = useState("");
  const [progress, setProgress] = useState<number | null>(null);
  const busy = state !== "idle";
  const playing = clientState === "in-game" || clientState === "champ-select";

  useEffect(() => {
    if (!desktop) return;
    let mounted = true;
    void getAppVersion().then((version) => {
      if (mounted) setInstalled(version);
    });
    return () => {
      mounted = false;
    };
  }, [desktop]);

  const check = async () => {
    setState("checking");
    setMessage("");
    setProgress(null);
    const offer = await checkForUpdate();
    setPending(offer);
    if (offer) {
      setMessage(
        fillTemplate(
          t("settings.update.available"),
          { version: offer.version, current: offer.currentVersion },
          "keep",
        ),
      );
    } else {
      const error = lastUpdateError();
      setMessage(error ? `${t("settings.update.error")}: ${error}` : t("settings.update.none"));
    }
    setState("idle");
  };

  const install = async () => {
    setState("installing");
    setProgress(null);
    const track = progressTracker();
    const result = await installPendingUpdate((event) => setProgress(track(event)));
    if (!result.ok) {
      setMessage(`${t("settings.update.error")}: ${result.message}`);
      setState("idle");
    }
  };

  let badge = installed ?? "—";
  if (state === "checking") badge = t("settings.update.checking");
  else if (state === "installing") badge = t("settings.update.installing");
  else if (pending) badge = pending.version;

  return (
    <section className="settings-card settings-update" data-group="settings.update">
      <h2 className="settings-card-title">{t("settings.update.title")}</h2>
      {installed && (
        <p className="settings-update-current">
          {fillTemplate(t("settings.update.current"), { version: installed }, "keep")}
        </p>
      )}
      <div className="settings-status-row">
        <Badge tone={pending ? "info" : "good"}>{badge}</Badge>
        <Button
          size="sm"
          className="settings-update-check"
          disabled={!desktop || busy}
          onClick={() => void check()}
        >
          {t("settings.update.check")}
        </Button>
        {pending && (
          <Button
            size="sm"
            variant="primary"
            className="settings-update-install"
            disabled={!desktop || playing || busy}
            onClick={() => void install()}
          >
            {t("settings.update.install")}
          </Button>
        )}
      </div>
      {playing && (
        <p className="settings-update-blocked" data-tone="warn">
          {t("settings.update.blockedInGame")}
        </p>
      )}
      {message && <p className="settings-update-message">{message}</p>}
      {pending?.body && (
        <div className="settings-update-notes">
          <strong>{t("settings.update.notes")}:</strong>
          <p>{pending.body}</p>
        </div>
      )}
      {state === "installing" && progress !== null && (
        <p className="settings-update-progress">{Math.round(progress * 100)}%</p>
      )}
      <p className="muted-text">{t("settings.update.endpointHint")}</p>
    </section>
  );
}
