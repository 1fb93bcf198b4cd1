// The page head's storage badge: where the player's data lives, or a warning naming why it can
// no longer be written there.
import { Badge } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { ArchiveSyncLine } from "./ArchiveSyncLine";
import { storageFaultOf } from "../archive/storageFault";

const FAULT_KEYS = { "disk-full": "settings.storageDiskFull", "read-only": "settings.storageReadOnly" } as const;

export function StorageBadge({ sync }: { sync: ArchiveSyncLine | null }) {
  const { t } = useI18n();
  const fault = sync?.stop === "error" ? storageFaultOf(sync.message) : null;
  if (fault) return <Badge tone="warn">{t(FAULT_KEYS[fault])}</Badge>;
  return <Badge tone="good">{t("settings.localOnly")}</Badge>;
}
