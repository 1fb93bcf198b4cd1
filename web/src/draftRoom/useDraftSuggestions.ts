// What the room suggests and reads out around the selection: bans, the win estimate, composition
// alerts, seat synergy, the lane board, counters, the meta and synergy rails, the threat and why
// the selected pick.
import { useMemo } from "react";
import { laneDuoScore } from "../synergy/synergyLists";
import { recommendBans, type BanRecommendation } from "../buildSets/banRecommendations";
import { weightsForSlider } from "../buildSets/pickScoring";
import { useDraftTierList } from "./useDraftTierList";
import { type Lane } from "../draft";
import { compositionAlerts } from "../draftReadouts/compositionAlerts";
import { seatSynergy, type DuoLookup } from "../draftReadouts/counterRail";
import { estimateDraftWin, type SynergyScore } from "../draftReadouts/draftWin";
import { focusCounters } from "../draftReadouts/focusCounters";
import { laneBoardRows } from "../draftReadouts/laneBoard";
import { railFocus } from "../draftReadouts/railFocus";
import { anchorRows, learnedBans, metaRows, synergyAnchor } from "../draftReadouts/pickDeckRows";
import { primaryThreat } from "../draftReadouts/personalFigures";
import { describePick, describePoolPick } from "../buildSets/pickExplanations";
import type { DraftInputs } from "./useDraftInputs";
import type { DraftSelection } from "./useDraftSelection";

const BAN_SUGGESTIONS = 18;

export type DraftSuggestions = ReturnType<typeof useDraftSuggestions>;

export function useDraftSuggestions(inputs: DraftInputs, selection: DraftSelection) {
  const { draft, locked, banned, matchups, poolStats, prefs, synergy, role, region } = inputs;
  const { pinned, pool, selected, laneEnemy } = selection;
  const synergyLookup = useMemo((): { score: SynergyScore; duo: DuoLookup } => {
    const read = (a: Lane, x: string, b: Lane, y: string) => laneDuoScore(synergy, a, x, b, y);
    return { score: (a, x, b, y) => read(a, x, b, y)?.score ?? null, duo: read };
  }, [synergy]);
  const banSuggestions = useMemo((): BanRecommendation[] => {
    if (!draft) return [];
    const intent = locked ?? pinned ?? draft.localIntentChampion;
    return recommendBans(
      draft,
      intent,
      BAN_SUGGESTIONS,
      poolStats.merged,
      poolStats.threats,
      [...banned],
      matchups,
    );
  }, [draft, locked, pinned, banned, matchups, poolStats]);

  const estimate = useMemo(
    () => estimateDraftWin(draft, selected, matchups, synergyLookup.score),
    [draft, selected, matchups, synergyLookup],
  );
  const alerts = useMemo(() => compositionAlerts(draft, selected), [draft, selected]);
  const seatRows = useMemo(
    () => seatSynergy(draft, selected, synergyLookup.duo),
    [draft, selected, synergyLookup],
  );
  const laneRows = useMemo(() => laneBoardRows(draft, matchups), [draft, matchups]);
  const rail = useMemo(() => railFocus(draft, locked), [draft, locked]);
  const focus = useMemo(
    () => (draft ? focusCounters(draft, rail, laneEnemy, banned, matchups) : { target: null, counters: [] }),
    [draft, rail, laneEnemy, banned, matchups],
  );
  const tierRows = useDraftTierList(role, draft?.patchVersion ?? "", region);
  const deckMetaRows = useMemo(() => metaRows(tierRows, pool, banned), [tierRows, pool, banned]);
  const learned = useMemo(() => learnedBans(banSuggestions), [banSuggestions]);
  const synergyRail = useMemo(() => {
    if (!draft) return { anchor: null, rows: [], globalGames: 0, localGames: 0 };
    const anchor = synergyAnchor(draft, rail, locked);
    const inPool = new Set(pool.map((candidate) => candidate.adc));
    return {
      anchor: anchor?.champion ?? null,
      ...anchorRows(synergy, draft.playerRole, anchor, inPool),
    };
  }, [draft, rail, locked, pool, synergy]);
  const threat = useMemo(
    () => (draft ? primaryThreat(poolStats.threats, draft) : null),
    [draft, poolStats.threats],
  );
  // The engine's explanation of the selected pick: a pool pick keeps its own score, any other is scored afresh.
  const recommendation = useMemo(() => {
    if (!draft || !selected) return null;
    const index = pool.findIndex((candidate) => candidate.adc === selected);
    if (index < 0)
      return describePick(
        selected,
        draft,
        poolStats.merged,
        null,
        weightsForSlider(prefs.metaBias),
        undefined,
        matchups,
      );
    const label = index > 0 ? "Pool Pick" : laneEnemy ? "Best Pick" : "Blind Pick";
    return describePoolPick(pool[index]!, draft, label);
  }, [draft, selected, pool, laneEnemy, poolStats.merged, prefs.metaBias, matchups]);
  return {
    banSuggestions,
    estimate,
    alerts,
    seatRows,
    laneRows,
    rail,
    focus,
    deckMetaRows,
    learned,
    synergyRail,
    threat,
    recommendation,
  };
}
