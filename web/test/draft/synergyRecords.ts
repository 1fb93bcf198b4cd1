// Archive records of one account's ranked games that give the bottom lane a measured duo table:
// twenty supports beside Jinx, twenty games each, Thresh the one that wins most.
import { championsForRole } from "../../src/data/champions/catalogue";

const ROLES = ["Top", "Jungle", "Mid", "ADC", "Support"] as const;
const FOES = ["darius", "nunu", "lux", "ezreal", "leona"];
const SUPPORTS = 20;
const GAMES = 20;

export function bottomLaneGames(owner: string): Record<string, unknown>[] {
  const supports = [
    "thresh",
    ...championsForRole("Support").filter((id) => id !== "thresh" && !FOES.includes(id)),
  ].slice(0, SUPPORTS);
  return supports.flatMap((support, seat) =>
    Array.from({ length: GAMES }, (_, game) => {
      const win = game < (seat === 0 ? 17 : 6 + (seat % 8));
      const mates = ["garen", "lee-sin", "ahri", "jinx", support];
      const roster = [
        ...mates.map((c, index) => ({ c, r: ROLES[index], w: win })),
        ...FOES.map((c, index) => ({ c, r: ROLES[index], w: !win })),
      ];
      return {
        v: 6,
        matchId: `TR1_${9000 + seat * GAMES + game}`,
        owner,
        ts: 1_700_000_000_000 + seat * GAMES + game,
        queueId: 420,
        duration: 1800,
        patch: "16.16",
        champion: "jinx",
        role: "ADC",
        win,
        roster,
      };
    }),
  );
}
