// A skill order laid out over the 18 champion levels: the first six as given, R at 6, 11 and 16,
// every other level to the highest-priority ability that still has a rank left.
export type SkillSlot = "Q" | "W" | "E" | "R";

export interface SkillOrderInput {
  firstSix?: readonly unknown[] | null;
  priority?: readonly unknown[] | null;
}

const LEVELS = 18;
const MAX_BASIC_RANK = 5;
const ULTIMATE_LEVELS = new Set([6, 11, 16]);

function validSlots(values: readonly unknown[] | null | undefined): SkillSlot[] {
  if (!Array.isArray(values)) return [];
  return values
    .map((value) => (typeof value === "string" ? value.trim().toUpperCase() : ""))
    .filter((value): value is SkillSlot => value === "Q" || value === "W" || value === "E" || value === "R");
}

export function skillLevels(order: SkillOrderInput | null | undefined): Array<SkillSlot | null> {
  const levels: Array<SkillSlot | null> = Array.from({ length: LEVELS }, () => null);
  if (!order) return levels;
  const counts: Record<SkillSlot, number> = { Q: 0, W: 0, E: 0, R: 0 };
  const firstSix = validSlots(order.firstSix).slice(0, 6);
  firstSix.forEach((slot, index) => {
    levels[index] = slot;
    counts[slot] += 1;
  });
  const priority = [...new Set(validSlots(order.priority).filter((slot) => slot !== "R"))];
  for (const slot of ["Q", "W", "E"] as const) if (!priority.includes(slot)) priority.push(slot);
  for (let level = firstSix.length + 1; level <= LEVELS; level += 1) {
    const slot = ULTIMATE_LEVELS.has(level) ? "R" : priority.find((entry) => counts[entry] < MAX_BASIC_RANK);
    if (!slot) continue;
    levels[level - 1] = slot;
    counts[slot] += 1;
  }
  return levels;
}
