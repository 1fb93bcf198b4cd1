// Shows the release highlights once, on the first start after the program was updated.
import { useCallback, useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { Icon } from "../components/icons";
import { Button, Dialog } from "../components/ui";
import { APP_VERSION, isNewerVersion } from "../update/updateClient";

export const LAST_SEEN_VERSION_KEY = "lumenvault-last-seen-version";
export const WHATS_NEW_ITEMS = ["homeMeta", "finalAnatomy", "customSet", "championPolish"] as const;

function storeSeen(version: string): void {
  try {
    window.localStorage.setItem(LAST_SEEN_VERSION_KEY, version);
  } catch {
    // Unwritable storage: the dialog may show again next start, which is harmless.
  }
}

/** Whether to show the dialog now; stamps the version on a first start. */
export function shouldShowWhatsNew(appVersion: string = APP_VERSION): boolean {
  let stored: string | null;
  try {
    stored = window.localStorage.getItem(LAST_SEEN_VERSION_KEY);
  } catch {
    stored = null;
  }
  if (!stored) {
    storeSeen(appVersion);
    return false;
  }
  return isNewerVersion(appVersion, stored);
}

export function WhatsNewDialog() {
  const { t } = useI18n();
  const [open, setOpen] = useState(() => shouldShowWhatsNew());
  const close = useCallback(() => {
    storeSeen(APP_VERSION);
    setOpen(false);
  }, []);
  return (
    <Dialog
      open={open}
      onClose={close}
      className="lv-whatsnew"
      eyebrow={
        <>
          <Icon name="spark" size={14} />
          <span>{t("whatsnew.eyebrow")}</span>
        </>
      }
      title={fillTemplate(t("whatsnew.title"), { version: APP_VERSION }, "empty")}
      closeLabel={t("nav.command.close")}
      actions={
        <Button variant="primary" onClick={close}>
          {t("whatsnew.gotIt")}
        </Button>
      }
    >
      <ul className="lv-whatsnew-list">
        {WHATS_NEW_ITEMS.map((item) => (
          <li key={item}>
            <strong>{t(`whatsnew.${item}.title`)}</strong>
            <span>{t(`whatsnew.${item}.body`)}</span>
          </li>
        ))}
      </ul>
    </Dialog>
  );
}
