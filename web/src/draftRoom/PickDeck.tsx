// The pick stage: suggestions, composition, matchups and synergy tabs, with the selected
// champion's detail beside them and both rosters below.
import { useMemo, useState } from "react";
import type { MatchupTable } from "../evidence/matchupTable";
import type { ScoreBreakdown, ScoredCandidate } from "../buildSets/pickScoring";
import { ChampionPortrait } from "../components/ui";
import { scoreLabel } from "../insights/scoreFormat";
import { championName } from "../data/champions/catalogue";
import type { DraftSlot, DraftState } from "../draft";
import { CompositionView } from "./CompositionView";
import { PickDetailExtras } from "./PickDetailExtras";
import { PickGrid } from "./PickGrid";
import { PickMatchups } from "./PickMatchups";
import { alertIcon, type CompAlert } from "../draftReadouts/compositionAlerts";
import { Icon, type IconName } from "../components/icons";
import type { SeatSynergyRow } from "../draftReadouts/counterRail";
import { oneDecimalFormat } from "../draftReadouts/numberFormats";
import type { LaneBoardRow } from "../draftReadouts/laneBoard";
import type { AnchorRow, MetaRow } from "../draftReadouts/pickDeckRows";
import type { RailFocus } from "../draftReadouts/railFocus";
import { PickSynergyTab } from "./PickSynergyTab";
import type { ThreatEntry } from "../insights/threatList";
import { useTranslate } from "./useTranslate";

export const PICK_TABS = ["picks", "comp", "matchups", "synergy"] as const;
export type PickTab = (typeof PICK_TABS)[number];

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
  /** Picks shown of the seats the game has. */
  progress: { picked: number; seats: number };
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

const ALERT_ICONS: Readonly<Record<ReturnType<typeof alertIcon>, IconName>> = {
  duo: "synergy",
  damage: "spark",
  team: "arena",
};

function AlertList({ alerts }: { alerts: readonly CompAlert[] }) {
  const t = useTranslate();
  if (alerts.length === 0) return null;
  return (
    <ul className="draft-alerts" data-testid="comp-alerts">
      {alerts.map((alert) => (
        <li key={alert.id} className={`draft-alert is-${alert.severity}`} data-alert={alert.id}>
          <span className="draft-alert-icon" data-icon={alertIcon(alert)}>
            <Icon name={ALERT_ICONS[alertIcon(alert)]} size={16} />
          </span>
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

export function PickDeck(props: PickDeckProps) {
  const t = useTranslate();
  const [tab, setTab] = useState<PickTab>("picks");
  const { draft, pool, selected, locked } = props;
  const entry = selected ? pool.find((candidate) => candidate.adc === selected) : undefined;
  const labelKey = locked
    ? "loadout.clientLocked"
    : selected && pool[0]?.adc === selected
      ? "draftWorkspace.recommended"
      : "pick.label.pool";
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
            <PickGrid
              pool={pool}
              selected={selected}
              locked={locked}
              progress={props.progress}
              favourites={props.favourites}
              learnedBans={props.learnedBans}
              hoverNote={props.hoverNote}
              onCard={props.onCard}
            />
          ) : null}
          {tab === "comp" ? <CompositionView draft={draft} /> : null}
          {tab === "matchups" ? (
            <PickMatchups
              draft={draft}
              pool={pool}
              selected={selected}
              laneEnemy={props.laneEnemy}
              matchups={props.matchups}
              focus={props.focus}
              decisionMode={props.decisionMode}
              laneRows={props.laneRows}
              numberFormat={props.numberFormat}
              onCard={props.onCard}
            />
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
