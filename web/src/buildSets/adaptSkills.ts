// The skill order adapted: the max order and first levels from the lane-opponent, context or champion table.
import {
  communityOptions,
  skillMaxLetters,
  skillStartLetters,
  type LearnedBucket,
  type LearnedOption,
} from "../builds/buildLearning";
import type { SkillOrder } from "./skills";
import { roundHalfUp } from "../util/rounding";
import {
  type StepSource,
  type AdaptInputs,
  percent,
  type StepResult,
  unchanged,
  sourcePhrases,
} from "./adaptStep";

const SKILL_DIGITS: Readonly<Record<string, string>> = { Q: "1", W: "2", E: "3", R: "4" };
const codeOf = (letters: readonly string[]) =>
  Number(letters.map((letter) => SKILL_DIGITS[letter] ?? "0").join(""));

interface SkillPick {
  letters: string;
  part: string;
  games: number;
  winRate: number;
  confidence: number;
  source: StepSource | null;
}

function laneOpponentPick(options: readonly LearnedOption[], current: number): LearnedOption | null {
  const usable = options.filter((option) => option.games >= 5 && option.confidence >= 0.45);
  const best = [...usable].sort((a, b) => b.winRate - a.winRate || b.games - a.games)[0];
  const currentRate = options.find((option) => option.value === current)?.winRate ?? 0.5;
  return best && best.value !== current && best.winRate - currentRate >= 0.04 - 1e-9 ? best : null;
}

function sharePick(options: readonly LearnedOption[]): { option: LearnedOption; share: number } | null {
  const weight = options.reduce((sum, option) => sum + option.weight, 0);
  const games = options.reduce((sum, option) => sum + option.games, 0);
  const best = [...options].sort((a, b) => b.weight - a.weight)[0];
  if (!best || !(weight > 0) || games < 4 || best.games < 3 || best.weight / weight < 0.6) return null;
  return { option: best, share: best.weight / weight };
}

const COMMUNITY_SKILL_GAMES = 8;
const COMMUNITY_SKILL_RATE = 0.45;

function entryByName<T>(table: Record<string, T> | null | undefined, name: string): T | null {
  if (!table) return null;
  if (Object.hasOwn(table, name)) return table[name] ?? null;
  const lower = name.toLowerCase();
  const key = Object.keys(table).find((entry) => entry.toLowerCase() === lower);
  return key ? (table[key] ?? null) : null;
}

/** The most played community skill max with enough games and a fair win ratio. */
function communitySkillMax(inputs: AdaptInputs): SkillPick | null {
  const pick = (
    list: ReadonlyArray<{ value: number; games: number; winRate: number }>,
    source: StepSource,
  ): SkillPick | null => {
    const total = list.reduce((sum, option) => sum + option.games, 0);
    const best = [...list]
      .filter((option) => option.games >= COMMUNITY_SKILL_GAMES && option.winRate >= COMMUNITY_SKILL_RATE)
      .sort((a, b) => b.games - a.games)[0];
    const letters = best ? skillMaxLetters(best.value) : null;
    if (!best || !letters || !(total > 0)) return null;
    return {
      letters,
      part: `${arrows(letters)} max ${best.games} maçta baskın (%${roundHalfUp((best.games / total) * 100)})`,
      games: best.games,
      winRate: best.winRate,
      confidence: best.games / (best.games + 6),
      source,
    };
  };
  const community = communityOptions(inputs.community, inputs.champion, "skillMax", inputs.role ?? null)
    .filter((option) => Number.isFinite(option.games) && option.games > 0 && Number.isFinite(option.wins))
    .map((option) => ({ value: option.value, games: option.games, winRate: option.wins / option.games }));
  const fromCommunity = pick(community, "community");
  if (fromCommunity) return fromCommunity;
  const local = entryByName(inputs.localCommunity?.byChampion, inputs.champion);
  const bucket = (inputs.role ? local?.byRole?.[inputs.role] : undefined) ?? local;
  const rows = (bucket?.skillMax ?? [])
    .filter((option) => Number.isFinite(option.rows) && Number.isFinite(option.winRate))
    .map((option) => ({ value: option.value, games: option.rows, winRate: option.winRate }));
  return pick(rows, "local-community");
}

function skillPick(
  inputs: AdaptInputs,
  field: "skillMax" | "skillStarts",
  current: number,
  decode: (code: unknown) => string | null,
  label: (letters: string) => string,
): SkillPick | null {
  const entry = inputs.learned?.byChampion?.[inputs.champion];
  const fromCommunity = () => (field === "skillMax" ? communitySkillMax(inputs) : null);
  if (!entry) return fromCommunity();
  const opponent = inputs.laneOpponent ? entry.byLaneOpponent?.[inputs.laneOpponent] : undefined;
  const fromLane = opponent ? laneOpponentPick(opponent[field] ?? [], current) : null;
  const laneLetters = fromLane ? decode(fromLane.value) : null;
  if (fromLane && laneLetters) {
    return {
      letters: laneLetters,
      part: `${inputs.laneOpponent} eşleşmesinde ${label(laneLetters)} ${percent(fromLane.winRate)} WR (${fromLane.games} maç)`,
      games: fromLane.games,
      winRate: fromLane.winRate,
      confidence: fromLane.confidence,
      source: null,
    };
  }
  const table: LearnedBucket | undefined = (inputs.context && entry.byContext?.[inputs.context]) || entry;
  const shared = sharePick(table[field] ?? []);
  const letters = shared ? decode(shared.option.value) : null;
  if (!shared || !letters) return fromCommunity();
  return {
    letters,
    part: `${label(letters)} ${shared.option.games} maçta baskın (%${roundHalfUp(shared.share * 100)})`,
    games: shared.option.games,
    winRate: shared.option.winRate,
    confidence: shared.option.confidence,
    source: null,
  };
}

const arrows = (letters: string) => letters.split("").join("›");

/** Skill max and first six levels from the lane-opponent table, else the context or champion table. */
export function adaptSkillOrder(order: SkillOrder, inputs: AdaptInputs): StepResult<SkillOrder> {
  const max = skillPick(
    inputs,
    "skillMax",
    codeOf(order.priority),
    skillMaxLetters,
    (letters) => `${arrows(letters)} max`,
  );
  const start = skillPick(
    inputs,
    "skillStarts",
    codeOf(order.firstSix),
    skillStartLetters,
    (letters) => `1-6 ${arrows(letters)}`,
  );
  const newMax = max && max.letters !== order.priority.join("") ? max : null;
  const newStart = start && start.letters !== order.firstSix.join("") ? start : null;
  if (!newMax && !newStart) return unchanged(order);
  const outside = [newMax, newStart].find((pick) => pick?.source != null)?.source ?? null;
  const { scope, tail } = sourcePhrases(outside);
  const heading = `${inputs.champion}: ${scope.charAt(0).toLocaleUpperCase("tr")}${scope.slice(1)} ${[
    newMax,
    newStart,
  ]
    .filter((pick): pick is SkillPick => pick !== null)
    .map((pick) => pick.part)
    .join(" · ")}`;
  const lead = [newMax, newStart]
    .filter((pick): pick is SkillPick => pick !== null)
    .sort((a, b) => b.games - a.games)[0];
  return {
    value: {
      ...order,
      priority: newMax ? (newMax.letters.split("") as SkillOrder["priority"]) : order.priority,
      firstSix: newStart ? (newStart.letters.split("") as SkillOrder["firstSix"]) : order.firstSix,
      note: `${heading}. ${order.note}`,
    },
    changed: true,
    note: `${heading} — ${tail} güncellendi.`,
    games: lead?.games ?? 0,
    confidence: lead?.confidence ?? 0,
    source: outside ?? "champion",
    fit: null,
  };
}
