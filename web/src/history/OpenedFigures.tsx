// The figures of an opened match: the evidence lines (damage, kill participation, vision, the lane
// duel's difference) and the metric tiles the game mode calls for.
import type { ReactNode } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { useI18n } from "../i18n/I18nContext";
import { numberLocaleOf } from "../i18n/numberLocale";
import { modeColumn, oneDecimal } from "../matchHistory/historyRows";
import type { OpenedFacts, Participant } from "../matchHistory/matchDetail";

export const DASH = "—";

interface OpenedFiguresProps {
  record: MatchRecord;
  facts: OpenedFacts;
  family: string | null;
  minutes: number;
  player: Participant | null;
}

export function OpenedFigures({ record, facts, family, minutes, player }: OpenedFiguresProps) {
  const { t, locale } = useI18n();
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
      : new Intl.NumberFormat(numberLocaleOf(locale)).format(Math.round(facts.damage));
  const tiles: Array<[string, ReactNode]> = [
    [t("progress.kda"), `${record.kills}/${record.deaths}/${record.assists}`],
  ];
  if (family === "sr") tiles.push([t("review.csPerMin"), oneDecimal(record.cs / minutes)]);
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

  return (
    <>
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
    </>
  );
}
