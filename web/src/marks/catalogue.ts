// The 26 marks and the 8 sets they are grouped into, in the order the pages show them.
import {
  any,
  assistsAtLeast,
  championStreak,
  cleanStreak,
  csPerMinuteAtLeast,
  deathsAtMost,
  durationAtLeast,
  hasRole,
  isRanked,
  isRift,
  isWin,
  killsAtLeast,
  mainCount,
  winStreak,
  type MarkRecord,
} from "./progressTerms";

export type MarkRarity = "temper" | "quench" | "edge" | "masterwork";
export type MarkLane = "TOP" | "JUNGLE" | "MIDDLE" | "BOTTOM" | "UTILITY";

export interface MarkContext {
  records: readonly MarkRecord[];
  importSuccesses: number;
}

export interface MarkDefinition {
  id: string;
  rarity: MarkRarity;
  titleKey: string;
  descKey: string;
  role?: MarkLane;
  target: number;
  /** Progress before capping at the target. */
  current(context: MarkContext): number;
}

export interface MarkSet {
  id: string;
  emblem: string;
  color: string;
  glowColor: string;
  marks: readonly string[];
  titleKey: string;
  descKey: string;
  artifactKey: string;
  artifactDescKey: string;
}

const count = ({ records }: MarkContext) => records.length;
const deathless = deathsAtMost(0);

function mark(
  id: string,
  rarity: MarkRarity,
  target: number,
  current: (context: MarkContext) => number,
  role?: MarkLane,
): MarkDefinition {
  return {
    id,
    rarity,
    titleKey: `marks.${id}.title`,
    descKey: `marks.${id}.desc`,
    ...(role ? { role } : {}),
    target,
    current,
  };
}

export const MARK_DEFINITIONS: readonly MarkDefinition[] = [
  mark("first_spark", "temper", 1, count),
  mark("ten_strikes", "temper", 10, count),
  mark("name_on_the_blade", "temper", 1, ({ importSuccesses }) => (importSuccesses > 0 ? 1 : 0)),
  mark("familiar_steel", "temper", 3, ({ records }) => mainCount(records)),
  mark("open_the_gate", "temper", 1, ({ records }) => any(records, isRanked)),
  mark("fifty_sparks", "quench", 50, count),
  mark("temper_the_main", "quench", 10, ({ records }) => mainCount(records)),
  mark("three_without_rust", "quench", 3, ({ records }) => cleanStreak(records, 2)),
  mark("fivefold_quench", "quench", 5, ({ records }) => winStreak(records)),
  mark("clockwork_farm", "quench", 1, ({ records }) =>
    any(records, isRift, durationAtLeast(1200), csPerMinuteAtLeast(8)),
  ),
  mark("assist_engine", "quench", 1, ({ records }) => any(records, assistsAtLeast(12))),
  mark("untouched", "edge", 1, ({ records }) => any(records, isRanked, durationAtLeast(900), deathless)),
  mark("sharp_edge", "edge", 1, ({ records }) => any(records, isRanked, killsAtLeast(10), deathsAtMost(2))),
  mark("one_trick_edge", "edge", 5, ({ records }) => championStreak(records)),
  mark("lane_arithmetic", "edge", 1, ({ records }) =>
    any(records, isRift, isRanked, durationAtLeast(1200), csPerMinuteAtLeast(9)),
  ),
  mark("iron_curtain", "edge", 1, ({ records }) => any(records, isRanked, deathsAtMost(1), isWin)),
  mark("full_clear_heart", "edge", 15, ({ records }) => records.filter(hasRole("Jungle")).length, "JUNGLE"),
  mark("ghost_carry", "masterwork", 1, ({ records }) =>
    any(records, isRanked, durationAtLeast(900), deathless, killsAtLeast(10)),
  ),
  mark("hundred_marks", "masterwork", 100, count),
  mark("anvil_legend", "masterwork", 250, count),
  mark("flawless_mirror", "masterwork", 1, ({ records }) =>
    any(records, isRanked, durationAtLeast(900), deathless, isWin),
  ),
  mark("pantheon_main", "masterwork", 50, ({ records }) => mainCount(records)),
  mark("island_smith", "quench", 3, ({ records }) => cleanStreak(records.filter(hasRole("Top")), 2), "TOP"),
  mark(
    "roaming_spark",
    "edge",
    1,
    ({ records }) => any(records, hasRole("Mid"), isRanked, killsAtLeast(8), deathsAtMost(3)),
    "MIDDLE",
  ),
  mark(
    "bottom_anvil",
    "edge",
    1,
    ({ records }) =>
      any(records, hasRole("ADC"), isRift, isRanked, durationAtLeast(1200), csPerMinuteAtLeast(8.5)),
    "BOTTOM",
  ),
  mark(
    "ward_of_the_vault",
    "quench",
    1,
    ({ records }) => any(records, hasRole("Support"), assistsAtLeast(10), deathsAtMost(2)),
    "UTILITY",
  ),
];

function markSet(id: string, emblem: string, color: string, glowColor: string, marks: string[]): MarkSet {
  const prefix = `marks.sets.${id}`;
  return {
    id,
    emblem,
    color,
    glowColor,
    marks,
    titleKey: `${prefix}.title`,
    descKey: `${prefix}.desc`,
    artifactKey: `${prefix}.artifact`,
    artifactDescKey: `${prefix}.artifactDesc`,
  };
}

export const MARK_SETS: readonly MarkSet[] = [
  markSet("hextech", "hextech_core", "#f59e0b", "rgba(245, 158, 11, 0.45)", [
    "first_spark",
    "ten_strikes",
    "name_on_the_blade",
    "clockwork_farm",
  ]),
  markSet("zaun", "zaun_flask", "#10b981", "rgba(16, 185, 129, 0.45)", [
    "assist_engine",
    "temper_the_main",
    "full_clear_heart",
  ]),
  markSet("freljord", "freljord_rune", "#3b82f6", "rgba(59, 130, 246, 0.45)", [
    "three_without_rust",
    "untouched",
    "iron_curtain",
  ]),
  markSet("demacia", "demacia_shield", "#eab308", "rgba(234, 179, 8, 0.45)", [
    "open_the_gate",
    "familiar_steel",
    "fivefold_quench",
  ]),
  markSet("void", "void_eye", "#a855f7", "rgba(168, 85, 247, 0.45)", [
    "ghost_carry",
    "hundred_marks",
    "flawless_mirror",
  ]),
  markSet("noxus", "noxus_axe", "#ef4444", "rgba(239, 68, 68, 0.45)", [
    "sharp_edge",
    "anvil_legend",
    "pantheon_main",
  ]),
  markSet("shurima", "shurima_disc", "#f97316", "rgba(249, 115, 22, 0.45)", [
    "lane_arithmetic",
    "fifty_sparks",
    "one_trick_edge",
  ]),
  markSet("ionia", "ionia_lotus", "#ec4899", "rgba(236, 72, 153, 0.45)", [
    "island_smith",
    "roaming_spark",
    "bottom_anvil",
    "ward_of_the_vault",
  ]),
];

export const MARK_SET_IDS: ReadonlySet<string> = new Set(MARK_SETS.map((set) => set.id));

export function markDefinition(id: string): MarkDefinition | undefined {
  return MARK_DEFINITIONS.find((definition) => definition.id === id);
}
