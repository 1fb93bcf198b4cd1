// The local match archive on the settings page: its counters, the history sync line, export and a
// two-click delete.
import { Button } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { formatByteSize } from "../util/byteSize";
import { SyncLine, type ArchiveSyncLine } from "./ArchiveSyncLine";
import { ARCHIVE_ACTIONS, useArchiveCommands, type ArchiveActions } from "./useArchiveCommands";
import { useArchiveStats } from "./useArchiveStats";

export type { ArchiveActions, ArchiveSyncLine };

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
  const { shown, readStats } = useArchiveStats(puuid, actions);
  const { busy, armed, message, runExport, runDelete } = useArchiveCommands(puuid, actions, readStats);
  const matches = shown?.matches ?? 0;
  const skipped = shown?.skipped ?? 0;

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
