// The detailed reading of one opened history row: evidence, metric tiles, build and runes, the
// lane duel, both teams' boards, the marks this match advanced and the death map.
import type { ReactNode } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { profileOfQueue } from "../data/queueCatalog";
import { useI18n } from "../i18n/I18nContext";
import { DeathMap } from "./DeathMap";
import { minutesOf, totalDamage } from "../matchHistory/historyRows";
import { championLabel } from "../matchHistory/championLabel";
import {
  findPlayer,
  openedFacts,
  participantsOf,
  teamsOf,
  type TimelineClient,
} from "../matchHistory/matchDetail";
import { MatchMarkProgress } from "./MatchMarkProgress";
import { OpenedBuild } from "./OpenedBuild";
import { OpenedFigures } from "./OpenedFigures";
import { OpenedScoreboard } from "./OpenedScoreboard";

export type DetailState = "loading" | "error" | { detail: unknown };

export interface OpenedMatchProps {
  record: MatchRecord;
  records: readonly MatchRecord[];
  state: DetailState | undefined;
  ownPuuid: string | null;
  client: TimelineClient | null;
  report?: ReactNode;
}

export function OpenedMatch({ record, records, state, ownPuuid, client, report }: OpenedMatchProps) {
  const { t } = useI18n();
  const detail = state !== undefined && typeof state === "object" ? state.detail : null;
  const participants = participantsOf(detail);
  const player = findPlayer(participants, ownPuuid);
  const family = profileOfQueue(record.queueId)?.metrics ?? null;
  const facts = openedFacts(record, participants, player, family, totalDamage(record));
  const opponent = facts.opponent;
  // The badge names where the figures come from; whether the detail is loading or missing is
  // said once, by the scoreboard.
  const badge = detail !== null ? t("score.lobbyComparison") : t("archive.title");
  const { own, enemy } = teamsOf(participants, player ?? participants[0] ?? null);

  return (
    <div
      className="lv-history-opened"
      data-detail-state={detail !== null ? "loaded" : String(state ?? "none")}
    >
      <span className="lv-history-data-badge">{badge}</span>
      <OpenedFigures
        record={record}
        facts={facts}
        family={family}
        minutes={minutesOf(record.duration)}
        player={player}
      />
      <OpenedBuild record={record} />
      {player && opponent ? (
        <div className="lv-history-duel">
          <span>
            <strong>{championLabel(player.championName)}</strong>
            <span>{`${player.cs} CS · ${player.gold} g`}</span>
          </span>
          <span>
            <strong>{championLabel(opponent.championName)}</strong>
            <span>{`${opponent.cs} CS · ${opponent.gold} g`}</span>
          </span>
        </div>
      ) : null}
      <OpenedScoreboard
        record={record}
        loaded={detail !== null}
        loading={state === "loading"}
        failed={state === "error"}
        participants={participants}
        own={own}
        enemy={enemy}
        family={family}
      />
      <MatchMarkProgress record={record} records={records} />
      <DeathMap
        matchId={record.matchId}
        ownPid={record.ownPid}
        deaths={record.deaths}
        client={client}
        participants={participants}
      />
      {report}
    </div>
  );
}
