// Sorting of queue ids and game-mode texts into the seven game modes, with learning weights and
// the label keys of the match lists.
import { GAME_MODE_PROFILES, type GameModeKey, type GameModeProfile } from "./gameModes";

export const SR_QUEUE_IDS: readonly number[] = [400, 420, 430, 440, 480, 490, 700];
export const ARAM_QUEUE_IDS: readonly number[] = [450, 100, 720];
export const MAYHEM_QUEUE_IDS: readonly number[] = [2400, 2401, 2403, 2405, 2410, 3240, 3270];
export const MAYHEM_CLASSIC_QUEUE_IDS: readonly number[] = [2450, 3280];
export const BRAWL_QUEUE_IDS: readonly number[] = [2300, 2301, 2302, 2303, 2304, 2305];
export const CLASSIC_QUEUE_IDS: readonly number[] = [4300, 4305, 4310, 4320, 4321, 3260, 3262];
export const ARENA_QUEUE_IDS: readonly number[] = [1700, 1701, 1704, 1710, 1731, 1732, 1740, 1750];
export const PRACTICE_QUEUE_IDS: readonly number[] = [3140];

export const SR_DRAFT_QUEUE_IDS: readonly number[] = [400, 420, 440, 700];
export type QueueCohort = "sr-draft";
export const QUEUE_COHORTS: ReadonlySet<QueueCohort> = new Set<QueueCohort>(["sr-draft"]);

const QUEUE_GROUPS: ReadonlyArray<readonly [GameModeKey, readonly number[]]> = [
  ["sr", SR_QUEUE_IDS],
  ["aram", ARAM_QUEUE_IDS],
  ["mayhem", MAYHEM_QUEUE_IDS],
  ["mayhemClassic", MAYHEM_CLASSIC_QUEUE_IDS],
  ["brawl", BRAWL_QUEUE_IDS],
  ["classic", CLASSIC_QUEUE_IDS],
  ["arena", ARENA_QUEUE_IDS],
];

function weights(
  rows: ReadonlyArray<readonly [number, readonly number[]]>,
): Readonly<Record<number, number>> {
  const table: Record<number, number> = {};
  for (const [weight, ids] of rows) for (const id of ids) table[id] = weight;
  return Object.freeze(table);
}

// A queue without a weight is never learned from.
export const QUEUE_WEIGHTS = weights([
  [1.25, [420]],
  [1.15, [440]],
  [1.1, [700]],
  [1.05, [720, 2410]],
  [1, [400, 450, 100, 2400, 2401, 2403, 2405, 2450, 2300, 4300, 4305, 4310]],
  [0.95, [480]],
  [0.9, [490]],
  [0.85, [430]],
  [0.7, [3240, 3270, 3280, 2301, 2302, 2303, 2304, 1700, 1701, 1710]],
  [0.6, [4320, 1704, 1731, 1732]],
  [0.5, [4321, 3260, 3262, 1740, 1750]],
]);

const FIXED_LABEL_KEYS: Readonly<Record<number, string>> = {
  420: "history.q.solo",
  440: "history.q.flex",
  700: "history.q.clash",
  400: "history.q.normal",
  430: "history.q.normal",
  480: "history.q.swiftplay",
  490: "history.q.quickplay",
  3140: "history.q.practice",
  450: "history.q.aram",
  100: "history.q.aram",
  720: "history.q.aram",
  1700: "history.q.arena",
  1710: "history.q.arena",
};

const GROUP_LABEL_KEYS: ReadonlyArray<readonly [readonly number[], string]> = [
  [MAYHEM_QUEUE_IDS, "history.q.mayhem"],
  [MAYHEM_CLASSIC_QUEUE_IDS, "history.q.mayhemClassic"],
  [BRAWL_QUEUE_IDS, "history.q.brawl"],
  [CLASSIC_QUEUE_IDS, "history.q.classic"],
];

export function modeOfQueue(queueId: unknown): GameModeKey | null {
  if (typeof queueId !== "number") return null;
  for (const [mode, ids] of QUEUE_GROUPS) if (ids.includes(queueId)) return mode;
  return null;
}

export function profileOfQueue(queueId: unknown): GameModeProfile | null {
  const mode = modeOfQueue(queueId);
  return mode ? GAME_MODE_PROFILES[mode] : null;
}

export function metricsOfMode(mode: GameModeKey | "all"): GameModeProfile["metrics"] {
  return mode === "all" ? "sr" : GAME_MODE_PROFILES[mode].metrics;
}

export function queueCohort(queueId: unknown): QueueCohort | null {
  return typeof queueId === "number" && SR_DRAFT_QUEUE_IDS.includes(queueId) ? "sr-draft" : null;
}

export function queueLabelKey(queueId: unknown): string {
  if (typeof queueId !== "number") return "history.q.other";
  const fixed = FIXED_LABEL_KEYS[queueId];
  if (fixed) return fixed;
  for (const [ids, key] of GROUP_LABEL_KEYS) if (ids.includes(queueId)) return key;
  return "history.q.other";
}

export function modeKeyOfGameMode(gameMode: string | null | undefined): GameModeKey | null {
  const text = (gameMode ?? "").toUpperCase();
  if (text === "") return null;
  if (text === "CHERRY" || text.includes("ARENA")) return "arena";
  if (text === "KIWI" || text.includes("MAYHEM"))
    return text.includes("CLASSIC") ? "mayhemClassic" : "mayhem";
  if (text === "BRAWL" || text.includes("BRAWL") || text.includes("BANDLE")) return "brawl";
  if (text === "ARAM") return "aram";
  if (
    (text.includes("CLASSIC") && (text.includes("JADE") || text.includes("LEAGUE_CLASSIC"))) ||
    text === "CLASSIC_ERA"
  ) {
    return "classic";
  }
  if (text === "CLASSIC") return "sr";
  return null;
}
