// The matchups tab of the pick stage: the lane enemy's measured counters (or the focus target's),
// each enemy's counters and the lane board with the selected pick's partner and threat.
import { useMemo, useState } from "react";
import { draftSynergyThreat } from "../buildSets/duoSynergy";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import { ChampionPortrait } from "../components/ui";
import { championName } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import { counterRailRows, type CounterRailRow } from "../draftReadouts/counterRail";
import { enemyCounterRows, type EnemyCounterRow } from "../draftReadouts/enemyCounters";
import type { LaneBoardRow } from "../draftReadouts/laneBoard";
import { laneSynergySummary } from "../draftReadouts/laneSynergy";
import { oneDecimalFormat } from "../draftReadouts/numberFormats";
import type { MatchupTable } from "../evidence/matchupTable";
import { LaneBoard } from "./LaneBoard";
import { useTranslate } from "./useTranslate";

/** The measured counters of the lane enemy, rates and games in the UI language's numbers. */
export function CounterRailList({
  rows,
  format,
  onPick,
}: {
  rows: readonly CounterRailRow[];
  format: Intl.NumberFormat;
  onPick: (champion: string) => void;
}) {
  const rate = useMemo(() => oneDecimalFormat(format), [format]);
  return (
    <ol className="draft-counter-rail" data-testid="counter-rail">
      {rows.map((row, index) => (
        <li key={row.id}>
          <button type="button" onClick={() => onPick(row.id)}>
            <span>#{index + 1}</span>
            <ChampionPortrait id={row.id} size="sm" />
            <span>{championName(row.id)}</span>
            <span>{rate.format(row.winRate * 100)}%</span>
            <small>{format.format(row.games)}</small>
          </button>
        </li>
      ))}
    </ol>
  );
}

const COUNTERS_FIRST_SHOWN = 3;
const COUNTERS_SHOW_MORE = 6;

function EnemyCounters(props: { rows: readonly EnemyCounterRow[]; onPin(champion: string): void }) {
  const t = useTranslate();
  const [shown, setShown] = useState<Readonly<Record<string, number>>>({});
  if (props.rows.length === 0) return null;
  return (
    <ul className="draft-enemy-counters" data-testid="enemy-counters">
      {props.rows.map((row) => {
        const count = shown[row.enemy] ?? COUNTERS_FIRST_SHOWN;
        return (
          <li key={row.enemy} data-enemy={row.enemy}>
            <span>{t("pick.countersOf", { name: championName(row.enemy) })}</span>
            {row.counters.slice(0, count).map((entry) => (
              <button
                key={entry.id}
                type="button"
                title={championName(entry.id)}
                onClick={() => props.onPin(entry.id)}
              >
                <ChampionPortrait id={entry.id} size="sm" />
              </button>
            ))}
            {count < row.counters.length ? (
              <button
                type="button"
                className="draft-show-more"
                onClick={() => setShown({ ...shown, [row.enemy]: count + COUNTERS_SHOW_MORE })}
              >
                {t("pick.showMore")}
              </button>
            ) : null}
          </li>
        );
      })}
    </ul>
  );
}

export interface PickMatchupsProps {
  draft: DraftState;
  pool: readonly ScoredCandidate[];
  selected: string | null;
  laneEnemy: string | null;
  matchups: MatchupTable | null;
  focus: { target: string | null; counters: readonly string[] };
  /** The short decision view leaves out the enemy counters and the lane board. */
  decisionMode: boolean;
  laneRows: readonly LaneBoardRow[];
  numberFormat: Intl.NumberFormat;
  onCard(champion: string): void;
}

export function PickMatchups({
  draft,
  pool,
  selected,
  laneEnemy,
  matchups,
  focus,
  decisionMode,
  laneRows,
  numberFormat,
  onCard,
}: PickMatchupsProps) {
  const t = useTranslate();
  const synergyThreat = useMemo(
    () => (selected ? draftSynergyThreat(selected, draft) : null),
    [selected, draft],
  );
  const summary = useMemo(
    () =>
      laneSynergySummary(draft, selected, synergyThreat?.allySynergy ?? [], synergyThreat?.enemyThreat ?? []),
    [draft, selected, synergyThreat],
  );
  const railRows = counterRailRows(
    pool.map((candidate) => candidate.adc),
    laneEnemy,
    draft.playerRole,
    matchups,
  );
  const enemyRows = useMemo(
    () =>
      decisionMode ? [] : enemyCounterRows(draft, focus.target, laneEnemy, railRows.length > 0, matchups),
    [decisionMode, draft, focus.target, laneEnemy, railRows.length, matchups],
  );
  return (
    <>
      {railRows.length > 0 ? (
        <CounterRailList rows={railRows} format={numberFormat} onPick={onCard} />
      ) : focus.counters.length > 0 ? (
        <div className="draft-focus-counters" data-testid="focus-counters" data-target={focus.target ?? ""}>
          {focus.target ? (
            <h4 className="draft-focus-heading">
              {t("pick.countersOf", { name: championName(focus.target) })}
            </h4>
          ) : null}
          {focus.counters.map((id) => (
            <button key={id} type="button" title={championName(id)} onClick={() => onCard(id)}>
              <ChampionPortrait id={id} size="sm" />
              <span>{championName(id)}</span>
            </button>
          ))}
        </div>
      ) : (
        <p className="muted-text">
          {laneEnemy ? t("pick.rail.noMeasured", { name: championName(laneEnemy) }) : t("pick.rail.waiting")}
        </p>
      )}
      {decisionMode ? null : <EnemyCounters rows={enemyRows} onPin={onCard} />}
      {decisionMode ? null : <LaneBoard rows={laneRows} summary={summary} onPin={onCard} />}
    </>
  );
}
