// The coach card's game phases (farm and gold per minute against the band, early, mid and late) and
// its lane impact figures; the phases are for Summoner's Rift only.
import { useI18n } from "../i18n/I18nContext";
import type { CoachProfile } from "../coach/coachProfile";
import { signed } from "./useInsightText";

const SEGMENT_KEY = {
  early: "coach.segment.early",
  mid: "coach.segment.mid",
  late: "coach.segment.late",
} as const;

export function CoachPhases({ profile }: { profile: CoachProfile }) {
  const { t } = useI18n();
  return (
    <>
      {profile.mode === "sr" ? (
        <div className="coach-segments">
          <span className="home-kicker">{t("coach.segments")}</span>
          {(["early", "mid", "late"] as const).map((phase) => {
            const average = profile.segmentAverages[phase];
            const band = profile.segmentBenchmarks[phase];
            return (
              <div key={phase} className="coach-segment" data-segment={phase}>
                <strong>{t(SEGMENT_KEY[phase])}</strong>
                <span>{average.csPerMin !== null ? `${average.csPerMin} CS/dk` : "—"}</span>
                <span>
                  {average.goldPerMin !== null
                    ? `${average.goldPerMin} ${t("coach.goldPerMin")}`
                    : t("coach.noTimeline")}
                </span>
                <span>
                  {average.csPerMin !== null
                    ? `${signed(average.csPerMin - band)} ${t("coach.vsBand")} (${band})`
                    : t("coach.notMeasured")}
                </span>
              </div>
            );
          })}
        </div>
      ) : (
        <p className="muted-text">{t("coach.aramNote")}</p>
      )}
      {profile.laneGoldDiffAt14 !== null ||
      profile.laneCsDiffAt10 !== null ||
      profile.killParticipation !== null ? (
        <div className="coach-impact">
          <span className="home-kicker">{t("coach.impact")}</span>
          {profile.laneGoldDiffAt14 !== null ? (
            <span>{`${t("coach.laneGold")} ${signed(profile.laneGoldDiffAt14, 0)} ${t("coach.unit.gold")}`}</span>
          ) : null}
          {profile.laneCsDiffAt10 !== null ? (
            <span>{`${t("coach.laneCs")} ${signed(profile.laneCsDiffAt10)} CS`}</span>
          ) : null}
          {profile.killParticipation !== null ? (
            <span>{`${t("coach.kp")} ${Math.round(profile.killParticipation * 100)}%`}</span>
          ) : null}
        </div>
      ) : null}
    </>
  );
}
