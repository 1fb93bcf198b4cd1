// The community's trend for the selected champion: its most bought first and second items and its
// most taken keystone, each with the win rate pulled towards the champion's own and the sample.
import { keystoneNameById } from "../data/runeIds";
import type { ServiceOption } from "../builds/communityAggregate";
import { shrinkRate } from "../builds/learningFeatures";
import { championInfo } from "../data/champions/catalogue";
import type { CommunityMeta, CommunityOption, CommunityRoleEntry } from "../evidence";
import { itemName } from "../staticData/lookups";

export interface CommunityBuild {
  firstItem: readonly ServiceOption[];
  secondItem: readonly ServiceOption[];
  keystone: readonly ServiceOption[];
  /** The champion's own rate, the prior each option's rate is pulled towards. */
  baseWinRate: number;
}

export type TrendSlot = "firstItem" | "secondItem" | "keystone";

export interface TrendRow {
  slot: TrendSlot;
  name: string;
  winRate: number;
  games: number;
}

const SLOTS: readonly TrendSlot[] = ["firstItem", "secondItem", "keystone"];

const ROLE_MINIMUM = 30;

function entryOf(meta: CommunityMeta, champion: string) {
  const wanted = new Set([champion.toLowerCase(), championInfo(champion).riotId?.toLowerCase()]);
  const key = Object.keys(meta.byChampion).find((name) => wanted.has(name.toLowerCase()));
  return key === undefined ? null : meta.byChampion[key]!;
}

const numericOptions = (list: readonly CommunityOption[] | undefined): ServiceOption[] =>
  (list ?? []).flatMap((option) =>
    typeof option.value === "number" && Number.isFinite(option.value)
      ? [{ value: option.value, games: option.games, wins: option.wins }]
      : [],
  );

/** The champion's community build lists in the role, or the whole champion's when the role is thin. */
export function communityBuildOf(
  meta: CommunityMeta | null | undefined,
  champion: string | null,
  role: string | null,
): CommunityBuild | null {
  if (!meta || !champion) return null;
  const entry = entryOf(meta, champion);
  if (!entry) return null;
  const bucket: CommunityRoleEntry | undefined = role
    ? entry.byRole?.[role as keyof typeof entry.byRole]
    : undefined;
  const scoped = bucket && bucket.games >= ROLE_MINIMUM ? bucket : entry;
  return {
    firstItem: numericOptions(scoped.firstItems),
    secondItem: numericOptions(scoped.secondItems),
    keystone: numericOptions(scoped.keystones),
    baseWinRate: scoped.games > 0 ? scoped.wins / scoped.games : 0.5,
  };
}

const optionName = (slot: TrendSlot, value: number): string =>
  (slot === "keystone" ? keystoneNameById(value) : itemName(value)) ?? `#${value}`;

export function communityTrendRows(build: CommunityBuild | null | undefined): TrendRow[] {
  if (!build) return [];
  const rows: TrendRow[] = [];
  for (const slot of SLOTS) {
    const first = build[slot][0];
    if (!first || !(first.games > 0)) continue;
    rows.push({
      slot,
      name: optionName(slot, first.value),
      winRate: shrinkRate(first.wins, first.games, build.baseWinRate),
      games: first.games,
    });
  }
  return rows;
}
