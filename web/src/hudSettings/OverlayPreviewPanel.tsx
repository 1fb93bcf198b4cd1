// The `overlay` page: which native HUD modules are drawn, where the bench card sits, the panels'
// offsets and sizes, calibration over the game, and a warning when the game cannot be drawn over.
import type { ReactNode } from "react";
import { Badge, Button, Checkbox, Kbd, Range, SegmentedControl, Toggle } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { OverlayCorner, OverlayPrefs } from "../sharedRecords/overlayPrefs";
import {
  LAYOUT_PANELS,
  NUDGE_STEP,
  SCALE_MAX,
  SCALE_MIN,
  SCALE_STEP,
  hudBadge,
  nudged,
  resetLayout,
  scaled,
} from "../hud/hudSettingsModel";
import { OverlayStage, modulePreview } from "./OverlayStage";
import { useHudSettings, type HudSettings } from "./useHudSettings";
import "./overlayPage.css";

type ModuleKey =
  | "cs"
  | "skill"
  | "itemValue"
  | "kda"
  | "winProb"
  | "nextItem"
  | "objectives"
  | "relics"
  | "wardReminder"
  | "jungleRoute"
  | "loadingScreen";
type CardSize = "featured" | "wide" | "normal";

const MODULE_CARDS: ReadonlyArray<[ModuleKey, CardSize]> = [
  ["cs", "featured"],
  ["itemValue", "wide"],
  ["skill", "normal"],
  ["kda", "normal"],
  ["loadingScreen", "normal"],
];
const NOTIFICATION_CARDS: ReadonlyArray<[ModuleKey, CardSize]> = [
  ["objectives", "featured"],
  ["nextItem", "wide"],
  ["winProb", "normal"],
  ["wardReminder", "normal"],
  ["jungleRoute", "normal"],
  ["relics", "normal"],
];
const CORNERS: readonly OverlayCorner[] = ["top-left", "top-right", "bottom-left", "bottom-right"];
const ARROWS: ReadonlyArray<[string, number, number]> = [
  ["←", -NUDGE_STEP, 0],
  ["→", NUDGE_STEP, 0],
  ["↑", 0, -NUDGE_STEP],
  ["↓", 0, NUDGE_STEP],
];

type Translate = (key: string) => string;

function ModuleCard({
  module,
  size,
  hud,
  t,
}: {
  module: ModuleKey;
  size: CardSize;
  hud: HudSettings;
  t: Translate;
}) {
  const on = hud.prefs[module];
  const usable =
    module === "loadingScreen" ? hud.inShell && !hud.busy : hud.inShell && hud.nativeEnabled && !hud.busy;
  const description =
    module === "itemValue"
      ? [t("overlay.itemValue"), t("overlay.goldTeam"), t("overlay.goldLane")].join(" / ")
      : t(`overlay.mod.${module}Desc`);
  return (
    <article
      className={`lv-hud-module is-${size}${on ? " is-on" : ""}`}
      data-module={module}
      data-on={on ? "true" : "false"}
    >
      <div className="lv-hud-module-preview">{modulePreview(module, t)}</div>
      <div className="lv-hud-module-body">
        <h4>{t(`overlay.mod.${module}`)}</h4>
        <p>{description}</p>
        <div className="lv-hud-module-foot">
          <Badge>{t(module === "loadingScreen" ? "overlay.phaseBadge" : "overlay.nativeBadge")}</Badge>
          <span className="lv-hud-module-status">
            {t(on ? "overlay.statusActive" : "overlay.statusInactive")}
          </span>
          <Toggle
            className="lv-hud-switch"
            label={t(on ? "overlay.on" : "overlay.off")}
            checked={on}
            disabled={!usable}
            onChange={() => void hud.apply({ ...hud.prefs, [module]: !on } as OverlayPrefs)}
          />
        </div>
      </div>
    </article>
  );
}

function Gallery({
  title,
  body,
  cards,
  hud,
  t,
}: {
  title: string;
  body?: string;
  cards: typeof MODULE_CARDS;
  hud: HudSettings;
  t: Translate;
}) {
  return (
    <section className="lv-hud-gallery-block">
      <h3>{title}</h3>
      {body ? <p className="muted-text">{body}</p> : null}
      <div className="lv-hud-gallery">
        {cards.map(([module, size]) => (
          <ModuleCard key={module} module={module} size={size} hud={hud} t={t} />
        ))}
      </div>
    </section>
  );
}

function CalibrateButton({ hud, t }: { hud: HudSettings; t: Translate }) {
  return (
    <Button
      variant="primary"
      className="lv-hud-calibrate"
      disabled={hud.busy}
      onClick={() => void hud.toggleCalibration()}
    >
      {t(hud.calibrating ? "overlay.calibrateStop" : "overlay.calibrateStart")} <Kbd>Alt</Kbd>
    </Button>
  );
}

function LayoutCard({ hud, t }: { hud: HudSettings; t: Translate }) {
  const { prefs } = hud;
  const locked = prefs.fixedLayout || hud.busy;
  return (
    <section className="lv-hud-card lv-hud-layout">
      <h3>{t("overlay.layoutTitle")}</h3>
      <p className="muted-text">{t("overlay.layoutHint")}</p>
      <Checkbox
        className="lv-hud-fixed"
        checked={prefs.fixedLayout}
        disabled={hud.busy}
        onChange={() => void hud.apply({ ...prefs, fixedLayout: !prefs.fixedLayout })}
        label={
          <span className="lv-hud-fixed-text">
            <strong>{t("overlay.fixedTitle")}</strong>
            <span className="muted-text">{t("overlay.fixedHint")}</span>
          </span>
        }
      />
      <div className="lv-hud-nudge-grid">
        {LAYOUT_PANELS.map((panel) => (
          <div key={panel} className="lv-hud-nudge-row" data-panel={panel}>
            <span className="lv-hud-nudge-name">{t(`overlay.nudge.${panel}`)}</span>
            <span className="lv-hud-nudge-at">
              {prefs.nudge[panel].x}, {prefs.nudge[panel].y}
            </span>
            <span className="lv-hud-arrows">
              {ARROWS.map(([arrow, dx, dy]) => (
                <Button
                  key={arrow}
                  variant="secondary"
                  size="sm"
                  aria-label={arrow}
                  disabled={locked}
                  onClick={() => void hud.apply(nudged(hud.prefs, panel, dx, dy))}
                >
                  {arrow}
                </Button>
              ))}
            </span>
            <label className="lv-hud-scale">
              {t("overlay.scaleLabel")}
              <Range
                min={SCALE_MIN}
                max={SCALE_MAX}
                step={SCALE_STEP}
                value={prefs.scale[panel]}
                disabled={locked}
                onChange={(event) => void hud.apply(scaled(hud.prefs, panel, Number(event.target.value)))}
              />
              <span className="lv-hud-scale-value">{prefs.scale[panel]}%</span>
            </label>
          </div>
        ))}
      </div>
      {prefs.fixedLayout ? <p className="lv-hud-lock-note">{t("overlay.fixedLockNote")}</p> : null}
      <p className="muted-text">{t("overlay.tabFixedNote")}</p>
      <p className="muted-text">{t("overlay.altGrabNote")}</p>
      <div className="lv-hud-actions">
        <CalibrateButton hud={hud} t={t} />
        <Button
          variant="secondary"
          className="lv-hud-reset"
          disabled={locked}
          onClick={() => void hud.apply(resetLayout(prefs))}
        >
          {t("overlay.nudgeReset")}
        </Button>
        <span className="muted-text">{t("overlay.calibrateBody")}</span>
      </div>
    </section>
  );
}

const Card = ({
  className,
  title,
  body,
  extra,
}: {
  className: string;
  title: string;
  body: string;
  extra?: ReactNode;
}) => (
  <section className={`lv-hud-card ${className}`}>
    <h3>{title}</h3>
    <p>{body}</p>
    {extra}
  </section>
);

export function OverlayPreviewPanel() {
  const { t } = useI18n();
  const hud = useHudSettings();
  const available = hud.inShell && hud.nativeEnabled;
  const exclusive = hud.compat?.exclusiveFullscreen === true;
  const unknownMode = hud.compat?.modeDetectionFailed === true;
  const badge = hudBadge(hud);
  const cornerUsable = available && !hud.busy;
  return (
    <div className="lv-hud-page" data-page="overlay" data-available={available ? "true" : "false"}>
      {hud.inShell && !hud.nativeEnabled ? (
        <Card
          className="lv-hud-disabled"
          title={t("overlay.disabledTitle")}
          body={t("overlay.disabledBody")}
        />
      ) : null}
      <section className="lv-hud-card lv-hud-hero">
        <span className="lv-hud-eyebrow">{t("overlay.hudEyebrow")}</span>
        <h2>{t("overlay.hudTitle")}</h2>
        <p className="muted-text">{t("overlay.hudSubtitle")}</p>
        <div className="lv-hud-hero-actions">
          <span className="lv-hud-status">
            <Badge tone={badge.tone}>{t(badge.key)}</Badge>
          </span>
          {available ? <CalibrateButton hud={hud} t={t} /> : null}
        </div>
        {hud.layoutError !== null ? (
          <p className="lv-hud-save-error" role="alert">
            {t("overlay.layoutNotSaved")} {hud.layoutError}
          </p>
        ) : null}
      </section>
      {exclusive ? (
        <Card
          className="lv-hud-warning lv-hud-exclusive"
          title={t("overlay.compatExclusiveTitle")}
          body={t("overlay.compatExclusiveBody")}
          extra={<p className="muted-text">{t("overlay.compatExclusivePath")}</p>}
        />
      ) : unknownMode ? (
        <Card
          className="lv-hud-warning lv-hud-unknown"
          title={t("overlay.compatUnknownTitle")}
          body={t("overlay.compatUnknownBody")}
          extra={<p className="muted-text">{t("overlay.compatExclusivePath")}</p>}
        />
      ) : null}
      <Gallery title={t("overlay.gallery.modules")} cards={MODULE_CARDS} hud={hud} t={t} />
      <Gallery
        title={t("overlay.gallery.notifications")}
        body={t("overlay.gallery.notificationsBody")}
        cards={NOTIFICATION_CARDS}
        hud={hud}
        t={t}
      />
      <div className="lv-hud-setup">
        <Card className="lv-hud-arch" title={t("overlay.archTitle")} body={t("overlay.archBody")} />
        <Card
          className="lv-hud-corner"
          title={t("overlay.cornerTitle")}
          body={t("overlay.cornerHint")}
          extra={
            <SegmentedControl
              className="lv-hud-corner-buttons"
              label={t("overlay.cornerTitle")}
              size="sm"
              items={CORNERS.map((corner) => ({
                id: corner,
                label: t(`overlay.corner.${corner}`),
                disabled: !cornerUsable,
              }))}
              value={hud.prefs.corner}
              onChange={(corner) => void hud.apply({ ...hud.prefs, corner })}
            />
          }
        />
      </div>
      <OverlayStage prefs={hud.prefs} />
      {available ? <LayoutCard hud={hud} t={t} /> : null}
      <Card className="lv-hud-retired" title={t("overlay.retiredTitle")} body={t("overlay.retiredBody")} />
      <p className="lv-hud-disclaimer muted-text">{t("overlay.disclaimer")}</p>
    </div>
  );
}

export default OverlayPreviewPanel;
