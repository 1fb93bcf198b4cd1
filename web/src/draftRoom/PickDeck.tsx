// The pick stage: suggestions, composition, matchups and synergy tabs, with the selected
// champion's detail beside them and both rosters below.
import { useMemo, useState } from "react";
import { draftSynergyThreat } from "../buildSets/duoSynergy";
import type { MatchupTable } from "../evidence/matchupTable";
import type { ScoreBreakdown, ScoredCandidate } from "../buildSets/pickScoring";
import { ChampionPortrait } from "../components/ui";
import { scoreLabel, starScoreText } from "../insights/scoreFormat";
import { championName } from "../data/champions/catalogue";
import type { DraftSlot, DraftState } from "../draft";
import { CompositionView } from "./CompositionView";
import { LaneBoard } from "./LaneBoard";
import { PickDetailExtras } from "./PickDetailExtras";
import type { CompAlert } from "../draftReadouts/compositionAlerts";
import { counterRailRows, type CounterRailRow, type SeatSynergyRow } from "../draftReadouts/counterRail";
import { oneDecimalFormat } from "../draftReadouts/numberFormats";
import type { LaneBoardRow } from "../draftReadouts/laneBoard";
import { laneSynergySummary } from "../draftReadouts/laneSynergy";
import { enemyCounterRows, type EnemyCounterRow } from "../draftReadouts/enemyCounters";
import { markThreshold, type AnchorRow, type MetaRow } from "../draftReadouts/pickDeckRows";
import type { RailFocus } from "../draftReadouts/railFocus";
import { PickSynergyTab } from "./PickSynergyTab";
import type { ThreatEntry } from "../insights/threatList";
import { useTranslate } from "./useTranslate";

export const PICK_TABS = ["picks", "comp", "matchups", "synergy"] as const;
export type PickTab = (typeof PICK_TABS)[number];

const GRID_LIMIT = 30;
const QUICK_PICKS = 6;

export interface PickDeckProps {
  draft: DraftState;
  pool: readonly ScoredCandidate[];
  selected: string | null;
  locked: string | null;
  decisionMode: boolean;
  laneEnemy: string | null;
  matchups: MatchupTable | null;
  alerts: readonly CompAlert[];
  seatRows: readonly SeatSynergyRow[];
  laneRows: readonly LaneBoardRow[];
  focus: { target: string | null; counters: readonly string[] };
  /** The player's own favourites for the role, in their order. */
  favourites: readonly string[];
  hoverNote: string;
  canHover: boolean;
  onCard(champion: string): void;
  onHover(): void;
  numberFormat: Intl.NumberFormat;
  /** Champions the player's own history puts among the ban suggestions. */
  learnedBans: readonly string[];
  railFocus: RailFocus;
  metaRows: readonly MetaRow[];
  synergy: { anchor: string | null; rows: readonly AnchorRow[]; globalGames: number; localGames: number };
  threat: ThreatEntry | null;
  /** The engine's explanation of the selected pick: its score and risk. */
  recommendation: { score: number; riskWarning: string; breakdown: ScoreBreakdown } | null;
  /** The first tags of the chosen loadout. */
  loadoutTags: readonly string[];
}

function Roster(props: { slots: readonly DraftSlot[]; side: string; preview: string | null; lane?: string }) {
  const { slots, side, preview, lane } = props;
  return (
    <ol className={`draft-roster is-${side}`} data-testid={`roster-${side}`}>
      {slots.map((slot) => {
        const champion = slot.champion ?? (preview && slot.lane === lane ? preview : null);
        return (
          <li key={slot.lane} data-lane={slot.lane} data-champion={champion ?? ""}>
            {champion ? (
              <ChampionPortrait id={champion} size="sm" />
            ) : (
              <span className="draft-roster-empty" />
            )}
            <span>{champion ? championName(champion) : slot.lane}</span>
            {slot.playerLabel ? <small className="muted-text">{slot.playerLabel}</small> : null}
          </li>
        );
      })}
    </ol>
  );
}

function AlertList({ alerts }: { alerts: readonly CompAlert[] }) {
  const t = useTranslate();
  if (alerts.length === 0) return null;
  return (
    <ul className="draft-alerts" data-testid="comp-alerts">
      {alerts.map((alert) => (
        <li key={alert.id} className={`draft-alert is-${alert.severity}`} data-alert={alert.id}>
          <strong>{t(alert.titleKey, alert.params)}</strong>
          <span>{t(alert.bodyKey, alert.params)}</span>
        </li>
      ))}
    </ul>
  );
}

export function SeatSynergyList({
  rows,
  format,
}: {
  rows: readonly SeatSynergyRow[];
  format: Intl.NumberFormat;
}) {
  const t = useTranslate();
  const rate = useMemo(() => oneDecimalFormat(format), [format]);
  if (rows.length === 0) return null;
  return (
    <ul className="draft-seat-synergy" data-testid="seat-synergy">
      {rows.map((row) => (
        <li key={row.id} className={row.botPair ? "is-bot-pair" : undefined}>
          <ChampionPortrait id={row.id} size="sm" />
          <span>{championName(row.id)}</span>
          <span>{rate.format(row.winRate * 100)}%</span>
          <small className="muted-text">{t("pick.games", { n: format.format(row.games) })}</small>
        </li>
      ))}
    </ul>
  );
}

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

export function PickDeck(props: PickDeckProps) {
  const t = useTranslate();
  const [tab, setTab] = useState<PickTab>("picks");
  const { draft, pool, selected, locked } = props;
  const entry = selected ? pool.find((candidate) => candidate.adc === selected) : undefined;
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
    props.laneEnemy,
    draft.playerRole,
    props.matchups,
  );
  const enemyRows = useMemo(
    () =>
      tab === "matchups" && !props.decisionMode
        ? enemyCounterRows(draft, props.focus.target, props.laneEnemy, railRows.length > 0, props.matchups)
        : [],
    [tab, props.decisionMode, draft, props.focus.target, props.laneEnemy, railRows.length, props.matchups],
  );
  const labelKey = locked
    ? "loadout.clientLocked"
    : selected && pool[0]?.adc === selected
      ? "draftWorkspace.recommended"
      : "pick.label.pool";
  const inPool = new Set(pool.map((candidate) => candidate.adc));
  const quickPicks = props.favourites.filter((id) => inPool.has(id)).slice(0, QUICK_PICKS);
  const picked = [...draft.allyTeam, ...draft.enemyTeam].filter((slot) => slot.champion).length;
  const marks = useMemo(
    () => ({
      lane: markThreshold(pool.map((candidate) => candidate.breakdown.laneMatchup)),
      comfort: markThreshold(pool.map((candidate) => candidate.breakdown.playerComfort)),
    }),
    [pool],
  );
  const score = props.recommendation?.score ?? entry?.score ?? null;

  return (
    <div className="draft-pick-deck" data-testid="pick-deck">
      <div className="draft-tabs" role="tablist">
        {PICK_TABS.map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            aria-selected={tab === name}
            onClick={() => setTab(name)}
          >
            {t(`pick.tab.${name}`)}
          </button>
        ))}
      </div>
      <div className="draft-pick-body">
        <div className="draft-pick-main">
          {tab === "picks" ? (
            locked ? (
              <div className="draft-wait-card" data-testid="pick-waiting">
                <span>{picked}/10</span>
                <span className="draft-progress" style={{ width: `${picked * 10}%` }} />
              </div>
            ) : (
              <>
                {quickPicks.length > 0 ? (
                  <div className="draft-quick-picks" data-testid="quick-picks">
                    {quickPicks.map((id) => (
                      <button
                        key={id}
                        type="button"
                        title={championName(id)}
                        onClick={() => props.onCard(id)}
                      >
                        <ChampionPortrait id={id} size="sm" />
                      </button>
                    ))}
                  </div>
                ) : null}
                {props.learnedBans.length > 0 ? (
                  <div className="draft-learned-bans" data-testid="learned-bans">
                    <small className="muted-text">{t("pick.learnedBans")}</small>
                    {props.learnedBans.map((id) => (
                      <span key={id} data-champion={id} title={championName(id)}>
                        <ChampionPortrait id={id} size="sm" />
                      </span>
                    ))}
                  </div>
                ) : null}
                <div className="draft-pick-grid" data-testid="pick-grid">
                  {pool.slice(0, GRID_LIMIT).map((candidate, index) => (
                    <button
                      key={candidate.adc}
                      type="button"
                      className="draft-pick-card"
                      data-champion={candidate.adc}
                      aria-pressed={candidate.adc === selected}
                      onClick={() => props.onCard(candidate.adc)}
                    >
                      <span className="draft-pick-rank">#{index + 1}</span>
                      <ChampionPortrait id={candidate.adc} size="md" />
                      <span>{championName(candidate.adc)}</span>
                      <span className="draft-pick-score">{starScoreText(candidate.score)}</span>
                      {marks.lane !== null && candidate.breakdown.laneMatchup >= marks.lane ? (
                        <span className="draft-pick-mark" data-mark="lane" title={t("pick.mark.lane")}>
                          ⚔
                        </span>
                      ) : null}
                      {marks.comfort !== null && candidate.breakdown.playerComfort >= marks.comfort ? (
                        <span className="draft-pick-mark" data-mark="comfort" title={t("pick.mark.comfort")}>
                          ★
                        </span>
                      ) : null}
                    </button>
                  ))}
                </div>
                {props.hoverNote ? (
                  <p className="draft-pick-note" role="status" data-testid="pick-note">
                    {props.hoverNote}
                  </p>
                ) : null}
              </>
            )
          ) : null}
          {tab === "comp" ? <CompositionView draft={draft} /> : null}
          {tab === "matchups" ? (
            <>
              {railRows.length > 0 ? (
                <CounterRailList rows={railRows} format={props.numberFormat} onPick={props.onCard} />
              ) : props.focus.counters.length > 0 ? (
                <div
                  className="draft-focus-counters"
                  data-testid="focus-counters"
                  data-target={props.focus.target ?? ""}
                >
                  {props.focus.counters.map((id) => (
                    <button key={id} type="button" title={championName(id)} onClick={() => props.onCard(id)}>
                      <ChampionPortrait id={id} size="sm" />
                      <span>{championName(id)}</span>
                    </button>
                  ))}
                </div>
              ) : (
                <p className="muted-text">
                  {props.laneEnemy
                    ? t("pick.rail.noMeasured", { name: championName(props.laneEnemy) })
                    : t("pick.rail.waiting")}
                </p>
              )}
              {props.decisionMode ? null : <EnemyCounters rows={enemyRows} onPin={props.onCard} />}
              {props.decisionMode ? null : (
                <LaneBoard rows={props.laneRows} summary={summary} onPin={props.onCard} />
              )}
            </>
          ) : null}
          {tab === "synergy" ? (
            <PickSynergyTab
              focus={props.railFocus}
              metaRows={props.metaRows}
              anchor={props.synergy.anchor}
              anchorRows={props.synergy.rows}
              globalGames={props.synergy.globalGames}
              localGames={props.synergy.localGames}
              pool={pool}
              numberFormat={props.numberFormat}
              onPin={props.onCard}
            />
          ) : null}
        </div>
        <aside className="draft-pick-detail" data-testid="pick-detail" data-champion={selected ?? ""}>
          {selected ? (
            <>
              <small className="muted-text">{t(labelKey)}</small>
              <h3>{championName(selected)}</h3>
              {props.loadoutTags.length > 0 ? (
                <p className="draft-pick-tags" data-testid="pick-tags">
                  {props.loadoutTags.slice(0, 3).map((tag) => (
                    <span key={tag}>{tag}</span>
                  ))}
                </p>
              ) : null}
              <p className="draft-pick-score">{score !== null ? scoreLabel(score) : "—"}</p>
              {props.canHover ? (
                <button type="button" className="draft-hover-button" onClick={props.onHover}>
                  {t("pick.hover")}
                </button>
              ) : null}
              <PickDetailExtras
                draft={draft}
                selected={selected}
                entry={entry}
                laneEnemy={props.laneEnemy}
                threat={props.threat}
                riskWarning={props.recommendation?.riskWarning || null}
                breakdown={props.recommendation?.breakdown ?? entry?.breakdown ?? null}
              />
            </>
          ) : null}
          <AlertList alerts={props.alerts} />
          <SeatSynergyList rows={props.seatRows} format={props.numberFormat} />
        </aside>
      </div>
      <div className="draft-rosters">
        <Roster
          slots={draft.allyTeam}
          side="ally"
          preview={locked ? null : selected}
          lane={draft.playerRole}
        />
        <Roster slots={draft.enemyTeam} side="enemy" preview={null} />
      </div>
    </div>
  );
}
