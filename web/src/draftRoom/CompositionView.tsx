// The composition radar of both teams and their damage mix bars.
import type { DraftState } from "../draft";
import { damageShares } from "../draftReadouts/damageShares";
import { RADAR_BOX, RADAR_GUIDES, radarModel, radarPoint, type RadarPoint } from "../draftReadouts/radar";
import { teamChampions } from "../draftReadouts/teams";
import { useTranslate } from "./useTranslate";

const polygon = (points: readonly RadarPoint[]) =>
  points.map((p) => `${p.x.toFixed(1)},${p.y.toFixed(1)}`).join(" ");

export function Radar({ draft }: { draft: DraftState }) {
  const t = useTranslate();
  const model = radarModel(draft);
  if (!model) return null;
  return (
    <svg
      className="draft-radar"
      data-testid="draft-radar"
      viewBox={`0 0 ${RADAR_BOX.width} ${RADAR_BOX.height}`}
      width={RADAR_BOX.width}
      height={RADAR_BOX.height}
      role="img"
      aria-label={model.axes.map((axis) => t(axis.key)).join(", ")}
    >
      {RADAR_GUIDES.map((share) => (
        <circle
          key={share}
          cx={RADAR_BOX.cx}
          cy={RADAR_BOX.cy}
          r={share * RADAR_BOX.radius}
          fill="none"
          className="draft-radar-guide"
        />
      ))}
      {model.axes.map((axis, index) => {
        const end = radarPoint(index, 100);
        return (
          <g key={axis.key}>
            <line x1={RADAR_BOX.cx} y1={RADAR_BOX.cy} x2={end.x} y2={end.y} className="draft-radar-axis" />
            <text x={axis.label.x} y={axis.label.y} textAnchor="middle" className="draft-radar-label">
              {t(axis.key)}
            </text>
          </g>
        );
      })}
      {model.enemy ? <polygon points={polygon(model.enemy)} className="draft-radar-enemy" /> : null}
      {model.ally ? <polygon points={polygon(model.ally)} className="draft-radar-ally" /> : null}
    </svg>
  );
}

function DamageBar({ champions, side }: { champions: readonly string[]; side: "ally" | "enemy" }) {
  const segments = damageShares(champions);
  if (segments.length === 0) return null;
  return (
    <div className={`draft-damage-bar is-${side}`} data-testid={`damage-${side}`}>
      {segments.map((segment) => (
        <span
          key={segment.kind}
          className={`draft-damage-${segment.kind}`}
          style={{ width: `${segment.pct}%` }}
        >
          {segment.label}
        </span>
      ))}
    </div>
  );
}

export function CompositionView({ draft }: { draft: DraftState }) {
  const t = useTranslate();
  const ally = teamChampions(draft.allyTeam, draft.unassignedAllyChampions);
  const enemy = teamChampions(draft.enemyTeam, draft.unassignedEnemyChampions);
  if (ally.length === 0 && enemy.length === 0) return <p className="muted-text">{t("pick.compEmpty")}</p>;
  return (
    <div className="draft-composition">
      <Radar draft={draft} />
      <DamageBar champions={ally} side="ally" />
      <DamageBar champions={enemy} side="enemy" />
      <p className="muted-text">{t("ingame.damageSource")}</p>
    </div>
  );
}
