// The draft engine's rows of the main window: the pool recommendation, the ban suggestions and
// the advice record written once per lobby from them.
import { useEffect, useRef } from "react";
import { recordAdvice } from "../../archive/adviceLedger";
import type { AdviceRecord } from "../../archive/recordTypes";
import { recommendBans, type BanRecommendation } from "../../buildSets/banRecommendations";
import { rankPickCandidates, weightsForSlider, type ScoredCandidate } from "../../buildSets/pickScoring";
import type { StatRow } from "../../buildSets/statsMerge";
import { currentMatchupTable } from "../../buildSets/matchupTable";
import type { DraftState } from "../../draft";
import type { ChampionPool } from "../../sharedRecords/sessionRecords";
import { adviceToRecord, type AdviceRecordConditions } from "./adviceFeed";
import type { MasteryMap } from "./statsFeeds";

const BAN_SUGGESTIONS = 9;

export function poolRecommendation(
  draft: DraftState,
  statsRows: readonly Record<string, unknown>[],
  metaBias: number,
  pool: ChampionPool,
  mastery: MasteryMap | null,
): ScoredCandidate[] {
  const own = pool[draft.playerRole] ?? [];
  return rankPickCandidates(
    draft,
    statsRows as unknown as StatRow[],
    undefined,
    weightsForSlider(metaBias),
    own.length > 0 ? new Set(own) : null,
    mastery ? new Map(Object.entries(mastery)) : null,
    null,
    undefined,
    currentMatchupTable(),
  );
}

export function banSuggestions(
  draft: DraftState,
  champion: string | null,
  statsRows: readonly Record<string, unknown>[],
  sessionBans: readonly string[],
): BanRecommendation[] {
  return recommendBans(
    draft,
    champion,
    BAN_SUGGESTIONS,
    statsRows as unknown as StatRow[],
    null,
    sessionBans,
    currentMatchupTable(),
  );
}

/**
 * Records the lobby's advice once every condition holds. The entry is made when it is written, so
 * it carries that moment; `key` names the lobby and champion it belongs to.
 */
export function useDraftAdviceFeed(
  conditions: AdviceRecordConditions,
  key: string | null,
  makeEntry: (now: number) => AdviceRecord | null,
): void {
  const make = useRef(makeEntry);
  useEffect(() => {
    make.current = makeEntry;
  });
  const { desktop, liveLobby, draftPageHandles, pickLockedWithFinalBuild, activeLoadoutExists } = conditions;
  useEffect(() => {
    if (key === null) return;
    const entry = adviceToRecord(
      { desktop, liveLobby, draftPageHandles, pickLockedWithFinalBuild, activeLoadoutExists },
      make.current(Date.now()),
    );
    if (entry === null) return;
    const abort = new AbortController();
    recordAdvice(entry, { signal: abort.signal }).catch((error: unknown) =>
      console.warn("[advice] öneri kaydedilemedi:", error),
    );
    return () => abort.abort();
  }, [key, desktop, liveLobby, draftPageHandles, pickLockedWithFinalBuild, activeLoadoutExists]);
}
