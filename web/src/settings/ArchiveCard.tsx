// The local match archive on the settings page: its counters, the history sync line, export and a
// two-click delete.
import { useCallback, useEffect, useState } from "react";
import { clearArchive } from "../archive/front";
import { readArchiveLifecycle } from "../archive/lifecycle";
import { archiveInfo, exportArchive, type ArchiveInfo, type ExportResult } from "../archive/matchStore";
import { Button } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { isDesktopShell } from "../shell/presence";
import { formatByteSize } from "../util/byteSize";

export interface ArchiveSyncLine {
  syncing: boolean;
  stop: string | null;
  added: number;
}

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

function SyncLine({ sync }: { sync: ArchiveSyncLine | null }) {
  const { t } = useI18n();
  if (!sync) return null;
  if (sync.syncing) return <p className="settings-archive-sync">{t("archive.syncing")}</p>;
  const line = (key: string, warn = false) => (
    <p className="settings-archive-sync" data-tone={warn ? "warn" : undefined}>
      {t(key)}
    </p>
  );
  switch (sync.stop) {
    case "auth":
      return line("archive.syncAuth", true);
    case "error":
      return line("archive.syncError", true);
    case "rate-limit":
    case "budget":
      return line("archive.syncPaused");
    case "complete":
      return line("archive.syncDone");
    default:
      return null;
  }
}

export function ArchiveCard({
  puuid,
  sync,
  actions = ARCHIVE_ACTIONS,
}: {
  puuid: string | null;
  sync: ArchiveSyncLine | null;
  actions?: ArchiveActions;
}) {
  const { t } = useI18n();
  const [stats, setStats] = useState<ArchiveInfo | null>(null);
  const [busy, setBusy] = useState(false);
  const [armed, setArmed] = useState(false);
  const [message, setMessage] = useState("");

  const readStats = useCallback(async () => {
    if (!puuid) return null;
    try {
      const info = await actions.stats(puuid);
      setStats(info);
      return info;
    } catch {
      setStats(null);
      return null;
    }
  }, [puuid, actions]);

  useEffect(() => {
    if (!puuid) return;
    let mounted = true;
    actions.stats(puuid).then(
      (info) => mounted && setStats(info),
      () => mounted && setStats(null),
    );
    return () => {
      mounted = false;
    };
  }, [puuid, actions]);

  // Without an own account id the archive shows as empty.
  const shown = puuid ? stats : null;
  const matches = shown?.matches ?? 0;
  const skipped = shown?.skipped ?? 0;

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

  const counters: Array<[string, string]> = shown
    ? [
        ["archive.effective", String(shown.effective)],
        ["archive.matches", String(shown.matches)],
        ["archive.withTimeline", String(shown.withTimeline)],
        ["archive.withRoster", String(shown.withRoster)],
        ["archive.size", formatByteSize(shown.bytes)],
        ...(skipped > 0 ? [["archive.skipped", String(skipped)] as [string, string]] : []),
      ]
    : [];

  return (
    <section className="settings-card settings-archive" data-group="archive">
      <h2 className="settings-card-title">{t("archive.title")}</h2>
      <p className="muted-text">{t("archive.hint")}</p>
      {matches === 0 && skipped === 0 ? (
        <p className="settings-archive-empty">{t("archive.empty")}</p>
      ) : (
        <dl className="settings-archive-counters">
          {counters.map(([key, value]) => (
            <div key={key} data-counter={key}>
              <dt>{t(key)}</dt>
              <dd>{value}</dd>
            </div>
          ))}
        </dl>
      )}
      {matches > 0 && <p className="muted-text">{t("archive.effectiveHint")}</p>}
      <SyncLine sync={sync} />
      <div className="settings-actions">
        <Button
          size="sm"
          className="settings-archive-export"
          disabled={busy || matches === 0}
          onClick={() => void runExport()}
        >
          {t("archive.export")}
        </Button>
        <Button
          size="sm"
          variant="danger"
          className="settings-archive-delete"
          data-armed={armed ? "true" : "false"}
          disabled={busy}
          onClick={() => void runDelete()}
        >
          {t(armed ? "archive.deleteConfirm" : "archive.delete")}
        </Button>
      </div>
      {message && <p className="settings-archive-message">{message}</p>}
      {shown?.path && (
        <p className="settings-archive-path muted-text" title={shown.path}>
          {shown.path}
        </p>
      )}
      <p className="muted-text">{t("archive.foot")}</p>
    </section>
  );
}
