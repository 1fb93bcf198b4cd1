// The shape check of a match line before any reader sees it: every field the record types name
// must hold its type when present, so one damaged or foreign line is skipped alone instead of
// making a reader throw and hiding the whole archive. Missing fields stay allowed (older
// records lack some, and readers default them); extra fields are kept as they are.

type Check = (value: unknown) => boolean;

const isNumber: Check = (value) => typeof value === "number";
const isText: Check = (value) => typeof value === "string";
const isFlag: Check = (value) => typeof value === "boolean";
const orNull =
  (check: Check): Check =>
  (value) =>
    value === null || check(value);
const listOf =
  (check: Check): Check =>
  (value) =>
    Array.isArray(value) && value.every(check);
const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);
/** An object whose every value is a number (or null, as a missing figure is written). */
const numberMap: Check = (value) => isObject(value) && Object.values(value).every(orNull(isNumber));

type Shape = ReadonlyArray<readonly [field: string, check: Check, what: string]>;

const NUMBERS = "a list of numbers";
const PAIRS = "a list of number lists";

/** The first field of `shape` present in `value` with the wrong type, as "field is not what". */
function shapeProblem(value: Record<string, unknown>, shape: Shape): string | null {
  for (const [field, check, what] of shape) {
    if (value[field] !== undefined && !check(value[field])) return `"${field}" is not ${what}`;
  }
  return null;
}
const fitsShape =
  (shape: Shape): Check =>
  (value) =>
    isObject(value) && shapeProblem(value, shape) === null;

const ROSTER_ENTRY: Shape = [
  ["c", isText, "a text"],
  ["r", orNull(isText), "a role"],
  ["w", isFlag, "true or false"],
  ...(["k", "p", "pt", "st", "i", "i2", "i3", "b", "s"] as const).map(
    (field) => [field, isNumber, "a number"] as const,
  ),
  ...(["pk", "sh", "sp"] as const).map((field) => [field, listOf(isNumber), NUMBERS] as const),
];

const TIMELINE: Shape = [
  ["purchases", listOf(listOf(isNumber)), PAIRS],
  ["killsBy", listOf(listOf(isNumber)), PAIRS],
  ...(["skills", "cs", "gold", "csDiff", "goldDiff"] as const).map(
    (field) => [field, listOf(isNumber), NUMBERS] as const,
  ),
];

const PERKS: Shape = [
  ["primaryTree", isNumber, "a number"],
  ["subTree", isNumber, "a number"],
  ["selected", listOf(isNumber), NUMBERS],
  ["shards", listOf(isNumber), NUMBERS],
];

const MATCH_RECORD: Shape = [
  ["matchId", (value) => isText(value) && value !== "", "a match id"],
  ...(["owner", "patch", "champion"] as const).map((field) => [field, isText, "a text"] as const),
  ...(
    [
      "v",
      "ts",
      "queueId",
      "duration",
      "championId",
      "kills",
      "deaths",
      "assists",
      "cs",
      "gold",
      "penta",
      "placement",
      "teams",
      "trinket",
      "teamKills",
    ] as const
  ).map((field) => [field, isNumber, "a number"] as const),
  ["win", isFlag, "true or false"],
  ["role", orNull(isText), "a role"],
  ["laneOpponent", orNull(isText), "a text or null"],
  ["laneOpponentPid", orNull(isNumber), "a number or null"],
  ["ownPid", orNull(isNumber), "a number or null"],
  ...(["bans", "augments", "items", "spells"] as const).map(
    (field) => [field, listOf(isNumber), NUMBERS] as const,
  ),
  ...(["allies", "enemies"] as const).map((field) => [field, listOf(isText), "a list of texts"] as const),
  ...(["stats", "ch", "damage"] as const).map((field) => [field, numberMap, "a table of numbers"] as const),
  ["perks", fitsShape(PERKS), "a rune choice"],
  ["roster", listOf(fitsShape(ROSTER_ENTRY)), "a list of roster entries"],
  ["tl", fitsShape(TIMELINE), "a timeline"],
];

/** Why a parsed match line cannot be read as a record, or null when it can. */
export function matchRecordProblem(value: unknown): string | null {
  if (!isObject(value)) return "not a JSON object";
  if (value.matchId === undefined) return "no match id";
  return shapeProblem(value, MATCH_RECORD);
}
