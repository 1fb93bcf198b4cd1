// Offers a pending release at the top of every page of the main window; installing waits while
// the player is in champion select or in a match.
import { useEffect, useRef, useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { isDesktopShell } from "../shell/presence";
import { Button } from "../components/ui";
import type { LiveClientState } from "../liveClient/liveClient";
import {
  checkForUpdate,
  installPendingUpdate,
  progressTracker,
  type UpdateSummary,
} from "../update/updateClient";

export const UPDATE_DISMISSED_KEY = "lumenvault-update-dismissed";
export const UPDATE_CHECK_DELAY_MS = 2_500;

function readDismissed(): string | null {
  try {
    return window.sessionStorage.getItem(UPDATE_DISMISSED_KEY);
  } catch {
    return null;
  }
}

export function UpdateBanner({ clientState }: { clientState: LiveClientState }) {
  const { t } = useI18n();
  const [offer, setOffer] = useState<UpdateSummary | null>(null);
  const [installing, setInstalling] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [fraction, setFraction] = useState<number | null>(null);
  const installingRef = useRef(false);

  useEffect(() => {
    if (!isDesktopShell()) return;
    let live = true;
    const timer = setTimeout(() => {
      void checkForUpdate().then((found) => {
        if (!live || !found) return;
        if (readDismissed() === found.version) return;
        setOffer(found);
      });
    }, UPDATE_CHECK_DELAY_MS);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, []);

  if (!isDesktopShell() || !offer) return null;

  const blocked = clientState === "in-game" || clientState === "champ-select";

  const install = async () => {
    if (blocked || installingRef.current) return;
    installingRef.current = true;
    setInstalling(true);
    setError(null);
    setFraction(null);
    const track = progressTracker();
    const result = await installPendingUpdate((progress) => setFraction(track(progress)));
    if (!result.ok) {
      setError(result.message);
      installingRef.current = false;
      setInstalling(false);
    }
  };

  const later = () => {
    try {
      window.sessionStorage.setItem(UPDATE_DISMISSED_KEY, offer.version);
    } catch {
      // Without session storage the banner still hides for this page.
    }
    setOffer(null);
  };

  return (
    <div className="lv-update-banner" role="status">
      <div className="lv-update-text">
        <strong className="lv-update-title">
          {fillTemplate(t("update.banner.title"), { version: offer.version }, "empty")}
        </strong>
        <p>
          {fillTemplate(
            t("update.banner.body"),
            { version: offer.version, current: offer.currentVersion },
            "empty",
          )}
        </p>
        {offer.body !== "" ? <p className="lv-update-notes">{offer.body}</p> : null}
        {blocked ? <p className="lv-update-blocked">{t("update.banner.blocked")}</p> : null}
        {error !== null ? (
          <p className="lv-update-error">{`${t("settings.update.error")}: ${error}`}</p>
        ) : null}
        {installing && fraction !== null ? (
          <p className="lv-update-progress">
            <span className="lv-spinner" aria-hidden="true" />
            {`${t("settings.update.installing")} ${Math.round(fraction * 100)}%`}
          </p>
        ) : null}
      </div>
      <div className="lv-update-actions">
        <Button
          variant="primary"
          className="lv-update-install"
          disabled={blocked || installing}
          onClick={() => void install()}
        >
          {t("update.banner.install")}
        </Button>
        <Button variant="quiet" disabled={installing} onClick={later}>
          {t("update.banner.later")}
        </Button>
      </div>
    </div>
  );
}
