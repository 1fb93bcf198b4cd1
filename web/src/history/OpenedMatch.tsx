// The detailed reading of one opened history row: evidence, metric tiles, build and runes, the
// lane duel, both teams' boards, the marks this match advanced and the death map.
import type { ReactNode } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { keystoneNameById, treeNameByStyleId } from "../data/runeIds";
import { championIdByName } from "../data/champions/catalogue";
import { profileOfQueue } from "../data/queueCatalog";
import { useI18n } from "../i18n/I18nContext";
import { numberLocale } from "../tierLists/ladderFormatters";
import { matchMarkDeltas, setOfMark } from "../marks/marksProgress";
import { championSquareUrl, itemIconUrlById, runeIconUrl } from "../staticData/lookups";
import { DeathMap } from "./DeathMap";
import { minutesOf, modeColumn, oneDecimal, totalDamage } from "../matchHistory/historyRows";
import { championLabel } from "../matchHistory/championLabel";
import {
  findPlayer,
  openedFacts,
  participantsOf,
  teamsOf,
  type Participant,
  type TimelineClient,
} from "../matchHistory/matchDetail";

export type DetailState = "loading" | "error" | { detail: unknown };

export interface OpenedMatchProps {
  record: MatchRecord;
  records: readonly MatchRecord[];
  state: DetailState | undefined;
  ownPuuid: string | null;
  client: TimelineClient | null;
  report?: ReactNode;
}

const DASH = "—";

function ItemIcons({ items, trinket }: { items: readonly number[]; trinket: number }) {
  return (
    <span className="lv-history-items">
      {items
        .filter((item) => item > 0)
        .map((item, index) => {
          const src = itemIconUrlById(item);
          return src ? <img key={`${item}-${index}`} src={src} alt="" loading="lazy" /> : null;
        })}
      {trinket > 0 && itemIconUrlById(trinket) ? (
        <img className="is-trinket" src={itemIconUrlById(trinket)!} alt="" loading="lazy" />
      ) : null}
    </span>
  );
}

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

function TeamBoard({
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
              <ItemIcons items={member.items} trinket={member.trinket} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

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

export function OpenedMatch({ record, records, state, ownPuuid, client, report }: OpenedMatchProps) {
  const { t, locale } = useI18n();
  const detail = state !== undefined && typeof state === "object" ? state.detail : null;
  const participants = participantsOf(detail);
  const player = findPlayer(participants, ownPuuid);
  const family = profileOfQueue(record.queueId)?.metrics ?? null;
  const minutes = minutesOf(record.duration);
  const facts = openedFacts(record, participants, player, family, totalDamage(record));
  const column = modeColumn(record);
  const unknown = (
    <span className="lv-history-unknown">
      <span>{DASH}</span>
      <small className="muted-text">{t("score.detailUnavailable")}</small>
    </span>
  );
  const kp = facts.killParticipation === null ? unknown : `${Math.round(facts.killParticipation)}%`;
  const damageTile =
    facts.damage === null
      ? unknown
      : new Intl.NumberFormat(numberLocale(locale)).format(Math.round(facts.damage));
  const tiles: Array<[string, ReactNode]> = [
    [t("progress.kda"), `${record.kills}/${record.deaths}/${record.assists}`],
  ];
  if (family === "sr") tiles.push([t("review.csPerMin"), oneDecimal(record.cs / minutes)]);
  else if (family === "aram")
    tiles.push([t("score.damage"), column.dpm === null || column.dpm === undefined ? unknown : column.dpm]);
  else if (family === "arena") tiles.push([t("progress.placement"), column.placement ?? DASH]);
  else tiles.push([t("score.damage"), damageTile]);
  tiles.push([t("score.goldPerMin"), Math.round(record.gold / minutes)]);
  tiles.push(family === "arena" ? [t("score.damage"), damageTile] : [t("history.kp"), kp]);

  const evidence: string[] = [];
  if (facts.damageShare !== null)
    evidence.push(`${t("score.damageShare")} ${oneDecimal(facts.damageShare)}%`);
  else if (facts.damage !== null)
    evidence.push(
      `${t("score.damage")} ${Math.round(facts.damage)} (${Math.round(facts.damage / minutes)}/min)`,
    );
  if (facts.killParticipation !== null && family !== "arena")
    evidence.push(`${t("history.kp")} ${Math.round(facts.killParticipation)}%`);
  if (facts.vision && family !== "arena")
    evidence.push(`${t("score.vision")} ${facts.vision.score} (${facts.vision.wards})`);
  const opponent = facts.opponent;
  if (player && opponent) {
    const signed = (value: number) => (value > 0 ? `+${value}` : String(value));
    evidence.push(`CS ${signed(player.cs - opponent.cs)} · ${signed(player.gold - opponent.gold)} g`);
  }

  const badge =
    detail !== null
      ? t("score.lobbyComparison")
      : state === "loading"
        ? t("history.loading")
        : state === "error"
          ? t("history.error")
          : t("archive.title");

  const keystoneId = record.perks?.selected?.[0];
  const keystone = keystoneNameById(keystoneId);
  const trees = [
    treeNameByStyleId(record.perks?.primaryTree),
    treeNameByStyleId(record.perks?.subTree),
  ].filter((tree): tree is NonNullable<typeof tree> => tree !== null);
  const { own, enemy } = teamsOf(participants, player ?? participants[0] ?? null);
  const maxDamage = Math.max(0, ...participants.map((member) => member.damage));
  const marks = matchMarkDeltas(record, records).filter((delta) => delta.delta > 0 || delta.justUnlocked);

  return (
    <div
      className="lv-history-opened"
      data-detail-state={detail !== null ? "loaded" : String(state ?? "none")}
    >
      <span className="lv-history-data-badge">{badge}</span>
      {evidence.length > 0 ? (
        <ul className="lv-history-evidence">
          {evidence.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      ) : null}
      <div className="lv-history-tiles">
        {tiles.map(([label, value], index) => (
          <div key={index} className="lv-history-tile">
            <span className="muted-text">{label}</span>
            <strong>{value}</strong>
          </div>
        ))}
      </div>
      <div className="lv-history-panels">
        <div>
          <h4>{t("score.build")}</h4>
          <ItemIcons items={record.items ?? []} trinket={record.trinket ?? 0} />
        </div>
        <div>
          <h4>{t("score.runes")}</h4>
          <span className="lv-history-runes">
            {(record.perks?.selected ?? []).map((perk, index) => {
              const src = runeIconUrl(index === 0 ? (keystoneNameById(perk) ?? perk) : perk);
              return src ? <img key={`${perk}-${index}`} src={src} alt="" loading="lazy" /> : null;
            })}
          </span>
          <p className="lv-history-rune-names">
            <strong>
              {keystone ??
                (typeof keystoneId === "number" && keystoneId > 0
                  ? `#${keystoneId}`
                  : t("score.runesMissing"))}
            </strong>
            <span className="muted-text">{trees.length > 0 ? trees.join(" · ") : DASH}</span>
          </p>
        </div>
      </div>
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
      <section className="lv-history-scoreboard">
        <h4 className="lv-history-scoreboard-title">
          <span>{t("score.scoreboard")}</span>
          <small className="muted-text">{t("score.lobbyComparison")}</small>
        </h4>
        {detail !== null && participants.length > 0 ? (
          <>
            <TeamBoard title={t("history.yourTeam")} team={own} family={family} maxDamage={maxDamage} />
            <TeamBoard title={t("history.enemyTeam")} team={enemy} family={family} maxDamage={maxDamage} />
          </>
        ) : state === "loading" ? (
          <>
            <OwnRow record={record} />
            <p className="muted-text">{t("history.loading")}</p>
          </>
        ) : (
          <>
            {state === "error" ? <p className="lv-history-error">{t("history.error")}</p> : null}
            <OwnRow record={record} />
          </>
        )}
      </section>
      {marks.length > 0 ? (
        <section className="lv-history-marks">
          <h4>
            {t("marks.matchProgressTitle")} ({marks.length})
          </h4>
          {marks.map((delta) => (
            <div
              key={delta.def.id}
              className="lv-history-mark"
              style={{ borderColor: setOfMark(delta.def.id)?.color ?? "#f59e0b" }}
            >
              <strong>{t(delta.def.titleKey)}</strong>
              <span>{delta.justUnlocked ? t("marks.unlocked") : `+${delta.delta}`}</span>
              <span>
                {delta.newCurrent} / {delta.target}
              </span>
            </div>
          ))}
        </section>
      ) : null}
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
