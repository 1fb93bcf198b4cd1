// The scouting board over the game's loading screen: both teams of the finished draft with
// ranks, the player's record on the champion, the lane plan, the focus goal and the coach's notes.
import { useEffect, useMemo, useState } from "react";
import { getLiveOverlayData } from "../../api/hud";
import { isDesktopShell } from "../../api/invoke";
import { getGameflowPhase } from "../../api/leagueClient";
import { closeLoadingWindow } from "../../api/windows";
import { readLinkedAccount } from "../../account/accountBook";
import { lanePlan } from "../../buildSets/matchupPlan";
import { FocusGoalCard } from "../../components/personal/FocusCards";
import { championInfo } from "../../data/champions/catalogue";
import type { DraftSlot } from "../../draft/types";
import { useI18n } from "../../i18n/I18nContext";
import { loadLoadingScreenSnapshot, type LoadingScreenSnapshot } from "../../sharedRecords/sessionRecords";
import { loadingArtUrl } from "../../staticData/lookups";
import { maker_api, statsServiceConfigured } from "../../stats/dataProviderInstance";
import {
  championNameKey,
  laneOpponentChampion,
  localChampion,
  localPlayerLine,
  modeChannel,
  roleCards,
  scoutLabels,
  type ChampionRecordCount,
} from "../../loadingScreen/loadingBoard";
import { startPhaseWatch } from "../../loadingScreen/phaseWatch";
import { scoutRanks, scoutedRank, type RankClient } from "../../loadingScreen/rankScout";
import { useLoadingRecord } from "./useLoadingRecord";
import type { NotesRequest } from "../../loadingScreen/preMatchNotes";
import { usePreMatchNotes, type NotesState } from "./usePreMatchNotes";
import "./loadingScreen.css";

export interface LoadingStatsClient extends RankClient {
  getGrokPreMatchInsights: NotesRequest;
}

const MIN_RECORD_GAMES = 8;
const ROLE_KEYS = {
  Top: "loading.role.top",
  Jungle: "loading.role.jungle",
  Mid: "loading.role.mid",
  ADC: "loading.role.adc",
  Support: "loading.role.support",
} as const;

function usePhaseWatch() {
  useEffect(() => {
    if (!isDesktopShell()) return;
    return startPhaseWatch({
      getPhase: getGameflowPhase,
      getGameTime: async () => (await getLiveOverlayData()).game_time,
      close: closeLoadingWindow,
    });
  }, []);
}

// The revision changes when a batch ends, so the cards read the page-wide cache again.
function useRankScout(
  labels: readonly string[],
  client: RankClient | null,
): { scanning: boolean; revision: number } {
  const key = labels.join("\n");
  const [done, setDone] = useState({ key: "", revision: 0 });
  useEffect(() => {
    if (!client || key === "") return;
    let current = true;
    void scoutRanks(key.split("\n"), client).then(() => {
      if (current) setDone((previous) => ({ key, revision: previous.revision + 1 }));
    });
    return () => {
      current = false;
    };
  }, [key, client]);
  return { scanning: client !== null && key !== "" && done.key !== key, revision: done.revision };
}

interface CardProps {
  slot: DraftSlot | null;
  lane: keyof typeof ROLE_KEYS;
  position: number;
  isLocal: boolean;
  /** The text under the champion's name: the player's Riot ID when known. */
  playerLine: string;
  record: ChampionRecordCount | null;
}

function PlayerCard({ slot, lane, position, isLocal, playerLine, record }: CardProps) {
  const { t } = useI18n();
  const champion = slot?.champion ?? null;
  const info = champion ? championInfo(champion) : null;
  const label = playerLine;
  const rank = !isLocal && label.includes("#") ? scoutedRank(label) : undefined;
  return (
    <article
      className="lv-load-card"
      data-local={isLocal}
      data-lane={lane}
      style={{ ["--reveal" as string]: position }}
    >
      <div className="lv-load-art">
        {champion ? <img src={loadingArtUrl(champion, 0)} alt="" loading="lazy" /> : <span>?</span>}
      </div>
      <span className="lv-load-role">{t(ROLE_KEYS[lane])}</span>
      <div className="lv-load-info">
        <strong className="lv-load-champion">{info ? info.name.toUpperCase() : "—"}</strong>
        {label !== "" ? <span className="lv-load-player">{label}</span> : null}
        <div className="lv-load-tags">
          {isLocal ? <span className="lv-load-you">{t("bar.you")}</span> : null}
          {info ? <span className="lv-load-damage">{info.damageType}</span> : null}
          {rank !== undefined ? (
            <span className="lv-load-rank">{rank?.rankLabel ?? t("loading.rankNoData")}</span>
          ) : null}
          {isLocal && record && record.games >= MIN_RECORD_GAMES ? (
            <span className="lv-load-record">
              {Math.round((100 * record.wins) / record.games)}% · {record.games} {t("loading.games")}
            </span>
          ) : null}
        </div>
      </div>
    </article>
  );
}

function NotesCard({ notes }: { notes: NotesState }) {
  const { t } = useI18n();
  return (
    <section className="lv-load-notes" data-status={notes.status}>
      <h2>{t("aiCoach.title")}</h2>
      {notes.status === "loading" ? (
        <>
          <span className="lv-load-badge">{t("aiCoach.loadingBadge")}</span>
          <p>{t("aiCoach.loadingBody")}</p>
        </>
      ) : notes.status === "ready" && notes.notes ? (
        <>
          <p>{notes.notes.matchupSummary}</p>
          <p>{notes.notes.powerSpikeNote}</p>
          <ul>
            {notes.notes.keyTactics.map((tactic, index) => (
              <li key={index}>{tactic}</li>
            ))}
          </ul>
          <p>{notes.notes.recommendedSpellsReason}</p>
        </>
      ) : (
        <p className="muted-text">{t("aiCoach.unavailable")}</p>
      )}
    </section>
  );
}

export interface LoadingScreenViewProps {
  /** The statistics client; the configured one by default, none when no service is configured. */
  client?: LoadingStatsClient | null;
}

export function LoadingScreenView({ client }: LoadingScreenViewProps) {
  const [snapshot] = useState<LoadingScreenSnapshot | null>(() => loadLoadingScreenSnapshot());
  usePhaseWatch();
  const stats = client === undefined ? (statsServiceConfigured ? maker_api : null) : client;
  const draft = snapshot?.draft ?? null;
  const local = draft ? localChampion(draft) : null;
  const opponent = draft ? laneOpponentChampion(draft) : null;
  const labels = useMemo(() => (draft ? scoutLabels(draft, local) : []), [draft, local]);
  const scout = useRankScout(labels, stats);
  const notesRequest = useMemo<NotesRequest | null>(
    () => (stats ? (state, champion, role) => stats.getGrokPreMatchInsights(state, champion, role) : null),
    [stats],
  );
  const notes = usePreMatchNotes(draft, local, opponent, notesRequest);
  const { record, goal } = useLoadingRecord(snapshot);
  const [linked] = useState(() => readLinkedAccount());
  const { t, locale } = useI18n();
  if (!snapshot || !draft) {
    return (
      <section className="lv-loading" data-state="empty">
        <p className="lv-load-waiting">{t("loading.noData")}</p>
      </section>
    );
  }
  const channel = modeChannel(draft.modeKey);
  const plan =
    draft.modeKey === "sr" && local && opponent
      ? lanePlan(local, opponent, locale === "tr" ? "tr" : "en")
      : null;
  const localRecord =
    local && record
      ? (record.get(championNameKey(championInfo(local).name)) ?? record.get(championNameKey(local)) ?? null)
      : null;
  const team = (side: "ally" | "enemy", slots: readonly DraftSlot[]) => (
    <div className="lv-load-team" data-side={side}>
      <header>
        <span className="lv-load-team-mark" aria-hidden="true" />
        <span>{t(side === "ally" ? "loading.ally" : "loading.enemy")}</span>
      </header>
      {roleCards(slots).map(({ lane, slot }, position) => {
        const isLocal =
          side === "ally" && lane === draft.playerRole && slot !== null && slot.champion === local;
        return (
          <PlayerCard
            key={lane}
            slot={slot}
            lane={lane}
            position={position}
            isLocal={isLocal}
            playerLine={
              isLocal ? localPlayerLine(slot?.playerLabel, linked) : (slot?.playerLabel?.trim() ?? "")
            }
            record={isLocal ? localRecord : null}
          />
        );
      })}
    </div>
  );
  return (
    <section className="lv-loading" data-mode={draft.modeKey ?? ""}>
      <header className="lv-load-head">
        <span className="lv-load-kicker">{t("loading.kicker")}</span>
        <h1>{t("loading.title")}</h1>
        <p>{t("loading.subtitle")}</p>
        <span className="lv-load-patch">{draft.patchVersion}</span>
      </header>
      <div className="lv-load-board" aria-label={t("loading.matchups")}>
        {team("ally", draft.allyTeam)}
        <span className="lv-load-vs">VS</span>
        {team("enemy", draft.enemyTeam)}
      </div>
      {scout.scanning ? <p className="lv-load-scanning">{t("loading.scanning")}</p> : null}
      {plan ? (
        <p className="lv-load-plan">
          <b>{t("final.lanePlan")}</b>: <span>{plan.text}</span>
        </p>
      ) : null}
      <div className="lv-load-extras">
        {goal && channel && goal.mode === channel ? <FocusGoalCard goal={goal} /> : null}
        {local ? <NotesCard notes={notes} /> : null}
      </div>
    </section>
  );
}
