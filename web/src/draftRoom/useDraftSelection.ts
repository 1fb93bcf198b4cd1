// The ranked pick pool and the champion the room is about: the locked one, else the pinned one,
// else the pool's best; and from it the draft's stage and whose turn it is.
import { useMemo, useState } from "react";
import { rankPickCandidates, weightsForSlider } from "../buildSets/pickScoring";
import type { PersonalStat } from "../buildSets/pickScoring";
import { loadChampionPool } from "../sharedRecords/sessionRecords";
import { slotAt } from "../draftReadouts/teams";
import { draftStage, selectedChampion as selectedOf } from "../draftReadouts/roomState";
import type { DraftInputs } from "./useDraftInputs";

export type DraftSelection = ReturnType<typeof useDraftSelection>;

export function useDraftSelection(inputs: DraftInputs) {
  const {
    draft,
    meta,
    locked,
    prefs,
    poolStats,
    aram,
    banned,
    role,
    archiveFigures,
    playerStats,
    matchups,
    tables,
    synergy,
  } = inputs;
  const [pinned, setPinned] = useState<string | null>(null);
  const [favourites] = useState(loadChampionPool);
  const favouriteSet = useMemo(() => new Set(role ? (favourites[role] ?? []) : []), [favourites, role]);
  const pool = useMemo(() => {
    // The engine scores duos and game length with the installed tables: a new one ranks again.
    void synergy;
    void tables;
    if (!draft) return [];
    return rankPickCandidates(
      draft,
      poolStats.merged,
      playerStats.length > 0 ? (playerStats as PersonalStat[]) : null,
      weightsForSlider(prefs.metaBias),
      favouriteSet,
      poolStats.mastery,
      archiveFigures.duos,
      undefined,
      matchups,
    ).filter((candidate) => !banned.has(candidate.adc));
  }, [
    draft,
    banned,
    prefs.metaBias,
    matchups,
    poolStats,
    playerStats,
    favouriteSet,
    archiveFigures,
    synergy,
    tables,
  ]);
  const selected = useMemo(
    () =>
      selectedOf({
        aram,
        pinned,
        locked,
        banned,
        pool: pool.map((candidate) => ({ champion: candidate.adc })),
      }),
    [aram, pinned, locked, banned, pool],
  );
  const stage = draftStage(draft, meta, selected);
  const banTurn = meta?.turnKind === "ban" && meta.isMyTurn;
  const pickTurn = meta?.turnKind === "pick" && meta.isMyTurn;
  const laneEnemy = draft ? (slotAt(draft.enemyTeam, draft.playerRole)?.champion ?? null) : null;
  return {
    pinned,
    setPinned,
    favourites,
    pool,
    selected,
    stage,
    banTurn,
    pickTurn,
    decisionMode: pickTurn && !locked,
    laneEnemy,
  };
}
