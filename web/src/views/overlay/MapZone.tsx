// The minimap layer: objective timers at their map points and the planned first jungle clear.
import { useI18n } from "../../i18n/I18nContext";
import { clockText, jungleCampPoint } from "../../hud/objectiveTimers";
import type { OverlayPrefs } from "../../sharedRecords/overlayPrefs";
import type { MapContent } from "../../overlayModel/mapContent";
import { mapLayerSide, mapPanelWidth } from "../../overlayModel/overlayGeometry";

const DONE_AFTER_SEC = 15;

interface MapProps {
  content: MapContent;
  prefs: OverlayPrefs;
  clock: number;
  screenHeight: number;
}

export function MapZone({ content, prefs, clock, screenHeight }: MapProps) {
  const { t } = useI18n();
  const side = mapLayerSide(screenHeight, prefs.mapScale);
  const points = content.route
    .map((step) => ({ step, point: jungleCampPoint(step.camp, content.side) }))
    .filter(
      (entry): entry is { step: (typeof content.route)[number]; point: { x: number; y: number } } =>
        entry.point !== null,
    );
  const layer = (
    <div className="lv-ov-map-layer" style={{ width: side, height: side }}>
      {content.timers.map((timer) => (
        <span
          key={timer.id}
          className="lv-ov-map-timer"
          data-state={timer.state}
          style={{ left: timer.point.x * side, top: timer.point.y * side }}
        >
          {timer.estimated ? t("overlay.estShort") : ""}
          {clockText(timer.remaining ?? 0)}
        </span>
      ))}
      {points.length > 0 ? (
        <svg className="lv-ov-map-route" width={side} height={side} aria-hidden="true">
          <polyline points={points.map(({ point }) => `${point.x * side},${point.y * side}`).join(" ")} />
          {points.map(({ step, point }) => (
            <g key={step.camp}>
              <circle cx={point.x * side} cy={point.y * side} r={8} />
              <text x={point.x * side} y={point.y * side + 4} textAnchor="middle">
                {step.order}
              </text>
            </g>
          ))}
        </svg>
      ) : null}
    </div>
  );
  if (content.route.length === 0) return <div className="lv-ov-map">{layer}</div>;
  const last = content.route[content.route.length - 1]!;
  const panel = (
    <div className="lv-ov-map-panel" style={{ width: mapPanelWidth(side) }}>
      <div className="lv-ov-map-panel-head">
        <strong>{t("overlay.jg.pathTitle")}</strong> <span>{clockText(last.estFinishSec)}</span>
      </div>
      {content.route.map((step) => {
        const active = content.activeStep?.camp === step.camp;
        const done = step.estFinishSec <= clock - DONE_AFTER_SEC;
        return (
          <div key={step.camp} className="lv-ov-map-step" data-active={active} data-done={done}>
            <span>{step.order}</span> {t(step.labelKey)} <span>{clockText(step.estFinishSec)}</span>
            {active ? <em>{clockText(Math.max(0, step.estFinishSec - clock))}</em> : null}
          </div>
        );
      })}
      <div className="lv-ov-map-brand">LUMENVAULT</div>
    </div>
  );
  return (
    <div className="lv-ov-map" data-side={prefs.mapSide}>
      {prefs.mapSide === "right" ? panel : null}
      {layer}
      {prefs.mapSide === "left" ? panel : null}
    </div>
  );
}
