// The two cards that talk to the statistics service: the preferences backup and the health check.
import { useCallback, useEffect, useState } from "react";
import { Badge, Button, Checkbox, type BadgeTone } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { applyPrefsBackup, buildPrefsBackup } from "../sharedRecords/prefsBackup";
import { checkMakerServiceHealth, type HealthVerdict } from "../stats/serviceHealth";

/** What the page needs of the statistics client. */
export interface SettingsService {
  baseUrl: string;
  putUserPrefs?: (prefs: unknown) => Promise<boolean>;
  getUserPrefs?: () => Promise<unknown>;
}

// The service answers the stored record; it may be the backup itself or carry it under `prefs`.
function backupOf(record: unknown): unknown {
  if (typeof record !== "object" || record === null) return null;
  const fields = record as { v?: unknown; prefs?: unknown };
  return fields.v === 1 ? record : fields.prefs;
}

export function CloudCard({
  service,
  enabled,
  onToggle,
}: {
  service: SettingsService | null;
  enabled: boolean;
  onToggle: (on: boolean) => void;
}) {
  const { t } = useI18n();
  const [busy, setBusy] = useState(false);
  const [message, setMessage] = useState("");

  const run = async (mode: "backup" | "restore") => {
    setBusy(true);
    setMessage("");
    try {
      if (!service?.putUserPrefs || !service.getUserPrefs) {
        setMessage(t("settings.cloud.noService"));
      } else if (mode === "backup") {
        const stored = await service.putUserPrefs(buildPrefsBackup());
        setMessage(t(stored ? "settings.cloud.backupOk" : "settings.cloud.failed"));
      } else {
        const applied = applyPrefsBackup(backupOf(await service.getUserPrefs()));
        setMessage(t(applied ? "settings.cloud.restoreOk" : "settings.cloud.empty"));
      }
    } catch {
      setMessage(t("settings.cloud.failed"));
    } finally {
      setBusy(false);
    }
  };

  return (
    <section className="settings-card settings-cloud" data-group="settings.cloud">
      <h2 className="settings-card-title">{t("settings.cloud.title")}</h2>
      <Checkbox
        className="settings-check"
        name="cloudSync"
        checked={enabled}
        label={t("settings.cloud.label")}
        onChange={(event) => onToggle(event.target.checked)}
      />
      <div className="settings-actions">
        <Button
          size="sm"
          className="settings-cloud-backup"
          disabled={!enabled || busy}
          onClick={() => void run("backup")}
        >
          {t("settings.cloud.backup")}
        </Button>
        <Button
          size="sm"
          className="settings-cloud-restore"
          disabled={!enabled || busy}
          onClick={() => void run("restore")}
        >
          {t("settings.cloud.restore")}
        </Button>
      </div>
      {message && <p className="settings-cloud-message">{message}</p>}
    </section>
  );
}

type HealthState = "idle" | "checking" | "ok" | "fail";

const HEALTH_BADGE: Record<HealthState, [string, BadgeTone]> = {
  ok: ["settings.health.ok", "good"],
  fail: ["settings.health.fail", "danger"],
  checking: ["settings.health.checking", "info"],
  idle: ["settings.health.idle", "info"],
};

export function HealthCard({ baseUrl, timeoutMs }: { baseUrl: string; timeoutMs?: number }) {
  const { t } = useI18n();
  // With an address the check runs once when the page opens, so the page starts out checking.
  const [state, setState] = useState<HealthState>(baseUrl !== "" ? "checking" : "idle");
  const [detailKey, setDetailKey] = useState<string | null>(null);

  const show = useCallback((verdict: HealthVerdict) => {
    setState(verdict.state);
    setDetailKey(verdict.detailKey);
  }, []);

  useEffect(() => {
    if (baseUrl === "") return;
    let mounted = true;
    void checkMakerServiceHealth(baseUrl, timeoutMs).then((verdict) => {
      if (mounted) show(verdict);
    });
    return () => {
      mounted = false;
    };
  }, [baseUrl, timeoutMs, show]);

  const retry = async () => {
    setState("checking");
    setDetailKey(null);
    show(await checkMakerServiceHealth(baseUrl, timeoutMs));
  };

  const [badgeKey, tone] = HEALTH_BADGE[state];
  return (
    <section className="settings-card settings-health" data-group="settings.health" data-state={state}>
      <h2 className="settings-card-title">{t("settings.health.title")}</h2>
      <p className="muted-text">
        {t(baseUrl !== "" ? "settings.health.configured" : "settings.health.mock")}
      </p>
      <div className="settings-status-row">
        <Badge tone={tone}>{t(badgeKey)}</Badge>
        <Button
          size="sm"
          className="settings-health-retry"
          disabled={state === "checking"}
          onClick={() => void retry()}
        >
          {t("settings.health.retry")}
        </Button>
      </div>
      {detailKey && <p className="settings-health-detail">{t(detailKey)}</p>}
    </section>
  );
}
