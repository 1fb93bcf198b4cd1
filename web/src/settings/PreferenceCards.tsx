// The preference cards of the settings page: the advice profile with its meta slider and mastery
// box, the Flash key, the theme, the interface effects and the HUD corner.
import { useState, type ReactNode } from "react";
import { setNativeHudModules } from "../api/hud";
import type { FlashKey as LearnedFlashKey } from "../builds/buildLearner";
import { Button, Chip, Range } from "../components/ui";
import { applyEffects, applyTheme } from "../components/theme";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import {
  chooseProfile,
  masteryBoxChecked,
  moveMetaSlider,
  setMasteryFirst,
} from "../prefs/preferenceChanges";
import { FLASH_KEYS, THEMES, UI_EFFECTS, USER_PREFS_PROFILES, type UserPrefs } from "../prefs/userPrefs";
import { loadOverlayPrefs, saveOverlayPrefs, type OverlayCorner } from "../sharedRecords/overlayPrefs";
import { Card, Check } from "./SettingsCard";

const CORNERS: readonly OverlayCorner[] = ["top-left", "top-right", "bottom-left", "bottom-right"];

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

export function ProfileCard({
  prefs,
  send,
}: {
  prefs: UserPrefs;
  send: (fields: Partial<UserPrefs>) => void;
}) {
  const { t } = useI18n();
  const text = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");
  return (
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
  );
}

export function FlashKeyCard({
  prefs,
  send,
  learnedFlashKey,
}: {
  prefs: UserPrefs;
  send: (fields: Partial<UserPrefs>) => void;
  learnedFlashKey: LearnedFlashKey | null;
}) {
  const { t } = useI18n();
  const text = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");
  const showLearned = learnedFlashKey !== null && learnedFlashKey.key !== prefs.flashKey;
  return (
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
  );
}

export function ThemeCard({ prefs, send }: { prefs: UserPrefs; send: (fields: Partial<UserPrefs>) => void }) {
  const { t } = useI18n();
  const chooseTheme = (theme: UserPrefs["theme"]) => {
    applyTheme(theme);
    send({ theme });
  };
  return (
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
  );
}

export function EffectsCard({
  prefs,
  send,
}: {
  prefs: UserPrefs;
  send: (fields: Partial<UserPrefs>) => void;
}) {
  const { t } = useI18n();
  const chooseEffects = (uiEffects: UserPrefs["uiEffects"]) => {
    applyEffects(uiEffects);
    send({ uiEffects });
  };
  return (
    <Card group="settings.fx" title={t("settings.fx.title")}>
      <div className="settings-chips" data-choice="uiEffects">
        {UI_EFFECTS.map((effects) => (
          <Chip key={effects} selected={prefs.uiEffects === effects} onClick={() => chooseEffects(effects)}>
            {t(effects === "full" ? "settings.fx.effectsFull" : "settings.fx.effectsReduced")}
          </Chip>
        ))}
      </div>
    </Card>
  );
}

export function OverlayCornerCard() {
  const { t } = useI18n();
  const [overlay, setOverlay] = useState(loadOverlayPrefs);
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
  return (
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
  );
}
