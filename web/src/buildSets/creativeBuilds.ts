// Creative builds: item decisions the engine did not expect that keep winning, from the player's
// own archive or from the community pool, and what importing one into the client needs.
import type { LearnedBuilds } from "../builds/buildLearner";
import type { CommunityDiscovery, PersonalDiscovery } from "../builds/buildDiscoveries";
import type { CommunityAggregate } from "../builds/communityAggregate";
import { championIdByName, championInfo, ROLE_ORDER } from "../data/champions/catalogue";
import { findOffPathItems, findOffPathItemsCommunity } from "./buildSetEvidence";
import { keystoneNameById } from "../data/runeIds";

export interface CreativeCommunityFigures {
  games: number;
  winRate: number;
  edge: number;
  share: number;
  z: number;
}

export interface CreativeRow {
  champion: string;
  /** The champion as the archive and the learned memory name it. */
  learnedAs: string;
  role: string | null;
  slot: "firstItem" | "secondItem";
  itemId: number;
  firstItemId: number | null;
  secondItemId: number | null;
  keystone: string | null;
  games: number;
  winRate: number;
  source: "personal" | "community";
  community?: CreativeCommunityFigures;
}

const ROLE_OF_TIER: Readonly<Record<string, string>> = {
  TOP: "Top",
  JUNGLE: "Jungle",
  MIDDLE: "Mid",
  MID: "Mid",
  BOTTOM: "ADC",
  ADC: "ADC",
  UTILITY: "Support",
  SUPPORT: "Support",
};

const roleName = (role: string | null | undefined): string | null =>
  role
    ? (ROLE_OF_TIER[role.toUpperCase()] ?? (Object.values(ROLE_OF_TIER).includes(role) ? role : null))
    : null;

/** The catalogue id of a champion named by the archive or the service, else the text itself. */
export const catalogueIdOf = (champion: string): string => championIdByName(champion) ?? champion;

function creativeRowOf(
  found: PersonalDiscovery | CommunityDiscovery,
  source: CreativeRow["source"],
): CreativeRow {
  return {
    champion: championInfo(catalogueIdOf(found.champion)).name,
    learnedAs: found.champion,
    role: roleName(found.role),
    slot: found.slot,
    itemId: found.itemId,
    firstItemId: found.firstItemId,
    secondItemId: found.secondItemId,
    keystone: keystoneNameById(found.keystone),
    games: found.games,
    winRate: found.winRate,
    source,
  };
}

export function creativeRows(memory: LearnedBuilds | null | undefined): CreativeRow[] {
  return findOffPathItems(memory).map((found) => creativeRowOf(found, "personal"));
}

export function communityCreativeRows(
  cloud: CommunityAggregate | null | undefined,
  existing: readonly CreativeRow[],
): CreativeRow[] {
  const taken = new Set(existing.map((row) => `${row.champion}|${row.role ?? ""}|${row.itemId}`));
  const rows: CreativeRow[] = [];
  for (const found of findOffPathItemsCommunity(cloud)) {
    const row = creativeRowOf(found, "community");
    const key = `${row.champion}|${row.role ?? ""}|${row.itemId}`;
    if (taken.has(key)) continue;
    taken.add(key);
    rows.push(row);
  }
  return rows;
}

/** Rows grouped by role in lane order, rows without a role last. */
export function groupCreativeRows(
  rows: readonly CreativeRow[],
): Array<{ role: string | null; rows: CreativeRow[] }> {
  const groups = [...ROLE_ORDER, null].map((role) => ({
    role,
    rows: rows.filter((row) => row.role === role),
  }));
  return groups.filter((group) => group.rows.length > 0);
}
