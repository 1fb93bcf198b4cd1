// The detail column's draft read: the largest reasons behind the score, the lane plan against
// the lane opponent, and, while that opponent is unknown, who is likely to take the lane.
import { useMemo } from "react";
import { lanePlan } from "../buildSets/matchupPlan";
import { likelyLaneOpponents } from "../buildSets/pickHeuristics";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import { ChampionAvatar } from "../components/ChampionAvatar";
import { championName } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { reasonDelta, topReasons } from "./readouts/pickReasons";
import { useTranslate } from "./useTranslate";

const OPPONENTS_ASKED = 12;
const OPPONENTS_SHOWN = 4;

export function PickDetailExtras(props: {
  draft: DraftState;
  selected: string;
  entry: ScoredCandidate | undefined;
  laneEnemy: string | null;
}) {
  const t = useTranslate();
  const { locale } = useI18n();
  const { draft, selected, entry, laneEnemy } = props;
  const deltaFormat = useMemo(
    () => new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }),
    [locale],
  );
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
      {reasons.length > 0 ? (
        <ul className="draft-pick-reasons" data-testid="pick-reasons">
          {reasons.map((reason) => (
            <li key={reason.key} data-reason={reason.key}>
              <span>{t(`pick.reason.${reason.key}`)}</span> <b>{reasonDelta(reason.delta, deltaFormat)}</b>
            </li>
          ))}
        </ul>
      ) : null}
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
              <ChampionAvatar id={id} size="sm" />
            </span>
          ))}
        </div>
      ) : null}
    </>
  );
}
