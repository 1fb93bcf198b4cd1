// Where the player died in one opened match, on the minimap, from the match timeline.
import { useEffect, useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { mapImageUrl } from "../staticData/lookups";
import { clockText, deathPhase, deathPoints, type DeathPoint } from "../matchHistory/deathMap";
import type { Participant, TimelineClient } from "../matchHistory/matchDetail";

export interface DeathMapProps {
  matchId: string;
  ownPid: number | null;
  deaths: number;
  client: TimelineClient | null;
  participants: readonly Participant[];
}

const PHASES = ["early", "mid", "late"] as const;

function killerChampion(
  timeline: unknown,
  killer: number | null,
  participants: readonly Participant[],
): string {
  if (killer === null || killer <= 0) return "";
  const puuids = (timeline as { metadata?: { participants?: unknown } } | null)?.metadata?.participants;
  const puuid = Array.isArray(puuids) ? puuids[killer - 1] : undefined;
  return participants.find((participant) => participant.puuid === puuid)?.championName ?? "";
}

export function DeathMap({ matchId, ownPid, deaths, client, participants }: DeathMapProps) {
  const { t } = useI18n();
  const [timeline, setTimeline] = useState<unknown>(null);
  const [selected, setSelected] = useState<number | null>(null);
  const [artFailed, setArtFailed] = useState(false);
  const wanted = client !== null && typeof ownPid === "number" && ownPid > 0 && deaths > 0;

  useEffect(() => {
    if (!wanted || !client) return;
    let shown = true;
    client.getMatchTimeline(matchId).then(
      (answer) => {
        if (shown) setTimeline(answer);
      },
      () => undefined,
    );
    return () => {
      shown = false;
    };
  }, [wanted, client, matchId]);

  if (!wanted || timeline === null) return null;
  const points = deathPoints(timeline, ownPid);
  if (points.length === 0) return null;
  const chosen: DeathPoint | undefined = points.find((point) => point.n === selected);
  const counts = PHASES.map((phase) => points.filter((point) => deathPhase(point.minute) === phase).length);
  const killer = chosen ? killerChampion(timeline, chosen.killer, participants) : "";

  return (
    <section className="lv-death-map card" data-death-points={points.length}>
      <h3 className="lv-death-map-title">
        <span>{t("heatmap.title")}</span>
        <span className="muted-text">{fillTemplate(t("heatmap.count"), { n: points.length }, "keep")}</span>
      </h3>
      <div className="lv-death-map-body">
        <div className="lv-death-map-board">
          {artFailed ? (
            <svg viewBox="0 0 100 100" className="lv-death-map-lanes" aria-hidden="true">
              <path d="M6 94 L6 6 L94 6 M6 94 L94 94 L94 6 M6 94 L94 6" />
              <path className="river" d="M10 10 L90 90" />
            </svg>
          ) : (
            <img src={mapImageUrl()} alt="" onError={() => setArtFailed(true)} />
          )}
          {points.map((point) => (
            <button
              key={point.n}
              type="button"
              className={`lv-death-pin phase-${deathPhase(point.minute)}${point.n === selected ? " is-selected" : ""}`}
              style={{ left: `${point.x * 100}%`, top: `${point.y * 100}%` }}
              title={clockText(point.second)}
              data-kind={point.kind}
              data-x={point.x}
              data-y={point.y}
              onClick={() => setSelected((current) => (current === point.n ? null : point.n))}
            >
              {point.n}
            </button>
          ))}
        </div>
        <div className="lv-death-map-side">
          {chosen ? (
            <>
              <p>
                #{chosen.n} {t(`heatmap.kind.${chosen.kind}`)} {clockText(chosen.second)}
              </p>
              {killer ? <p>{fillTemplate(t("heatmap.killedBy"), { champion: killer }, "keep")}</p> : null}
              {chosen.assists !== null && chosen.assists > 0 ? (
                <p>{fillTemplate(t("heatmap.assists"), { n: chosen.assists }, "keep")}</p>
              ) : null}
              {chosen.bounty !== null && chosen.bounty > 0 ? (
                <p>{fillTemplate(t("heatmap.bounty"), { n: chosen.bounty }, "keep")}</p>
              ) : null}
            </>
          ) : (
            <p className="muted-text">{t("heatmap.pick")}</p>
          )}
          <ul className="lv-death-map-legend">
            {PHASES.map((phase, index) => (
              <li key={phase} className={`phase-${phase}`}>
                <span>{t(`heatmap.${phase}`)}</span>
                <strong>{counts[index]}</strong>
              </li>
            ))}
          </ul>
        </div>
      </div>
      <p className="muted-text">{t("heatmap.note")}</p>
    </section>
  );
}
