// The archive card's line on the history sync: running, or why it stopped.
import { useI18n } from "../i18n/I18nContext";
import { storageFaultOf } from "../archive/storageFault";

export interface ArchiveSyncLine {
  syncing: boolean;
  stop: string | null;
  added: number;
  /** Why the sync stopped, as the failing step said it. */
  message?: string;
}

const FAULT_KEYS = { "disk-full": "archive.syncDiskFull", "read-only": "archive.syncReadOnly" } as const;

/** The failure's line: the storage cause when the data folder is at fault. */
function errorKey(message: string | undefined): string {
  const fault = storageFaultOf(message);
  return fault ? FAULT_KEYS[fault] : "archive.syncError";
}

export function SyncLine({ sync }: { sync: ArchiveSyncLine | null }) {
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
      return line(errorKey(sync.message), true);
    case "rate-limit":
    case "budget":
      return line("archive.syncPaused");
    case "complete":
      return line("archive.syncDone");
    default:
      return null;
  }
}
