// One row of the match history: result, mode and age, badges, score, the mode's own column, gold
// and the loadout icons; a button that opens the row.
import type { MatchRecord } from "../archive/recordTypes";
import { keystoneNameById } from "../data/runeIds";
import { fillTemplate } from "../i18n/fillTemplate";
import { queueLabelKey } from "../data/queueCatalog";
import { useI18n } from "../i18n/I18nContext";
import { runeIconUrl } from "../staticData/lookups";
import {
  ageOf,
  badgesOf,
  goldText,
  kdaRatio,
  minutesOf,
  modeColumn,
  oneDecimal,
  resultKey,
} from "../matchHistory/historyRows";
import { findPlayer, participantsOf, playerFacts } from "../matchHistory/matchDetail";
import type { DetailState } from "./OpenedMatch";
import { championLabel } from "../matchHistory/championLabel";
import { GameIcon, Icon, Truncate } from "../components/ui";
import { ItemIcon } from "./MatchItemIcons";

export function MatchRow({
  record,
  state,
  ownPuuid,
  now,
  open,
  onToggle,
}: {
  record: MatchRecord;
  state: DetailState | undefined;
  ownPuuid: string | null;
  now: number;
  open: boolean;
  onToggle: () => void;
}) {
  const { t } = useI18n();
  const detail = state !== undefined && typeof state === "object" ? state.detail : null;
  const participants = participantsOf(detail);
  const badges = badgesOf(record, playerFacts(participants, findPlayer(participants, ownPuuid)));
  const age = ageOf(record.ts, now);
  const column = modeColumn(record);
  const gold = goldText(record);
  const keystoneId = record.perks?.selected?.[0];
  const keystone = keystoneNameById(keystoneId);
  const keystoneIcon = runeIconUrl(keystone ?? keystoneId);
  const result = resultKey(record);
  const unavailable = t("score.detailUnavailable");
  return (
    <button
      type="button"
      className={`lv-history-row is-${result.slice("history.".length)}${open ? " is-open" : ""}`}
      aria-expanded={open}
      data-match-id={record.matchId}
      onClick={onToggle}
    >
      <span className="lv-history-result">
        <span className="lv-history-result-line">
          <strong>{t(result)}</strong>
          <span className="lv-history-champion">{championLabel(record.champion)}</span>
        </span>
        <Truncate
          className="lv-history-when muted-text"
          text={`${t(queueLabelKey(record.queueId))} · ${minutesOf(record.duration)}m · ${fillTemplate(t(age.key), { n: age.n }, "keep")}`}
        />
      </span>
      <span className="lv-history-badges">
        {badges.map((badge) => (
          <span key={badge} className="badge" data-badge={badge}>
            {t(badge)}
          </span>
        ))}
      </span>
      <span className="lv-history-kda">
        <strong>
          {record.kills}/{record.deaths}/{record.assists}
        </strong>
        <small>{oneDecimal(kdaRatio(record.kills, record.deaths, record.assists))}</small>
      </span>
      <span className="lv-history-mode" data-mode-column={column.kind}>
        {column.kind === "arena" ? (
          <>
            <small>{t("progress.placement")}</small>
            <Truncate text={`${column.placement} · ${column.dpm ?? unavailable}`} />
          </>
        ) : column.kind === "damage" ? (
          <>
            <small>{t("score.damage")}</small>
            <Truncate text={`${column.dpm ?? unavailable}${column.damage ? ` · ${column.damage}` : ""}`} />
          </>
        ) : (
          <>
            <small>{t("score.farm")}</small>
            <Truncate
              text={`${column.cs} · ${column.csPerMin}${column.laneOpponent ? ` · ${championLabel(column.laneOpponent)}` : ""}`}
            />
          </>
        )}
      </span>
      <span className="lv-history-gold">
        <strong>{gold.gold}</strong>
        <small>{gold.perMin}</small>
      </span>
      <span className="lv-history-loadout">
        {(record.items ?? [])
          .filter((item) => item > 0)
          .map((item, index) => (
            <ItemIcon key={`${item}-${index}`} item={item} />
          ))}
        {record.trinket > 0 ? <ItemIcon item={record.trinket} /> : null}
        {keystone || keystoneIcon ? (
          <GameIcon src={keystoneIcon} name={keystone} icon={<Icon name="spark" size={12} />} />
        ) : null}
      </span>
    </button>
  );
}
