// Item values of teams and lanes, and the dragon summary, from the live roster and objectives.
import type { LivePlayer, LiveRoster, ObjectiveEvent } from "../api/fallbacks";
import { itemsGold } from "../staticData/lookups";
import { teamSide } from "../hud/objectiveTimers";

export const LANE_ORDER = ["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"] as const;

export const playerValue = (player: LivePlayer | null | undefined): number =>
  player ? itemsGold(player.item_ids ?? []) : 0;

export interface TeamValues {
  blue: number;
  red: number;
  /** Always blue minus red, whichever side the local player is on. */
  diff: number;
}

const sideOf = (player: LivePlayer) => teamSide(player.team);

export function teamValues(roster: LiveRoster): TeamValues {
  let blue = 0;
  let red = 0;
  for (const player of roster.players) {
    if (sideOf(player) === "red") red += playerValue(player);
    else blue += playerValue(player);
  }
  return { blue, red, diff: blue - red };
}

const positionOf = (player: LivePlayer) => player.position.trim().toUpperCase();

export function laneOpponent(roster: LiveRoster, local: LivePlayer): LivePlayer | null {
  const position = positionOf(local);
  if (position === "") return null;
  return (
    roster.players.find((player) => sideOf(player) !== sideOf(local) && positionOf(player) === position) ??
    null
  );
}

export function hasBothTeams(roster: LiveRoster): boolean {
  const sides = new Set(roster.players.map(sideOf));
  return sides.has("red") && sides.has("blue");
}

/** The player of a side on a lane, or null. */
export function lanePlayer(roster: LiveRoster, side: "red" | "blue", lane: string): LivePlayer | null {
  return roster.players.find((player) => sideOf(player) === side && positionOf(player) === lane) ?? null;
}

const DRAGON_LETTERS: ReadonlyArray<readonly [string, string]> = [
  ["fire", "F"],
  ["water", "O"],
  ["ocean", "O"],
  ["air", "C"],
  ["cloud", "C"],
  ["earth", "M"],
  ["mountain", "M"],
  ["hextech", "H"],
  ["chemtech", "T"],
  ["elder", "E"],
];

export function dragonLetter(subtype: string | null | undefined): string {
  const text = (subtype ?? "").toLowerCase();
  return DRAGON_LETTERS.find(([word]) => text.includes(word))?.[1] ?? "?";
}

export interface DragonSide {
  count: number;
  letters: string;
  soul: boolean;
}

export interface DragonSummary {
  ally: DragonSide;
  enemy: DragonSide;
  elder: boolean;
  /** Seconds until the next dragon; 0 when one is up; null once an Elder was taken. */
  nextIn: number | null;
}

const FIRST_DRAGON = 300;
const DRAGON_RESPAWN = 300;

export function dragonSummary(events: readonly ObjectiveEvent[], clock: number): DragonSummary {
  const dragons = events.filter((event) => event.kind === "dragon").sort((a, b) => a.game_time - b.game_time);
  const side = (team: string): DragonSide => {
    const own = dragons.filter((event) => event.team === team && dragonLetter(event.subtype) !== "E");
    return {
      count: own.length,
      letters: own.map((event) => dragonLetter(event.subtype)).join(""),
      soul: own.length >= 4,
    };
  };
  const elder = dragons.some((event) => dragonLetter(event.subtype) === "E");
  const last = dragons[dragons.length - 1];
  const due = last ? last.game_time + DRAGON_RESPAWN : FIRST_DRAGON;
  return {
    ally: side("ally"),
    enemy: side("enemy"),
    elder,
    nextIn: elder ? null : Math.max(0, due - clock),
  };
}
