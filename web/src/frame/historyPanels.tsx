// What the history page shows around its list: the coach card with the focus result, pick
// calibration and progress strip above it, and the review of the selected expanded match.
import { useCallback, useMemo, type ReactElement } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { tempoNote } from "../buildSets/creativeImports";
import type { LearnedBuilds } from "../builds/buildLearner";
import { CoachCard } from "../history/CoachCard";
import { reviewFromSlice } from "../coach/matchReview";
import { MatchReviewCard } from "../history/MatchReviewCard";
import { FocusResultCard } from "../components/personal/FocusCards";
import { PickCalibrationCard } from "../components/personal/PickCalibrationCard";
import { ProgressStrip } from "../components/personal/ProgressStrip";
import { useChallengeStanding, type HomeService } from "../feeds/useHomeFeeds";
import { baselineHeadline, personalGoals } from "../personal/goals";
import type { MatchFocusResult } from "../personal/focus";
import { dominantMode, modeBaseline } from "../personal/metrics";
import type { CoachingFeed } from "../feeds/coachingFeed";

export interface HistoryPanelInputs {
  coaching: CoachingFeed;
  records: readonly MatchRecord[];
  memory: LearnedBuilds | null;
  focusResult: MatchFocusResult | null;
  /** The owner of the advice ledger and the challenge query's player, or null. */
  linkedPuuid: string | null;
  service: HomeService | null;
}

export interface HistoryPanels {
  aggregateHeader: ReactElement;
  renderMatchReport: (matchId: string) => ReactElement | null;
}

export function useHistoryPanels({
  coaching,
  records,
  memory,
  focusResult,
  linkedPuuid,
  service,
}: HistoryPanelInputs): HistoryPanels {
  const standing = useChallengeStanding(service, linkedPuuid);
  const baseline = useMemo(() => modeBaseline(records, dominantMode(records)), [records]);
  const aggregateHeader = (
    <div className="history-aggregate-header">
      <CoachCard
        profile={coaching.profile}
        goalProgress={coaching.goalProgress}
        status={coaching.status}
        analyzedGames={coaching.samples.analyzed}
        totalMatches={coaching.samples.total}
        onRetry={coaching.retry}
        embedded
        baselineHeadline={baselineHeadline(baseline)}
        personalGoals={personalGoals(baseline).map((goal) => goal.text)}
        standing={standing}
      />
      {focusResult ? <FocusResultCard result={focusResult} /> : null}
      <PickCalibrationCard owner={linkedPuuid ?? "local"} />
      <ProgressStrip records={records} />
    </div>
  );
  const { selectedMatchId, samples, goalProgress, timelinePoints } = coaching;
  const renderMatchReport = useCallback(
    (matchId: string): ReactElement | null => {
      if (matchId !== selectedMatchId) return null;
      const slice = samples.slices.find((entry) => entry.matchId === matchId);
      if (!slice) return null;
      return (
        <MatchReviewCard
          review={reviewFromSlice(slice, goalProgress)}
          timelinePoints={timelinePoints}
          dataSource="live-match"
          slice={slice}
          tempoLine={tempoNote(memory, slice.championName)}
        />
      );
    },
    [selectedMatchId, samples.slices, goalProgress, timelinePoints, memory],
  );
  return { aggregateHeader, renderMatchReport };
}
