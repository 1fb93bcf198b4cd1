// The community meta document built from the service's answer, its community key and its
// revision. The revision sorts with one pinned collator, so every window engine names it alike.
import { communityChannelOf } from "../archive/channels";
import { COMMUNITY_LIST_FIELDS } from "../builds/communityAggregate";
import { compareLocale } from "../stats/localeOrder";
import { revisionDigest } from "../stats/revision";

const ROLES = ["Top", "Jungle", "Mid", "ADC", "Support"] as const;
const OPTION_LISTS = COMMUNITY_LIST_FIELDS;

export interface CommunityOption {
  value: unknown;
  games: number;
  wins: number;
  rawGames: number;
}

export type CommunityRoleEntry = { games: number; wins: number; rawGames: number } & Record<
  (typeof OPTION_LISTS)[number],
  CommunityOption[]
>;

export interface CommunityChampionEntry extends CommunityRoleEntry {
  byRole: Partial<Record<(typeof ROLES)[number], CommunityRoleEntry>>;
}

export interface CommunityMeta {
  byChampion: Record<string, CommunityChampionEntry>;
  totalRows: number;
  mode: string;
  patch: string;
}

type Json = Record<string, unknown>;
const isObject = (value: unknown): value is Json =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const rawGamesOf = (entry: Json, games: number): number =>
  Number.isInteger(entry.rawGames) ? (entry.rawGames as number) : Math.round(games);

function options(list: unknown): CommunityOption[] {
  if (!Array.isArray(list)) return [];
  return list.filter(isObject).flatMap((entry) => {
    if (!isNumber(entry.games)) return [];
    const wins = isNumber(entry.wins) ? entry.wins : 0;
    return [{ value: entry.value, games: entry.games, wins, rawGames: rawGamesOf(entry, entry.games) }];
  });
}

function roleEntry(entry: Json): CommunityRoleEntry {
  const games = entry.games as number;
  const result = {
    games,
    wins: isNumber(entry.wins) ? entry.wins : 0,
    rawGames: rawGamesOf(entry, games),
  } as CommunityRoleEntry;
  for (const list of OPTION_LISTS) result[list] = options(entry[list]);
  return result;
}

/** The key of the community caches and the revision record: patch, "::", the mode's channel. */
export function communityKey(patch: string | null | undefined, mode: unknown): string | null {
  const channel = communityChannelOf(mode);
  return channel === null ? null : `${patch ?? ""}::${channel}`;
}

export function normaliseCommunityMeta(answer: unknown, mode: string, patch: string): CommunityMeta | null {
  if (!isObject(answer) || !isObject(answer.champions)) return null;
  const byChampion: Record<string, CommunityChampionEntry> = {};
  let totalRows = 0;
  for (const [name, value] of Object.entries(answer.champions)) {
    // A parsed "__proto__" name would replace the table's prototype rather than add a champion.
    if (name === "__proto__" || !isObject(value) || !isNumber(value.games)) continue;
    const entry = roleEntry(value) as CommunityChampionEntry;
    entry.byRole = {};
    const roles = isObject(value.byRole) ? value.byRole : {};
    for (const role of ROLES) {
      const roleValue = roles[role];
      if (isObject(roleValue) && isNumber(roleValue.games)) entry.byRole[role] = roleEntry(roleValue);
    }
    byChampion[name] = entry;
    totalRows += entry.rawGames;
  }
  if (Object.keys(byChampion).length === 0) return null;
  return {
    byChampion,
    totalRows,
    mode: typeof answer.mode === "string" ? answer.mode : mode,
    patch: typeof answer.patch === "string" ? answer.patch : patch,
  };
}

export function sortedJson(value: unknown): string {
  if (Array.isArray(value)) {
    return `[${value.map(sortedJson).sort(compareLocale).join(",")}]`;
  }
  if (isObject(value)) {
    const keys = Object.keys(value)
      .filter((key) => value[key] !== undefined)
      .sort(compareLocale);
    return `{${keys.map((key) => `${JSON.stringify(key)}:${sortedJson(value[key])}`).join(",")}}`;
  }
  return JSON.stringify(value) ?? "null";
}

export function communityRevision(document: CommunityMeta | null): string | null {
  return document ? revisionDigest(sortedJson(document)) : null;
}
