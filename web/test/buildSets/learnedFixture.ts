// A learned table with chosen options for one champion, in the shape build learning produces.
import type { LearnedBuilds, LearnedChampion, LearnSlot } from "../../src/builds/buildLearning";
import { SLOT_FIELDS } from "../../src/builds/buildLearning";

export interface OptionRow {
  value: number;
  games: number;
  winRate: number;
  confidence: number;
}

export function learnedOf(
  champion: string,
  slots: Partial<Record<LearnSlot, OptionRow[]>>,
  scope: { role?: string; mode?: string; patch?: string } = {},
): LearnedBuilds {
  const bucket = Object.fromEntries(
    Object.values(SLOT_FIELDS).map((field) => [field, []]),
  ) as unknown as LearnedChampion;
  for (const [slot, options] of Object.entries(slots) as Array<[LearnSlot, OptionRow[]]>) {
    (bucket as unknown as Record<string, unknown>)[SLOT_FIELDS[slot]] = options.map((option) => ({
      ...option,
      weight: option.games,
      wins: option.games * option.winRate,
      rawWins: option.games * option.winRate,
      freshWins: option.games * option.winRate,
      rawWinRate: option.winRate,
    }));
  }
  const entry: LearnedChampion = {
    ...bucket,
    games: 40,
    weight: 40,
    winRate: 0.55,
    wins: 22,
    champion,
    role: scope.role ?? "ADC",
    playedRoles: {},
    maxOrder: null,
    timings: [],
    byContext: {},
    byLaneOpponent: {},
    byPartner: {},
    byContextLaneOpponent: {},
    byContextPartner: {},
    byContextBotLane2v2: {},
    timelineGames: 0,
  };
  return {
    byChampion: { [champion]: entry },
    flashKey: null,
    learnedGames: 40,
    skippedGames: 0,
    patch: scope.patch ?? "16.16",
    role: scope.role ?? "ADC",
    gameMode: scope.mode ?? "sr",
    ready: true,
  };
}
