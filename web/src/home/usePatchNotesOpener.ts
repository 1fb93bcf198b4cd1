// Opens the publisher's patch notes in the patch-notes window, falling back to the browser.
import { useCallback, useState } from "react";
import { openExternalLink } from "../api/shellCommands";
import { openPatchNotes } from "../api/windows";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { patchNotesUrl, twoPartPatch } from "../builds/patchPulse";

export function usePatchNotesOpener(version: string, patch: string | null | undefined) {
  const { t, locale } = useI18n();
  const [opening, setOpening] = useState(false);
  const [failed, setFailed] = useState(false);
  const open = useCallback(async () => {
    const url = patchNotesUrl(locale, version);
    const shownPatch = (patch && patch.split(".").slice(0, 2).join(".")) || twoPartPatch(version);
    setOpening(true);
    setFailed(false);
    try {
      const result = await openPatchNotes(
        url,
        fillTemplate(t("patchNotes.windowTitle"), { patch: shownPatch }, "empty"),
      );
      if (!result.ok) {
        await openExternalLink(url);
        // A blocked pop-up already fell back to the browser; nothing went wrong to report.
        if (result.message !== "popup-blocked") setFailed(true);
      }
    } catch {
      await openExternalLink(url).catch(() => undefined);
      setFailed(true);
    } finally {
      setOpening(false);
    }
  }, [locale, patch, t, version]);
  return { open, opening, failed };
}
