// What every read-out asks of a draft: the lanes in display order, a team's champions, and the
// team with the player's prospective pick placed in the player's empty lane slot.
import { championInfo } from "../data/champions/catalogue";
import type { DraftSlot, DraftState, Lane } from "../draft";

export const LANES: readonly Lane[] = ["Top", "Jungle", "Mid", "ADC", "Support"];
export const TEAM_SIZE = 5;

export const clamp = (value: number, low: number, high: number): number =>
  Math.min(high, Math.max(low, value));

/** Distinct champions of the slots, then of the unplaced list, at most a team's size. */
export function teamChampions(slots: readonly DraftSlot[], unplaced: readonly string[] = []): string[] {
  const seen: string[] = [];
  for (const name of [...slots.map((slot) => slot.champion), ...unplaced]) {
    if (name && !seen.includes(name)) seen.push(name);
  }
  return seen.slice(0, TEAM_SIZE);
}

/** The ally slots with the selected champion in the first empty slot of the player's lane. */
export function withSelected(draft: DraftState, selected: string | null): DraftSlot[] {
  const slots = draft.allyTeam.map((slot) => ({ ...slot }));
  if (!selected) return slots;
  const open = slots.find((slot) => slot.lane === draft.playerRole && !slot.champion);
  if (open) open.champion = selected;
  return slots;
}

export const slotAt = (slots: readonly DraftSlot[], lane: Lane): DraftSlot | undefined =>
  slots.find((slot) => slot.lane === lane);

export const championTags = (champion: string): ReadonlySet<string> => new Set(championInfo(champion).tags);

export const hasTag = (champion: string, ...tags: string[]): boolean => {
  const held = championTags(champion);
  return tags.some((tag) => held.has(tag));
};
