// The settings page of the main window: preferences, HUD corner, service checks, updates, the
// client connection, the archive and the language, then the fair-play and privacy panel.
import { useState, type ReactNode } from "react";
import { setNativeHudModules } from "../api/hud";
import type { FlashKey as LearnedFlashKey } from "../builds/buildLearner";
import { Badge, Button, Checkbox, Chip, Range } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import type { LiveClientState } from "../liveClient/liveClient";
import { applyEffects, applyTheme } from "../components/theme";
import { useI18n } from "../i18n/I18nContext";
import { LanguageSelector } from "../i18n/LanguageSelector";
import { FLASH_KEYS, THEMES, UI_EFFECTS, USER_PREFS_PROFILES, type UserPrefs } from "../prefs/userPrefs";
import { loadOverlayPrefs, saveOverlayPrefs, type OverlayCorner } from "../sharedRecords/overlayPrefs";
import { isDesktopShell } from "../shell/presence";
import { regionLabel } from "../stats/regions";
import { ArchiveCard, type ArchiveActions, type ArchiveSyncLine } from "./ArchiveCard";
import { CompliancePanel } from "./CompliancePanel";
import {
  chooseProfile,
  masteryBoxChecked,
  moveMetaSlider,
  setMasteryFirst,
} from "../prefs/preferenceChanges";
import { CloudCard, HealthCard, type SettingsService } from "./ServiceCards";
import { UpdateCard } from "./UpdateCard";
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

const CORNERS: readonly OverlayCorner[] = ["top-left", "top-right", "bottom-left", "bottom-right"];

function Card({ group, title, children }: { group: string; title: string; children: ReactNode }) {
  return (
    <section className="settings-card" data-group={group}>
      <h2 className="settings-card-title">{title}</h2>
      {children}
    </section>
  );
}

// A theme is chosen from small cards that show its colours, its name and what it is like.
function ThemeChoice({
  active,
  onClick,
  children,
}: {
  active: boolean;
  onClick: () => void;
  children: ReactNode;
}) {
  return (
    <button type="button" className="settings-theme-choice" aria-pressed={active} onClick={onClick}>
      {children}
    </button>
  );
}

function Check({
  name,
  checked,
  label,
  onChange,
}: {
  name: string;
  checked: boolean;
  label: string;
  onChange: (checked: boolean) => void;
}) {
  return (
    <Checkbox
      className="settings-check"
      name={name}
      checked={checked}
      label={label}
      onChange={(event) => onChange(event.target.checked)}
    />
  );
}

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
  const [overlay, setOverlay] = useState(loadOverlayPrefs);
  const send = (fields: Partial<UserPrefs>) => onChange({ ...prefs, ...fields });
  const text = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");

  const chooseCorner = (corner: OverlayCorner) => {
    const next = { ...overlay, corner };
    setOverlay(next);
    saveOverlayPrefs(next);
    void setNativeHudModules({
      cs: next.cs,
      skill: next.skill,
      itemValue: next.itemValue,
      kda: next.kda,
      winProb: next.winProb,
      nextItem: next.nextItem,
      objectives: next.objectives,
      wardReminder: false,
      benchCorner: corner,
    });
  };

  const chooseTheme = (theme: UserPrefs["theme"]) => {
    applyTheme(theme);
    send({ theme });
  };
  const chooseEffects = (uiEffects: UserPrefs["uiEffects"]) => {
    applyEffects(uiEffects);
    send({ uiEffects });
  };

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
  const showLearned = learnedFlashKey !== null && learnedFlashKey.key !== prefs.flashKey;

  return (
    <div className="settings-page" data-page="settings">
      <header className="settings-head settings-card">
        <span className="settings-eyebrow">{t("settings.eyebrow")}</span>
        <h1>{t("settings.title")}</h1>
        <p className="muted-text">{t("settings.subtitle")}</p>
        <div className="settings-status-row">
          <Badge tone="good">{t("settings.localOnly")}</Badge>
        </div>
      </header>
      <div className="settings-grid">
        <Card group="settings.region" title={t("settings.region.title")}>
          <p className="settings-region-label">{regionLabel(prefs.region)}</p>
          <p className="muted-text">{t("settings.region.hint")}</p>
        </Card>
        <Card group="settings.profile" title={t("settings.profile.title")}>
          <p className="muted-text">{t("settings.profile.hint")}</p>
          <div className="settings-chips" data-choice="profile">
            {USER_PREFS_PROFILES.map((profile) => (
              <Chip
                key={profile}
                selected={prefs.profile === profile}
                onClick={() => send(chooseProfile(prefs, profile))}
              >
                {t(`profile.${profile}`)}
              </Chip>
            ))}
          </div>
          <div className="settings-slider" data-group="settings.metaSlider">
            <span className="settings-slider-title">{t("settings.metaSlider.title")}</span>
            <span className="muted-text">{t("settings.metaSlider.personal")}</span>
            <Range
              name="metaBias"
              min={0}
              max={100}
              step={5}
              value={prefs.metaBias}
              aria-label={t("settings.metaSlider.title")}
              onChange={(event) => send(moveMetaSlider(prefs, Number(event.target.value)))}
            />
            <span className="muted-text">{t("settings.metaSlider.meta")}</span>
            <output>{text("settings.metaSlider.value", { value: prefs.metaBias })}</output>
          </div>
          <div className="settings-mastery" data-group="settings.mastery">
            <strong>{t("settings.mastery.title")}</strong>
            <Check
              name="preferMastery"
              checked={masteryBoxChecked(prefs)}
              label={t("settings.mastery.label")}
              onChange={(checked) => send(setMasteryFirst(prefs, checked))}
            />
          </div>
        </Card>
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
        <Card group="settings.flashKey" title={t("settings.flashKey.title")}>
          <div className="settings-chips" data-choice="flashKey">
            {FLASH_KEYS.map((key) => (
              <Chip key={key} selected={prefs.flashKey === key} onClick={() => send({ flashKey: key })}>
                {text("settings.flashKey.option", { key })}
              </Chip>
            ))}
          </div>
          {showLearned && (
            <div className="settings-flash-learned">
              <p>
                {text("settings.flashKey.measured", {
                  key: learnedFlashKey.key,
                  n: learnedFlashKey.games,
                  pct: Math.round(learnedFlashKey.share * 100),
                })}
              </p>
              <Button size="sm" variant="primary" onClick={() => send({ flashKey: learnedFlashKey.key })}>
                {text("settings.flashKey.apply", { key: learnedFlashKey.key })}
              </Button>
            </div>
          )}
        </Card>
        <Card group="settings.theme" title={t("settings.theme.title")}>
          <div className="settings-chips" data-choice="theme">
            {THEMES.map((theme) => (
              <ThemeChoice key={theme} active={prefs.theme === theme} onClick={() => chooseTheme(theme)}>
                <span className="settings-theme-preview" data-theme-preview={theme} aria-hidden="true" />
                <span className="settings-theme-name">{t(`settings.theme.${theme}`)}</span>
                <small className="muted-text">{t(`settings.theme.${theme}.desc`)}</small>
              </ThemeChoice>
            ))}
          </div>
        </Card>
        <Card group="settings.fx" title={t("settings.fx.title")}>
          <div className="settings-chips" data-choice="uiEffects">
            {UI_EFFECTS.map((effects) => (
              <Chip
                key={effects}
                selected={prefs.uiEffects === effects}
                onClick={() => chooseEffects(effects)}
              >
                {t(effects === "full" ? "settings.fx.effectsFull" : "settings.fx.effectsReduced")}
              </Chip>
            ))}
          </div>
        </Card>
        <Card group="settings.overlay" title={t("settings.overlay.title")}>
          <p className="muted-text">{t("settings.overlay.hint")}</p>
          <div className="settings-chips" data-choice="corner">
            {CORNERS.map((corner) => (
              <Chip key={corner} selected={overlay.corner === corner} onClick={() => chooseCorner(corner)}>
                {t(`overlay.corner.${corner}`)}
              </Chip>
            ))}
          </div>
        </Card>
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
