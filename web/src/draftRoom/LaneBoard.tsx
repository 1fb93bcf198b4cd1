// The lane board: the player's lane first, the other lanes folded behind a row of faces.
import { useState } from "react";
import { ChampionPortrait } from "../components/ui";
import { championName } from "../data/champions/catalogue";
import { evidenceLabel } from "../draftReadouts/evidenceLabel";
import type { LaneBoardRow } from "../draftReadouts/laneBoard";
import type { LaneSynergySummary } from "../draftReadouts/laneSynergy";
import { useTranslate } from "./useTranslate";

function Row({ row, onPin }: { row: LaneBoardRow; onPin?: (champion: string) => void }) {
  const t = useTranslate();
  const evidence = evidenceLabel(row.matchupEvidence, t);
  return (
    <li className={`draft-lane-row is-${row.verdict}`} data-lane={row.lane} data-verdict={row.verdict}>
      <span className="draft-lane-name">{row.lane}</span>
      <span>{row.ally ? championName(row.ally) : "—"}</span>
      <span className="draft-lane-verdict">{t(`lane.verdict.${row.verdict}`)}</span>
      <span>
        {row.enemy ? championName(row.enemy) : "—"}
        {row.enemyInferred ? " ?" : ""}
      </span>
      {evidence ? <small className="draft-lane-evidence muted-text">{evidence}</small> : null}
      {row.counters.length > 0 ? (
        <span className="draft-lane-counters">
          {row.counters.map((id) =>
            row.isPlayerLane && onPin ? (
              <button key={id} type="button" title={championName(id)} onClick={() => onPin(id)}>
                <ChampionPortrait id={id} size="sm" />
              </button>
            ) : (
              <span key={id} title={championName(id)}>
                <ChampionPortrait id={id} size="sm" />
              </span>
            ),
          )}
        </span>
      ) : null}
    </li>
  );
}

function SummaryFooter({ summary }: { summary: LaneSynergySummary }) {
  const t = useTranslate();
  const { bestPartner, topThreat, gap } = summary;
  if (!bestPartner && !topThreat && !gap) return null;
  return (
    <footer className="draft-lane-summary" data-testid="lane-synergy-summary">
      {bestPartner ? (
        <span data-partner={bestPartner.champion}>
          {t("lane.summary.partner", { name: championName(bestPartner.champion), score: bestPartner.score })}
        </span>
      ) : null}
      {topThreat ? (
        <span data-threat={topThreat.champion}>
          {t("lane.summary.threat", { name: championName(topThreat.champion), score: topThreat.threat })}
        </span>
      ) : null}
      {gap ? <span data-gap={gap}>{t(`lane.summary.gap.${gap}`)}</span> : null}
    </footer>
  );
}

export function LaneBoard({
  rows,
  summary,
  onPin,
}: {
  rows: readonly LaneBoardRow[];
  summary?: LaneSynergySummary | null;
  onPin?: (champion: string) => void;
}) {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  const own = rows.filter((row) => row.isPlayerLane);
  const others = rows.filter((row) => !row.isPlayerLane);
  if (rows.length === 0) return null;
  return (
    <div className="draft-lane-board" data-testid="lane-board">
      <ul>
        {own.map((row) => (
          <Row key={row.lane} row={row} onPin={onPin} />
        ))}
      </ul>
      <button
        type="button"
        className="draft-lane-toggle"
        aria-expanded={open}
        onClick={() => setOpen((v) => !v)}
      >
        {others.map((row) => (
          <span key={row.lane} className="draft-lane-faces">
            {row.ally ? <ChampionPortrait id={row.ally} size="sm" /> : null}
            {row.enemy ? <ChampionPortrait id={row.enemy} size="sm" /> : null}
          </span>
        ))}
        <span className="muted-text">{t("lane.otherLanes")}</span>
      </button>
      {open ? (
        <ul>
          {others.map((row) => (
            <Row key={row.lane} row={row} />
          ))}
        </ul>
      ) : null}
      {summary ? <SummaryFooter summary={summary} /> : null}
    </div>
  );
}
