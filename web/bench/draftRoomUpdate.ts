// One whole update of the draft room as a champion-select poll brings it: the session read with
// its lane inference, the statistics merge, the pick pool and bans, every read-out of the pick
// deck, the game plan and the loadout paths personalised by a learned archive. The archive-wide
// tables (matchups, timing, learned builds) are built once before, as the room keeps them.
import { recommendBans } from "../src/buildSets/banRecommendations";
import { draftSynergyThreat } from "../src/buildSets/duoSynergy";
import { gamePlanReport, teamStrengthRows } from "../src/buildSets/gamePlan";
import { describePoolPick } from "../src/buildSets/pickExplanations";
import { likelyLaneOpponents } from "../src/buildSets/pickHeuristics";
import { rankPickCandidates, weightsForSlider } from "../src/buildSets/pickScoring";
import { buildTimingTable, setTimingTable } from "../src/buildSets/timing";
import { learnBuilds } from "../src/builds/buildLearning";
import type { LearnedBuilds } from "../src/builds/buildLearning";
import { draftFromSession, type DraftState } from "../src/draft";
import {
  buildLocalMatchupTable,
  currentMatchupTable,
  mergeMatchupTables,
  setMatchupTable,
  type MatchupTable,
} from "../src/evidence/matchupTable";
import { panelPaths } from "../src/draftReadouts/panelPaths";
import { compositionAlerts } from "../src/draftReadouts/compositionAlerts";
import { counterRailRows } from "../src/draftReadouts/counterRail";
import { estimateDraftWin } from "../src/draftReadouts/draftWin";
import { enemyCounterRows } from "../src/draftReadouts/enemyCounters";
import { focusCounters } from "../src/draftReadouts/focusCounters";
import { laneBoardRows } from "../src/draftReadouts/laneBoard";
import { railFocus } from "../src/draftReadouts/railFocus";
import { slotAt } from "../src/draftReadouts/teams";
import { generatedArchive } from "../test/builds/learningFixtures";
import { pickTurnSession } from "../test/draftSessions";
import { installTables, mergedStats } from "./draftEngineFixture";

const translate = (key: string) => key;
const ARCHIVE_GAMES = 2000;

interface RoomTables {
  matchups: MatchupTable | null;
  learned: LearnedBuilds;
}

/** Installs the engine's tables and learns the archive's builds; call once before timing. */
export function prepareRoom(): RoomTables {
  installTables();
  const archive = generatedArchive(ARCHIVE_GAMES);
  setTimingTable(buildTimingTable(archive, { currentPatch: "16.16" }));
  // The archive's own pairs merged with the installed bottom-lane slice, as the frame installs them.
  const matchups = mergeMatchupTables(
    buildLocalMatchupTable(archive, { currentPatch: "16.16" }),
    currentMatchupTable(),
  );
  setMatchupTable(matchups);
  return { matchups, learned: learnBuilds(archive, { currentPatch: "16.16" }) };
}

/** The pick turn with two enemies placed by inference only. */
const SESSION = pickTurnSession();

export function roomUpdate(tables: RoomTables): unknown {
  const { matchups, learned } = tables;
  const draft = draftFromSession(SESSION, "16.16.1", { youLabel: "You", queueId: 420 }) as DraftState;
  const merged = mergedStats();
  const banned = new Set(draft.bans ?? []);
  const pool = rankPickCandidates(
    draft,
    merged,
    null,
    weightsForSlider(50),
    new Set(["jinx", "ashe"]),
    null,
    null,
    undefined,
    matchups,
  ).filter((candidate) => !banned.has(candidate.adc));
  const selected = pool[0]?.adc ?? "jinx";
  const laneEnemy = slotAt(draft.enemyTeam, draft.playerRole)?.champion ?? null;
  const bans = recommendBans(draft, selected, 18, merged, null, [...banned], matchups);
  const rail = railFocus(draft, null);
  const focus = focusCounters(draft, rail, laneEnemy, banned, matchups);
  const readouts = [
    estimateDraftWin(draft, selected, matchups, () => 70),
    compositionAlerts(draft, selected),
    laneBoardRows(draft, matchups),
    counterRailRows(
      pool.map((candidate) => candidate.adc),
      laneEnemy,
      draft.playerRole,
      matchups,
    ),
    enemyCounterRows(draft, focus.target, laneEnemy, false, matchups),
    describePoolPick(pool[0]!, draft, "Best Pick"),
    likelyLaneOpponents(draft, draft.playerRole, null, 4),
    draftSynergyThreat(selected, draft),
    teamStrengthRows(draft),
  ];
  const plan = gamePlanReport(selected, draft, translate);
  const paths = panelPaths(
    draft,
    selected,
    {
      learned,
      archive: learned.byChampion.Jinx ?? null,
      community: null,
      communityEvidence: null,
      context: null,
      playedBuild: null,
      discovery: null,
    },
    { laneEnemy, role: draft.playerRole, aram: false, poolMode: "sr" },
  );
  return [pool.length, bans.length, readouts.length, plan, paths.paths.length];
}
