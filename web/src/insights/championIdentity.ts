// The player's relation to a champion: its play style and how familiar the player is with it.
import { championInfo } from "../data/champions/catalogue";

export interface ChampionStatsRow {
  championName: string;
  games: number;
  winRate: number;
}

export interface ChampionIdentity {
  champion: string;
  style: string;
  styleKey: string;
  familiarity: string;
  familiarityKey: string;
  comfortScore: number;
  games: number;
  winRate: number | null;
  blurbKey: string;
}

const DEFAULT_COMFORT = 40;
const MIN_GAMES = 3;

function styleOf(champion: string): string {
  const info = championInfo(champion);
  const tags = new Set<string>(info.tags);
  if (info.damageType === "AP") return "mage-bot";
  if (tags.has("assassins") || tags.has("burst")) return "snowball";
  if (tags.has("scaling") && !tags.has("engage")) return "hyper-scale";
  if (tags.has("poke")) return "poke-control";
  if (tags.has("dive") || tags.has("engage")) return "skirmish";
  return "front-to-back";
}

export function championIdentity(
  champion: string,
  stats: readonly ChampionStatsRow[] | null | undefined,
): ChampionIdentity {
  const style = styleOf(champion);
  const name = championInfo(champion).name;
  const row = stats?.find((entry) => entry.championName === name);
  const counted = row && row.games >= MIN_GAMES;
  const games = counted ? row.games : 0;
  const winRate = counted ? row.winRate : null;
  const comfortScore = counted
    ? Math.round(Math.min(98, 100 * row.winRate + Math.min(12, row.games / 4)))
    : DEFAULT_COMFORT;
  let familiarity = "demo";
  if (stats) {
    if (games >= 15) familiarity = "main";
    else if (games >= 5) familiarity = "comfort";
    else if (games > 0) familiarity = "learning";
    else familiarity = "pool";
  }
  return {
    champion,
    style,
    styleKey: `identity.style.${style}`,
    familiarity,
    familiarityKey: `identity.familiarity.${familiarity}`,
    comfortScore,
    games,
    winRate,
    blurbKey: `identity.blurb.${style}`,
  };
}
