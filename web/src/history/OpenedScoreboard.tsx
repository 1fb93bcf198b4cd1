// The scoreboard of an opened match: both teams' boards once the detail is in, else the player's
// own row with the loading or error note.
import type { MatchRecord } from "../archive/recordTypes";
import { useI18n } from "../i18n/I18nContext";
import { championLabel } from "../matchHistory/championLabel";
import type { Participant } from "../matchHistory/matchDetail";
import { TeamBoard } from "./TeamBoard";

function OwnRow({ record }: { record: MatchRecord }) {
  return (
    <p className="lv-history-own-row">
      <strong>{championLabel(record.champion)}</strong>
      <span>
        {record.kills}/{record.deaths}/{record.assists} · {record.cs} CS
      </span>
    </p>
  );
}

interface OpenedScoreboardProps {
  record: MatchRecord;
  /** The match's detail is in: the boards show. */
  loaded: boolean;
  loading: boolean;
  failed: boolean;
  participants: readonly Participant[];
  own: readonly Participant[];
  enemy: readonly Participant[];
  family: string | null;
}

export function OpenedScoreboard({
  record,
  loaded,
  loading,
  failed,
  participants,
  own,
  enemy,
  family,
}: OpenedScoreboardProps) {
  const { t } = useI18n();
  const maxDamage = Math.max(0, ...participants.map((member) => member.damage));
  return (
    <section className="lv-history-scoreboard">
      <h4 className="lv-history-scoreboard-title">
        <span>{t("score.scoreboard")}</span>
        <small className="muted-text">{t("score.lobbyComparison")}</small>
      </h4>
      {loaded && participants.length > 0 ? (
        <>
          <TeamBoard title={t("history.yourTeam")} team={own} family={family} maxDamage={maxDamage} />
          <TeamBoard title={t("history.enemyTeam")} team={enemy} family={family} maxDamage={maxDamage} />
        </>
      ) : loading ? (
        <>
          <OwnRow record={record} />
          <p className="muted-text">{t("history.loading")}</p>
        </>
      ) : (
        <>
          {failed ? <p className="lv-history-error">{t("history.error")}</p> : null}
          <OwnRow record={record} />
        </>
      )}
    </section>
  );
}
