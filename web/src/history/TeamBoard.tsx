// One team's board of an opened match: its totals, and per player the portrait, name, score, farm,
// kill participation, a damage bar and the items.
import { championIdByName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { championSquareUrl } from "../staticData/lookups";
import { oneDecimal } from "../matchHistory/historyRows";
import { championLabel } from "../matchHistory/championLabel";
import type { Participant } from "../matchHistory/matchDetail";
import { MatchItemIcons } from "./MatchItemIcons";

function Portrait({ champion }: { champion: string }) {
  const key = championIdByName(champion);
  return key ? (
    <img
      className="lv-history-portrait"
      src={championSquareUrl(key)}
      alt={championLabel(champion)}
      title={championLabel(champion)}
      loading="lazy"
    />
  ) : null;
}

export function TeamBoard({
  title,
  team,
  family,
  maxDamage,
}: {
  title: string;
  team: readonly Participant[];
  family: string | null;
  maxDamage: number;
}) {
  const { t } = useI18n();
  const kills = team.reduce((sum, member) => sum + member.kills, 0);
  const deaths = team.reduce((sum, member) => sum + member.deaths, 0);
  const assists = team.reduce((sum, member) => sum + member.assists, 0);
  const gold = team.reduce((sum, member) => sum + member.gold, 0);
  return (
    <table className="lv-team-board">
      <caption>
        {title} · {kills}/{deaths}/{assists} · {oneDecimal(gold / 1000)}k
      </caption>
      <tbody>
        {team.map((member, index) => (
          <tr key={`${member.puuid}-${index}`}>
            <td>
              <Portrait champion={member.championName} />
            </td>
            <td className="lv-team-board-name">{member.name}</td>
            <td>
              {member.kills}/{member.deaths}/{member.assists}
            </td>
            {family === "sr" ? <td>{member.cs}</td> : null}
            {family !== "arena" ? (
              <td>
                {Math.round(((member.kills + member.assists) / Math.max(1, kills)) * 100)}% {t("history.kp")}
              </td>
            ) : null}
            <td>
              {maxDamage > 0 ? (
                <span className="lv-damage-bar">
                  <span style={{ width: `${(member.damage / maxDamage) * 100}%` }} />
                </span>
              ) : null}
            </td>
            <td>
              <MatchItemIcons items={member.items} trinket={member.trinket} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
