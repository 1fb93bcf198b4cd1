// Archive records of ranked games whose rosters measure lane matchups: a ring of bottom-lane and
// top-lane pairs with mixed results gives each lane a scale, and two matchups stand out: Varus
// beats Caitlyn and Garen beats Darius, 20 games of 24 each.
import { championsForRole } from "../../src/data/champions/catalogue";
import { pickTurnSession } from "../draftSessions";

export const VARUS = 110;
const CAITLYN = 51;

/** The pick turn with Caitlyn on the enemy side and the player's Varus locked in. */
export function lockedVarusAgainstCaitlyn() {
  const session = pickTurnSession();
  session.myTeam[3] = { ...session.myTeam[3]!, championId: VARUS };
  session.theirTeam[3] = { ...session.theirTeam[3]!, championId: CAITLYN };
  session.actions[3] = [
    { type: "pick", actorCellId: 3, championId: VARUS, completed: true, isInProgress: false },
    { type: "pick", actorCellId: 8, championId: CAITLYN, completed: true, isInProgress: false },
  ];
  return session;
}

const FILLER_GAMES = 6;
const STANDOUT_GAMES = 24;
const STANDOUT_WINS = 20;
const RING = 12;

interface Duel {
  role: "Top" | "ADC";
  winner: string;
  loser: string;
}

function ring(role: Duel["role"], kept: readonly string[]): Duel[] {
  const champions = championsForRole(role)
    .filter((id) => !kept.includes(id))
    .slice(0, RING + 1);
  return champions.slice(0, RING).flatMap((a, index) => {
    const b = champions[index + 1]!;
    // One to five wins of six: the pairs spread, so the lane's scale has a width.
    const wins = 1 + (index % 5);
    return Array.from({ length: FILLER_GAMES }, (_, game) =>
      game < wins ? { role, winner: a, loser: b } : { role, winner: b, loser: a },
    );
  });
}

function standout(role: Duel["role"], strong: string, weak: string): Duel[] {
  return Array.from({ length: STANDOUT_GAMES }, (_, game) =>
    game < STANDOUT_WINS ? { role, winner: strong, loser: weak } : { role, winner: weak, loser: strong },
  );
}

export function measuredMatchupGames(owner: string): Record<string, unknown>[] {
  const duels = [
    ...ring("ADC", ["varus", "caitlyn"]),
    ...standout("ADC", "varus", "caitlyn"),
    ...ring("Top", ["garen", "darius"]),
    ...standout("Top", "garen", "darius"),
  ];
  return duels.map((duel, index) => ({
    v: 6,
    matchId: `TR1_${5000 + index}`,
    owner,
    ts: 1_700_000_000_000 + index,
    queueId: 420,
    duration: 1800,
    patch: "16.16",
    champion: duel.winner,
    role: duel.role,
    win: true,
    roster: [
      { c: duel.winner, r: duel.role, w: true },
      { c: duel.loser, r: duel.role, w: false },
    ],
  }));
}
