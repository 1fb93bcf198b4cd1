// The settings page of the main window: preferences, HUD corner, service checks, updates, the
// client connection, the archive and the language, then the fair-play and privacy panel.
import type { ReactNode } from "react";
import type { FlashKey as LearnedFlashKey } from "../builds/buildLearner";
import { Badge, Button } from "../components/ui";
import type { LiveClientState } from "../liveClient/liveClient";
import { useI18n } from "../i18n/I18nContext";
import { LanguageSelector } from "../i18n/LanguageSelector";
import type { UserPrefs } from "../prefs/userPrefs";
import { isDesktopShell } from "../shell/presence";
import { regionLabel } from "../stats/regions";
import { ArchiveCard, type ArchiveActions, type ArchiveSyncLine } from "./ArchiveCard";
import { CompliancePanel } from "./CompliancePanel";
import { EffectsCard, FlashKeyCard, OverlayCornerCard, ProfileCard, ThemeCard } from "./PreferenceCards";
import { CloudCard, HealthCard, type SettingsService } from "./ServiceCards";
import { Card, Check } from "./SettingsCard";
import { UpdateCard } from "./UpdateCard";
import { StorageBadge } from "./StorageBadge";
import { UploadReceiptLine } from "./UploadReceiptLine";
import "./settings.css";

export interface SettingsPanelProps {
  prefs: UserPrefs;
  onChange: (prefs: UserPrefs) => void;
  liveClientState: LiveClientState;
  puuid: string | null;
  archiveSync: ArchiveSyncLine | null;
  learnedFlashKey: LearnedFlashKey | null;
  /** The statistics client; null when the build has no service. */
  service: SettingsService | null;
  healthTimeoutMs?: number;
  archiveActions?: ArchiveActions;
}

type ToggleField =
  "autoPushLoadout" | "shareTelemetry" | "shareAnonMeta" | "discordPresence" | "autoStartWithSystem";

function lcuBadge(state: LiveClientState): string {
  switch (state) {
    case "champ-select":
      return "lcu.status.champSelect";
    case "in-game":
      return "lcu.status.inGame";
    case "waiting":
      return "lcu.status.connected";
    case "client-closed":
      return "lcu.status.offline";
    default:
      return "lcu.status.demo";
  }
}

export function SettingsPanel(props: SettingsPanelProps) {
  const { prefs, onChange, liveClientState, learnedFlashKey } = props;
  const { t } = useI18n();
  const desktop = isDesktopShell();
  const send = (fields: Partial<UserPrefs>) => onChange({ ...prefs, ...fields });

  // A card with one preference switch, titled and labelled from its group's texts.
  const toggle = (group: string, field: ToggleField, extra?: ReactNode) => (
    <Card group={`settings.${group}`} title={t(`settings.${group}.title`)}>
      <Check
        name={field}
        checked={prefs[field]}
        label={t(`settings.${group}.label`)}
        onChange={(checked) => send({ [field]: checked })}
      />
      {extra}
    </Card>
  );

  const clientGood = desktop && liveClientState !== "browser-preview" && liveClientState !== "client-closed";

  return (
    <div className="settings-page" data-page="settings">
      <header className="settings-head settings-card">
        <span className="settings-eyebrow">{t("settings.eyebrow")}</span>
        <p className="muted-text">{t("settings.subtitle")}</p>
        <div className="settings-status-row">
          <StorageBadge sync={props.archiveSync} />
        </div>
      </header>
      <div className="settings-grid">
        <Card group="settings.region" title={t("settings.region.title")}>
          <p className="settings-region-label">{regionLabel(prefs.region)}</p>
          <p className="muted-text">{t("settings.region.hint")}</p>
        </Card>
        <ProfileCard prefs={prefs} send={send} />
        {toggle("autoPush", "autoPushLoadout")}
        <CloudCard
          service={props.service}
          enabled={prefs.cloudSync}
          onToggle={(cloudSync) => send({ cloudSync })}
        />
        {toggle("telemetry", "shareTelemetry")}
        {toggle(
          "anonMeta",
          "shareAnonMeta",
          <>
            <p className="muted-text">{t("settings.anonMeta.foot")}</p>
            <UploadReceiptLine />
          </>,
        )}
        {toggle("discord", "discordPresence")}
        {toggle("autostart", "autoStartWithSystem")}
        <FlashKeyCard prefs={prefs} send={send} learnedFlashKey={learnedFlashKey} />
        <ThemeCard prefs={prefs} send={send} />
        <EffectsCard prefs={prefs} send={send} />
        <OverlayCornerCard />
        <HealthCard baseUrl={props.service?.baseUrl ?? ""} timeoutMs={props.healthTimeoutMs} />
        <UpdateCard clientState={liveClientState} />
        <Card group="settings.lcu" title={t("settings.lcu.title")}>
          <p className="muted-text">{t(desktop ? "settings.lcu.desktop" : "settings.lcu.browser")}</p>
          <div className="settings-status-row">
            <Badge tone={clientGood ? "good" : "warn"}>{t(lcuBadge(liveClientState))}</Badge>
          </div>
        </Card>
        <ArchiveCard puuid={props.puuid} sync={props.archiveSync} actions={props.archiveActions} />
        <Card group="settings.lang" title={t("settings.lang.title")}>
          <LanguageSelector />
          <p className="muted-text">{t("settings.onboard.hint")}</p>
          <div className="settings-actions">
            <Button
              size="sm"
              className="settings-onboard-replay"
              onClick={() => send({ onboardingDone: false })}
            >
              {t("settings.onboard.replay")}
            </Button>
          </div>
        </Card>
      </div>
      <CompliancePanel />
    </div>
  );
}
