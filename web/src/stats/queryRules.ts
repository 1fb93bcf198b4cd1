// Query rules shared with the statistics service: role order, patch form and weights, champion
// keys and the validation of cohort, synergy (schema 3) and matchup (schema 2) queries. Every
// function is pure and answers null for bad input instead of guessing.
import { compareCodeUnits, isPlainObject } from "./canonicalJson";
import { revisionDigest, validateRevision } from "./revision";

export const ROLE_ORDER = ["Top", "Jungle", "Mid", "ADC", "Support"] as const;
export type Role = (typeof ROLE_ORDER)[number];

export interface PatchVersion {
  major: number;
  minor: number;
  build: number | null;
  patch: string;
}

export interface CohortQuery {
  readonly currentPatch: string;
  readonly mode: string;
  readonly minGames: number;
}

export interface SynergyQuery extends CohortQuery {
  readonly schema: 3;
  readonly ra: Role;
  readonly rb: Role;
  readonly a: readonly string[];
  readonly b: readonly string[];
  readonly baseRevision?: string;
}

export interface MatchupQuery extends CohortQuery {
  readonly schema: 2;
  readonly role: Role;
  readonly champions: readonly string[];
  readonly baseRevision?: string;
}

export const MAX_CHAMPION_LIST = 64;
export const MAX_SEAT_COMBINATIONS = 4096;
export const MAX_CHAMPION_PAIRS = 2016;
export const MIN_GAMES_FLOOR = 20;
export const MIN_GAMES_CEILING = 10_000;
const MAX_CHAMPION_KEY = 64;

const PATCH_PATTERN = /^(0|[1-9]\d*)\.(0|[1-9]\d*)(?:\.(0|[1-9]\d*))?$/;
const MODE_PATTERN = /^[A-Za-z][A-Za-z0-9_-]{0,31}$/;
const COMBINING_MARKS = /[\u0300-\u036f]/g;

export function parsePatch(text: unknown): PatchVersion | null {
  if (typeof text !== "string") return null;
  const match = PATCH_PATTERN.exec(text.trim());
  if (!match) return null;
  const major = Number(match[1]);
  const minor = Number(match[2]);
  const build = match[3] === undefined ? null : Number(match[3]);
  if (!Number.isSafeInteger(major) || !Number.isSafeInteger(minor)) return null;
  if (build !== null && !Number.isSafeInteger(build)) return null;
  return { major, minor, build, patch: `${major}.${minor}` };
}

export function normalizePatch(text: unknown): string | null {
  return parsePatch(text)?.patch ?? null;
}

export function comparePatches(left: unknown, right: unknown): -1 | 0 | 1 | null {
  const a = parsePatch(left);
  const b = parsePatch(right);
  if (!a || !b) return null;
  if (a.major !== b.major) return a.major < b.major ? -1 : 1;
  if (a.minor !== b.minor) return a.minor < b.minor ? -1 : 1;
  return 0;
}

/** How much a patch's data counts when seen from the current patch. */
export function communityPatchWeight(patch: unknown, currentPatch: unknown): number {
  const p = parsePatch(patch);
  const current = parsePatch(currentPatch);
  if (!p || !current || p.major > current.major) return 0;
  if (p.major !== current.major) return current.major - p.major === 1 ? 0.3 : 0.1;
  const behind = current.minor - p.minor;
  if (behind < 0) return 0;
  if (behind === 0) return 1;
  if (behind <= 2) return 0.85;
  if (behind <= 5) return 0.6;
  return 0.35;
}

export function roleIndex(value: unknown): number | undefined {
  const index = ROLE_ORDER.indexOf(value as Role);
  return index < 0 ? undefined : index;
}

function isRole(value: unknown): value is Role {
  return roleIndex(value) !== undefined;
}

export function roleScaleKey(roleA: unknown, roleB: unknown): string | null {
  const a = roleIndex(roleA);
  const b = roleIndex(roleB);
  if (a === undefined || b === undefined || a === b) return null;
  return a < b ? `${roleA as Role}|${roleB as Role}` : `${roleB as Role}|${roleA as Role}`;
}

// Every evidence round validates the same few hundred names again; each normalisation makes four
// strings. Answers are kept per name, and the whole memo starts over once it holds this many.
export const CHAMPION_KEY_MEMO_LIMIT = 2048;
const championKeyMemo = new Map<string, string | null>();

/** How many names the champion-key memo holds. */
export function championKeyMemoSize(): number {
  return championKeyMemo.size;
}

export function normalizeChampionKey(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const held = championKeyMemo.get(value);
  if (held !== undefined) return held;
  const key = value
    .normalize("NFKD")
    .replace(COMBINING_MARKS, "")
    .toLowerCase()
    .replace(/[^a-z0-9]/g, "");
  const answer = key.length >= 1 && key.length <= MAX_CHAMPION_KEY ? key : null;
  if (championKeyMemo.size >= CHAMPION_KEY_MEMO_LIMIT) championKeyMemo.clear();
  championKeyMemo.set(value, answer);
  return answer;
}

export function rolePairKey(roleA: unknown, champA: unknown, roleB: unknown, champB: unknown): string | null {
  const a = roleIndex(roleA);
  const b = roleIndex(roleB);
  if (a === undefined || b === undefined || a === b) return null;
  const keyA = normalizeChampionKey(champA);
  const keyB = normalizeChampionKey(champB);
  if (keyA === null || keyB === null || keyA === keyB) return null;
  const [first, second] =
    a < b
      ? [`${roleA as Role}:${keyA}`, `${roleB as Role}:${keyB}`]
      : [`${roleB as Role}:${keyB}`, `${roleA as Role}:${keyA}`];
  return `v2:${first}|${second}`;
}

/** A non-empty list of at most 64 entries that all normalise; duplicates collapse, code-unit order. */
function championList(value: unknown): string[] | null {
  if (!Array.isArray(value) || value.length === 0 || value.length > MAX_CHAMPION_LIST) return null;
  const keys = new Set<string>();
  for (const entry of value) {
    const key = normalizeChampionKey(entry);
    if (key === null) return null;
    keys.add(key);
  }
  return [...keys].sort(compareCodeUnits);
}

function validMode(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const mode = value.trim();
  return MODE_PATTERN.test(mode) ? mode : null;
}

function validMinGames(value: unknown): number | null {
  if (value === undefined) return MIN_GAMES_FLOOR;
  if (typeof value !== "number" || !Number.isSafeInteger(value) || value <= 0) return null;
  return Math.min(MIN_GAMES_CEILING, Math.max(MIN_GAMES_FLOOR, value));
}

export function validateCohortQuery(value: unknown): CohortQuery | null {
  if (!isPlainObject(value)) return null;
  const currentPatch = normalizePatch(value.currentPatch);
  const mode = validMode(value.mode);
  const minGames = validMinGames(value.minGames);
  if (currentPatch === null || mode === null || minGames === null) return null;
  return Object.freeze({ currentPatch, mode, minGames });
}

/** undefined when absent, null when present but not a revision. */
function baseRevisionOf(value: Record<string, unknown>): string | undefined | null {
  if (value.baseRevision === undefined) return undefined;
  return validateRevision(value.baseRevision);
}

export function validateSynergyQuery(value: unknown): SynergyQuery | null {
  if (!isPlainObject(value) || value.schema !== 3) return null;
  const cohort = validateCohortQuery(value);
  if (!cohort || !isRole(value.ra) || !isRole(value.rb) || value.ra === value.rb) return null;
  const listA = championList(value.a);
  const listB = championList(value.b);
  if (!listA || !listB || listA.length * listB.length > MAX_SEAT_COMBINATIONS) return null;
  const baseRevision = baseRevisionOf(value);
  if (baseRevision === null) return null;
  // The earlier role of ROLE_ORDER always takes seat a.
  const swap = (roleIndex(value.ra) as number) > (roleIndex(value.rb) as number);
  const query: SynergyQuery = {
    schema: 3,
    ...cohort,
    ra: swap ? value.rb : value.ra,
    rb: swap ? value.ra : value.rb,
    a: Object.freeze(swap ? listB : listA),
    b: Object.freeze(swap ? listA : listB),
    ...(baseRevision === undefined ? {} : { baseRevision }),
  };
  return Object.freeze(query);
}

export function validateMatchupQuery(value: unknown): MatchupQuery | null {
  if (!isPlainObject(value) || value.schema !== 2) return null;
  const cohort = validateCohortQuery(value);
  if (!cohort || !isRole(value.role)) return null;
  const champions = championList(value.champions);
  if (!champions || (champions.length * (champions.length - 1)) / 2 > MAX_CHAMPION_PAIRS) return null;
  const baseRevision = baseRevisionOf(value);
  if (baseRevision === null) return null;
  const query: MatchupQuery = {
    schema: 2,
    ...cohort,
    role: value.role,
    champions: Object.freeze(champions),
    ...(baseRevision === undefined ? {} : { baseRevision }),
  };
  return Object.freeze(query);
}

export function synergyCohortId(query: unknown): string | null {
  const cohort = validateCohortQuery(query);
  return cohort ? `synergy:v2:${cohort.mode}:${cohort.currentPatch}:min${cohort.minGames}` : null;
}

export function evidenceCohortId(query: unknown): string | null {
  const cohort = validateCohortQuery(query);
  return cohort ? `community-evidence:v1:${cohort.mode}:${cohort.currentPatch}` : null;
}

/** Names the scope a schema 3 answer covers: roles and champions only, not the cohort. */
export function synergyQueryRevision(query: unknown): string | null {
  const valid = validateSynergyQuery(query);
  if (!valid) return null;
  return revisionDigest(JSON.stringify({ schema: 3, ra: valid.ra, rb: valid.rb, a: valid.a, b: valid.b }));
}

export function matchupQueryRevision(query: unknown): string | null {
  const valid = validateMatchupQuery(query);
  if (!valid) return null;
  return revisionDigest(JSON.stringify({ schema: 2, role: valid.role, champions: valid.champions }));
}

export { revisionDigest, validateRevision };
