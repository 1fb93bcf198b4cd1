// The detail column's draft read: the player's own worst opponent, the largest reasons behind the
// score, the pick's risk, its five score axes, the lane plan against the lane opponent, and, while
// that opponent is unknown, who is likely to take the lane; first, whether to lock it, and the
// verdict on the pick.
import { useMemo } from "react";
import { pickDecisionFor } from "../buildSets/gamePlan";
import { lanePlan } from "../buildSets/matchupPlan";
import { likelyLaneOpponents } from "../buildSets/pickHeuristics";
import type { ScoreBreakdown, ScoredCandidate } from "../buildSets/pickScoring";
import { ChampionPortrait } from "../components/ui";
import { starScoreText } from "../insights/scoreFormat";
import { championName } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import type { ThreatEntry } from "../insights/threatList";
import { useI18n } from "../i18n/I18nContext";
import { resolveChampionKey } from "../data/champions/championKeys";
import { reasonDelta, topReasons } from "../draftReadouts/pickReasons";
import { PickVerdict } from "./PickVerdict";
import { useTranslate } from "./useTranslate";

const OPPONENTS_ASKED = 12;
const OPPONENTS_SHOWN = 4;
/** The breakdown axes the pips show, in their order. */
export const PIP_AXES = [
  "laneMatchup",
  "teamCompFit",
  "enemyCompRisk",
  "scalingValue",
  "patchStrength",
] as const;

function ThreatLine({ threat }: { threat: ThreatEntry }) {
  const t = useTranslate();
  const name = championName(resolveChampionKey(threat.championName)) || threat.championName;
  return (
    <p className="draft-pick-threat" data-testid="pick-threat" data-champion={threat.championName}>
      <b>{t("pick.threat.title", { name })}</b>{" "}
      {t("pick.threat.figures", {
        games: Math.round(threat.games),
        deaths: threat.avgDeaths.toFixed(1),
        loss: Math.round(threat.lossRate * 100),
        score: Math.round(threat.threatScore),
      })}
    </p>
  );
}

function ScorePips({ breakdown }: { breakdown: ScoreBreakdown }) {
  const t = useTranslate();
  return (
    <ul className="draft-score-pips" data-testid="score-pips">
      {PIP_AXES.map((axis) => {
        const value = Math.max(0, Math.min(100, breakdown[axis]));
        const label = t(`pick.axis.${axis}`);
        const score = `${starScoreText(value)}/5`;
        return (
          <li key={axis} data-axis={axis} title={`${label} ${score}`}>
            <span>{label}</span>
            <span className="draft-pip" style={{ width: `${value}%` }} />
            <small>{score}</small>
          </li>
        );
      })}
    </ul>
  );
}

export function PickDetailExtras(props: {
  draft: DraftState;
  selected: string;
  entry: ScoredCandidate | undefined;
  laneEnemy: string | null;
  threat: ThreatEntry | null;
  riskWarning: string | null;
  breakdown: ScoreBreakdown | null;
}) {
  const t = useTranslate();
  const { locale } = useI18n();
  const { draft, selected, entry, laneEnemy } = props;
  const deltaFormat = useMemo(
    () => new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }),
    [locale],
  );
  const decision = useMemo(() => pickDecisionFor(selected, draft, t), [selected, draft, t]);
  const reasons = topReasons(entry?.draftImpact.reasons ?? []);
  const plan = lanePlan(selected, laneEnemy, locale === "tr" ? "tr" : "en");
  const opponents = useMemo(() => {
    if (laneEnemy) return [];
    // Neither a ban nor the player's own pick can end up across the lane.
    const unavailable = new Set([...draft.bans, selected]);
    return likelyLaneOpponents(draft, draft.playerRole, null, OPPONENTS_ASKED)
      .filter((champion) => !unavailable.has(champion))
      .slice(0, OPPONENTS_SHOWN);
  }, [draft, laneEnemy, selected]);
  return (
    <>
      <p className="draft-pick-advice" data-testid="pick-advice" data-action={decision.action}>
        <b>{decision.headline}</b>{" "}
        <span className="muted-text">{t("pick.adviceConfidence", { n: decision.confidence })}</span>
      </p>
      {entry ? <PickVerdict draft={draft} entry={entry} /> : null}
      {props.threat ? <ThreatLine threat={props.threat} /> : null}
      {reasons.length > 0 ? (
        <ul className="draft-pick-reasons" data-testid="pick-reasons">
          {reasons.map((reason) => (
            <li key={reason.key} data-reason={reason.key}>
              <span>{t(`pick.reason.${reason.key}`)}</span> <b>{reasonDelta(reason.delta, deltaFormat)}</b>
            </li>
          ))}
        </ul>
      ) : null}
      {props.riskWarning ? (
        <p className="draft-pick-risk" data-testid="pick-risk">
          <b>{t("pick.risk")}</b> {props.riskWarning}
        </p>
      ) : null}
      {props.breakdown ? <ScorePips breakdown={props.breakdown} /> : null}
      {plan ? (
        <p className="draft-pick-plan" data-testid="pick-lane-plan">
          <b>{t("pick.lanePlan")}</b> {plan.text}
        </p>
      ) : null}
      {opponents.length > 0 ? (
        <div className="draft-likely-opponents" data-testid="likely-opponents">
          <small className="muted-text">{t("pick.likelyOpponents")}</small>
          {opponents.map((id) => (
            <span key={id} data-champion={id} title={championName(id)}>
              <ChampionPortrait id={id} size="sm" />
            </span>
          ))}
        </div>
      ) : null}
    </>
  );
}
