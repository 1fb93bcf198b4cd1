// The coach card's three rings: win rate, KDA, and either the farm per minute against the band
// (Summoner's Rift) or the deaths per game.
import { useI18n } from "../i18n/I18nContext";
import type { CoachProfile } from "../coach/coachProfile";
import { CoachRing } from "./CoachRing";
import { signed } from "./useInsightText";

export function CoachRings({ profile, kdaRatio }: { profile: CoachProfile; kdaRatio: number }) {
  const { t } = useI18n();
  const phases = (["early", "mid", "late"] as const).filter(
    (phase) => profile.segmentAverages[phase].csPerMin !== null,
  );
  const phaseMean =
    phases.length > 0
      ? phases.reduce((sum, phase) => sum + profile.segmentAverages[phase].csPerMin!, 0) / phases.length
      : null;
  const bandMean =
    (profile.segmentBenchmarks.early + profile.segmentBenchmarks.mid + profile.segmentBenchmarks.late) / 3;
  return (
    <div className="coach-rings">
      <CoachRing
        label={t("coach.winRate")}
        value={`${Math.round(profile.winRate * 100)}%`}
        percent={profile.winRate * 100}
        tone={profile.winRate >= 0.5 ? "good" : "warn"}
      />
      <CoachRing
        label="KDA"
        value={kdaRatio.toFixed(1)}
        percent={(kdaRatio / 6) * 100}
        tone={kdaRatio >= 3 ? "good" : kdaRatio >= 2 ? "warn" : "bad"}
      />
      {profile.mode === "sr" && phaseMean !== null ? (
        <CoachRing
          label="CS/dk"
          value={phaseMean.toFixed(1)}
          percent={(phaseMean / 10) * 100}
          tone={phaseMean >= bandMean ? "good" : "warn"}
          foot={`${signed(phaseMean - bandMean)} ${t("coach.vsBand")}`}
        />
      ) : (
        <CoachRing
          label={t("coach.metric.deaths")}
          value={profile.deathsPerGame.toFixed(1)}
          percent={100 - (profile.deathsPerGame / 12) * 100}
          tone={profile.deathsPerGame <= 6 ? "good" : "warn"}
        />
      )}
    </div>
  );
}
