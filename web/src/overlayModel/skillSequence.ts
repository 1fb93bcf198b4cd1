// The ability to level next, from a champion's skill order laid over the 18 levels.
import type { LiveOverlayState } from "../api/fallbacks";
import { skillOrderFor } from "../buildSets/skills";
import { liveChampionId, type LiveChampionSource } from "../data/champions/liveChampion";
import type { LaneName } from "../sharedRecords/windowSignals";

export type Ability = "Q" | "W" | "E" | "R";

export interface SkillOrderLists {
  firstSix: readonly string[];
  priority: readonly string[];
}

const CAPS: Readonly<Record<Ability, number>> = { Q: 5, W: 5, E: 5, R: 3 };
const ULTIMATE_LEVELS: ReadonlySet<number> = new Set([6, 11, 16]);
const LEVELS = 18;

const asAbility = (value: string): Ability | null =>
  value === "Q" || value === "W" || value === "E" || value === "R" ? value : null;

export function skillSequence(order: SkillOrderLists): Ability[] {
  const counts: Record<Ability, number> = { Q: 0, W: 0, E: 0, R: 0 };
  const priority = order.priority.map(asAbility).filter((slot): slot is Ability => slot !== null);
  const firstSix = order.firstSix.map(asAbility);
  const fromPriority = (): Ability | null =>
    priority.find((slot) => counts[slot] < CAPS[slot]) ?? priority[0] ?? null;
  const sequence: Ability[] = [];
  for (let level = 1; level <= LEVELS; level += 1) {
    let slot: Ability | null;
    if (level <= firstSix.length) {
      const wanted = firstSix[level - 1] ?? null;
      slot = wanted !== null && counts[wanted] < CAPS[wanted] ? wanted : fromPriority();
    } else if (ULTIMATE_LEVELS.has(level) && counts.R < CAPS.R) {
      slot = "R";
    } else {
      slot = fromPriority();
    }
    if (slot === null) break;
    counts[slot] += 1;
    sequence.push(slot);
  }
  return sequence;
}

export function championSkillOrder(
  champion: LiveChampionSource | null | undefined,
  role: LaneName | null,
): SkillOrderLists | null {
  const id = liveChampionId(champion);
  if (!id) return null;
  const order = skillOrderFor(id, role);
  return { firstSix: order.firstSix, priority: order.priority };
}

export function nextAbility(order: SkillOrderLists | null, overlay: LiveOverlayState | null): Ability | null {
  if (!order || !overlay) return null;
  const sequence = skillSequence(order);
  if (sequence.length === 0) return null;
  const levels = [overlay.q_level, overlay.w_level, overlay.e_level, overlay.r_level];
  let index: number;
  if (levels.every((value): value is number => typeof value === "number")) {
    index = levels.reduce((total, value) => total + value, 0);
  } else if (typeof overlay.level === "number") {
    index = overlay.level - 1;
  } else {
    return null;
  }
  index = Math.min(LEVELS - 1, Math.max(0, index));
  return sequence[Math.min(index, sequence.length - 1)] ?? null;
}
