// What the scouting board derives from the finished draft: the local champion and lane
// opponent, the mode channel, the players to scout, and each team's cards in role order.
import type { MatchRecord } from "../archive/recordTypes";
import { modeOfQueue } from "../data/queueCatalog";
import type { DraftSlot, DraftState } from "../draft/types";
import { rankTitle } from "../playerProfile/rankTitle";
import { LANES, type LaneName } from "../sharedRecords/windowSignals";

export type ModeChannel = "sr" | "aram";

export function localChampion(draft: DraftState): string | null {
  return draft.allyTeam.find((slot) => slot.lane === draft.playerRole)?.champion ?? null;
}

/** The enemy laner's champion, only on the Rift and only when its lane was not guessed. */
export function laneOpponentChampion(draft: DraftState): string | null {
  if (draft.modeKey !== "sr") return null;
  const slot = draft.enemyTeam.find((entry) => entry.lane === draft.playerRole);
  return slot && slot.laneInferred !== true ? slot.champion : null;
}

export function modeChannel(modeKey: string | null | undefined): ModeChannel | null {
  return modeKey === "sr" ? "sr" : modeKey === "aram" ? "aram" : null;
}

/** Riot IDs of every other player, trimmed and without duplicates; only those with a "#". */
export function scoutLabels(draft: DraftState, local: string | null): string[] {
  const labels = new Set<string>();
  for (const slot of [...draft.allyTeam, ...draft.enemyTeam]) {
    if (slot.lane === draft.playerRole && slot.champion === local) continue;
    const label = (slot.playerLabel ?? "").trim();
    if (label.includes("#")) labels.add(label);
  }
  return [...labels];
}

/**
 * The local card's player line: the linked account's Riot ID, else the seat's own Riot ID. The
 * draft labels the local seat "You", which the card's badge already says.
 */
export function localPlayerLine(
  seatLabel: string | null | undefined,
  linked: { gameName: string; tagLine: string } | null,
): string {
  if (linked?.gameName && linked.tagLine) return `${linked.gameName}#${linked.tagLine}`;
  const own = (seatLabel ?? "").trim();
  return own.includes("#") ? own : "";
}

/** Five cards in role order: each lane's first slot, or none. */
export function roleCards(team: readonly DraftSlot[]): Array<{ lane: LaneName; slot: DraftSlot | null }> {
  return LANES.map((lane) => ({ lane, slot: team.find((slot) => slot.lane === lane) ?? null }));
}

export const championNameKey = (name: string): string => name.toLowerCase().replace(/[^\p{L}\p{N}]/gu, "");

export interface ChampionRecordCount {
  games: number;
  wins: number;
}

/** Games and wins per champion over the archived matches of the draft's mode (and role on the Rift). */
export function personalRecord(
  matches: readonly Pick<MatchRecord, "queueId" | "role" | "champion" | "win">[],
  modeKey: string | null | undefined,
  role: LaneName,
): Map<string, ChampionRecordCount> {
  const counts = new Map<string, ChampionRecordCount>();
  if (!modeKey) return counts;
  for (const match of matches) {
    if (modeOfQueue(match.queueId) !== modeKey) continue;
    if (modeKey === "sr" && match.role !== role) continue;
    if (typeof match.champion !== "string") continue;
    const key = championNameKey(match.champion);
    const entry = counts.get(key) ?? { games: 0, wins: 0 };
    entry.games += 1;
    if (match.win === true) entry.wins += 1;
    counts.set(key, entry);
  }
  return counts;
}

interface RankedEntry {
  queueType?: unknown;
  tier?: unknown;
  rank?: unknown;
  wins?: unknown;
  losses?: unknown;
}

const count = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const text = (value: unknown) => (typeof value === "string" ? value : "");

/** "TIER RANK · %NN (n)" from the solo-queue entry; null without one or when it is unranked. */
export function rankLabel(entries: unknown): string | null {
  if (!Array.isArray(entries)) return null;
  const solo = (entries as RankedEntry[]).find(
    (entry) =>
      typeof entry === "object" &&
      entry !== null &&
      text(entry.queueType).toUpperCase() === "RANKED_SOLO_5X5",
  );
  if (!solo) return null;
  const label = rankTitle(solo.tier, solo.rank);
  if (label === null) return null;
  const wins = count(solo.wins);
  const games = wins + count(solo.losses);
  if (games <= 0) return label;
  return `${label} · %${Math.round((100 * wins) / games)} (${games})`;
}
