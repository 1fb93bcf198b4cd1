// The archive card's commands: export (to a file inside the shell, a download outside it) and the
// two-click delete, with the one running and what the last one said.
import { useState } from "react";
import { clearArchive } from "../archive/front";
import { readArchiveLifecycle } from "../archive/lifecycle";
import { archiveInfo, exportArchive, type ArchiveInfo, type ExportResult } from "../archive/matchStore";
import { useI18n } from "../i18n/I18nContext";
import { isDesktopShell } from "../shell/presence";

export interface ArchiveActions {
  stats(owner: string): Promise<ArchiveInfo | null>;
  exportArchive(owner: string, options: { toFile: boolean }): Promise<ExportResult>;
  clear(): Promise<void>;
}

export const ARCHIVE_ACTIONS: ArchiveActions = {
  stats: archiveInfo,
  exportArchive,
  clear: clearArchive,
};

const SKINS_KEY = "lumenvault-skins-v1";
const COLLECTIONS_KEY = "lumenvault-collections-v1";

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

function clearTokenNow(): number | null {
  const reading = readArchiveLifecycle();
  return reading.readable ? reading.lifecycle.clearToken : null;
}

function offerDownload(json: string): void {
  const url = URL.createObjectURL(new Blob([json], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = `lumenvault-archive-${Date.now()}.json`;
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

function exportPath(path: string | null | undefined): string {
  if (!path) return "export-v1.json";
  const cut = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"));
  return `${path.slice(0, cut + 1)}export-v1.json`;
}

export function useArchiveCommands(
  puuid: string | null,
  actions: ArchiveActions,
  readStats: () => Promise<ArchiveInfo | null>,
) {
  const { t } = useI18n();
  const [busy, setBusy] = useState(false);
  const [armed, setArmed] = useState(false);
  const [message, setMessage] = useState("");

  const runExport = async () => {
    setBusy(true);
    setMessage("");
    const tokenBefore = clearTokenNow();
    try {
      const inShell = isDesktopShell();
      const result = await actions.exportArchive(puuid ?? "", { toFile: inShell });
      if (result.status === "cancelled") {
        // Only a clear that really happened may be reported as one; any other change under the
        // export just stops it.
        const tokenAfter = clearTokenNow();
        const cleared = tokenBefore !== null && tokenAfter !== null && tokenAfter > tokenBefore;
        setMessage(t(cleared ? "archive.deleteDone" : "archive.exportCancelled"));
        if (cleared) await readStats();
      } else if (inShell) {
        const info = await readStats();
        setMessage(exportPath(info?.path));
      } else {
        offerDownload(result.json);
        setMessage(t("archive.exportDone"));
      }
    } catch (error) {
      setMessage(messageOf(error));
    } finally {
      setBusy(false);
    }
  };

  const runDelete = async () => {
    if (!armed) {
      setArmed(true);
      return;
    }
    setArmed(false);
    setBusy(true);
    let failure: unknown = null;
    const step = async (work: () => unknown) => {
      try {
        await work();
      } catch (error) {
        failure ??= error;
      }
    };
    await step(() => actions.clear());
    await step(() => window.localStorage.removeItem(SKINS_KEY));
    await step(() => window.localStorage.removeItem(COLLECTIONS_KEY));
    setMessage(failure === null ? t("archive.deleteDone") : messageOf(failure));
    await readStats();
    setBusy(false);
  };

  return { busy, armed, message, runExport, runDelete };
}
