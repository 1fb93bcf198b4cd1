// The two kinds of tactic pictures: a mock of the client's settings window and a minimap sketch.
import { ImageWithFallback } from "../components/ImageWithFallback";
import { PageIcon } from "../components/icons";
import { useI18n } from "../i18n/I18nContext";
import { mapImageUrl } from "../staticData/lookups";
import type { MapVisual, SettingsVisual } from "../guideLessons/guideTypes";
import { activeSettingsTab, SETTINGS_TABS } from "../guideLessons/settingsTabs";

export function SettingsMock({ visual }: { visual: SettingsVisual }) {
  const { t } = useI18n();
  const active = activeSettingsTab(visual.path);
  return (
    <figure className="guide-visual guide-settings">
      <figcaption>
        {t("guide.visual.settings")} · {t("guide.visual.verified")} · {visual.verified}
      </figcaption>
      <div className="guide-mock" aria-label={t("guide.visual.mock")}>
        <ul className="guide-mock-tabs">
          {SETTINGS_TABS.map((tab) => (
            <li key={tab} className={tab === active ? "guide-mock-tab-active" : undefined}>
              {tab}
            </li>
          ))}
        </ul>
        <div>
          <ol className="guide-path" aria-label={t("guide.path")}>
            {visual.path.map((step, index) => (
              <li key={`${index}-${step}`}>{step}</li>
            ))}
          </ol>
          {visual.controls.map((control) => (
            <div
              key={control.label}
              className={control.focus ? "guide-control guide-control-focus" : "guide-control"}
            >
              <span>{control.label}</span>
              <span>{control.value}</span>
            </div>
          ))}
        </div>
      </div>
    </figure>
  );
}

export function MapSketch({ visual }: { visual: MapVisual }) {
  const { t } = useI18n();
  const label = [visual.caption, ...visual.markers.map((marker) => marker.label)].join(", ");
  return (
    <figure className="guide-visual guide-map" aria-label={label}>
      <figcaption>
        {t("guide.visual.map")} · {visual.caption}
      </figcaption>
      <div className="guide-map-box">
        <ImageWithFallback
          src={mapImageUrl()}
          alt=""
          className="guide-map-picture"
          fallback={
            <span className="guide-map-fallback" aria-hidden="true">
              <PageIcon page="guide" size={40} />
            </span>
          }
        />
        <svg viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true">
          {(visual.routes ?? []).map((route, index) => (
            <polyline
              key={index}
              className={`guide-tone-${route.tone}`}
              points={route.points.map(([x, y]) => `${x},${y}`).join(" ")}
              fill="none"
            />
          ))}
        </svg>
        {visual.markers.map((marker, index) => (
          <span
            key={`${index}-${marker.label}`}
            className={`guide-marker guide-tone-${marker.tone}`}
            style={{ left: `${marker.x}%`, top: `${marker.y}%` }}
          >
            {index + 1}
          </span>
        ))}
      </div>
      <ol className="guide-map-legend">
        {visual.markers.map((marker, index) => (
          <li key={`${index}-${marker.label}`}>{marker.label}</li>
        ))}
      </ol>
    </figure>
  );
}
