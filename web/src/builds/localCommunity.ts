// The local community aggregate: every player of every archived roster, per champion and role,
// with the ban counts of the current patch's draft queues.
import { championIdByKey, championIdByName, championInfo } from "../data/champions/catalogue";
import { queueCohort } from "../data/queueCatalog";
import { countsForMode, majorMinorOf, patchWeight, samePatchLine, shrinkRate } from "./learningFeatures";
import { isRecordObject, numberList, positiveInteger, type LearningRosterEntry } from "./learningRecord";

const MIN_CHAMPION_ROWS = 3;
const MIN_OPTION_ROWS = 2;
const MAX_OPTIONS = 6;
const OPTION_PRIOR_WEIGHT = 6;

export interface CommunityOption {
  value: number;
  rows: number;
  weight: number;
  wins: number;
  winRate: number;
  share: number;
}

const COMMUNITY_SLOTS = [
  "keystones",
  "firstItems",
  "secondItems",
  "thirdItems",
  "boots",
  "skillMax",
  "secondaryTrees",
  "spellPairs",
  "shardOffense",
  "shardFlex",
  "shardDefense",
] as const;
type CommunitySlot = (typeof COMMUNITY_SLOTS)[number];

export type CommunityOptionLists = Record<CommunitySlot, CommunityOption[]> & {
  primaryMinors: [CommunityOption[], CommunityOption[], CommunityOption[]];
};

export interface CommunityRole extends CommunityOptionLists {
  games: number;
  wins: number;
  winRate: number;
}

export interface CommunityChampion extends CommunityOptionLists {
  champion: string;
  rows: number;
  weight: number;
  wins: number;
  rawWinRate: number;
  winRate: number;
  byRole: Record<string, CommunityRole>;
  topRole: string | null;
  bans: number;
}

export interface BanCohort {
  cohortId: string;
  source: "archive";
  sourcePatch: string;
  window: "exact-patch";
  queueFamily: "sr-draft";
  mode: string;
  denominatorMatches: number;
}

export interface LocalCommunityAggregate {
  byChampion: Record<string, CommunityChampion>;
  totalRows: number;
  totalMatches: number;
  scannedMatches: number;
  mode: string;
  patch: string | null;
  poolWinRate: number;
  bannedMatches: number;
  banCohort: BanCohort | null;
}

interface OptionTally {
  rows: number;
  weight: number;
  wins: number;
}

class OptionsTally {
  rows = 0;
  weight = 0;
  wins = 0;
  readonly slots = new Map<string, Map<number, OptionTally>>();

  add(entry: LearningRosterEntry, weight: number, win: boolean): void {
    this.rows += 1;
    this.weight += weight;
    if (win) this.wins += weight;
    const shards = numberList(entry.sh);
    const perks = numberList(entry.pk);
    const spells = numberList(entry.sp);
    const spellPair =
      spells.length >= 2 && spells[0] !== spells[1] && spells[0]! > 0 && spells[1]! > 0
        ? Math.min(spells[0]!, spells[1]!) * 1000 + Math.max(spells[0]!, spells[1]!)
        : null;
    const values: Array<[string, number | null]> = [
      ["keystones", positiveInteger(entry.k)],
      ["firstItems", positiveInteger(entry.i)],
      ["secondItems", positiveInteger(entry.i2)],
      ["thirdItems", positiveInteger(entry.i3)],
      ["boots", positiveInteger(entry.b)],
      ["skillMax", positiveInteger(entry.s)],
      ["secondaryTrees", positiveInteger(entry.st)],
      ["spellPairs", spellPair],
      ["shardOffense", positiveInteger(shards[0])],
      ["shardFlex", positiveInteger(shards[1])],
      ["shardDefense", positiveInteger(shards[2])],
      ["primaryMinor0", positiveInteger(perks[1])],
      ["primaryMinor1", positiveInteger(perks[2])],
      ["primaryMinor2", positiveInteger(perks[3])],
    ];
    for (const [slot, value] of values) {
      if (value === null) continue;
      let slotTally = this.slots.get(slot);
      if (!slotTally) this.slots.set(slot, (slotTally = new Map()));
      const option = slotTally.get(value) ?? { rows: 0, weight: 0, wins: 0 };
      option.rows += 1;
      option.weight += weight;
      if (win) option.wins += weight;
      slotTally.set(value, option);
    }
  }

  lists(prior: number): CommunityOptionLists {
    const list = (slot: string): CommunityOption[] => {
      const options = [...(this.slots.get(slot) ?? new Map<number, OptionTally>())];
      const total = options.reduce((sum, [, option]) => sum + option.weight, 0);
      return options
        .filter(([, option]) => option.rows >= MIN_OPTION_ROWS)
        .map(([value, option]) => ({
          value,
          rows: option.rows,
          weight: option.weight,
          wins: option.wins,
          winRate: shrinkRate(option.wins, option.weight, prior, OPTION_PRIOR_WEIGHT),
          share: total > 0 ? option.weight / total : 0,
        }))
        .sort((a, b) => b.share - a.share || b.winRate - a.winRate)
        .slice(0, MAX_OPTIONS);
    };
    const lists = Object.fromEntries(COMMUNITY_SLOTS.map((slot) => [slot, list(slot)])) as Record<
      CommunitySlot,
      CommunityOption[]
    >;
    return { ...lists, primaryMinors: [list("primaryMinor0"), list("primaryMinor1"), list("primaryMinor2")] };
  }
}

class ChampionTally extends OptionsTally {
  readonly roles = new Map<string, OptionsTally>();
}

const gameNameOf = (champion: string): string => {
  const id = championIdByName(champion);
  return id ? championInfo(id).riotId : champion;
};

export function localCommunityAggregate(
  records: readonly unknown[],
  options: { gameMode?: string | null; currentPatch?: string | null } = {},
): LocalCommunityAggregate {
  const mode = options.gameMode || "sr";
  const currentPatch = options.currentPatch ?? null;
  const champions = new Map<string, ChampionTally>();
  const bans = new Map<string, number>();
  let scannedMatches = 0;
  let totalMatches = 0;
  let bannedMatches = 0;
  let totalRows = 0;
  let totalWeight = 0;
  let totalWins = 0;
  for (const record of Array.isArray(records) ? records : []) {
    if (!isRecordObject(record) || !countsForMode(record, mode)) continue;
    scannedMatches += 1;
    if (Array.isArray(record.bans) && currentPatch && samePatchLine(record.patch, currentPatch)) {
      if (queueCohort(record.queueId) === "sr-draft") {
        bannedMatches += 1;
        for (const key of new Set(numberList(record.bans).filter((id) => id > 0))) {
          const id = championIdByKey(key);
          if (!id) continue;
          const name = championInfo(id).riotId;
          bans.set(name, (bans.get(name) ?? 0) + 1);
        }
      }
    }
    if (!Array.isArray(record.roster) || record.roster.length === 0) continue;
    totalMatches += 1;
    const weight = currentPatch ? patchWeight(record.patch, currentPatch) : 1;
    for (const entry of record.roster) {
      if (!isRecordObject(entry) || typeof (entry as LearningRosterEntry).c !== "string") continue;
      const player = entry as LearningRosterEntry;
      const name = gameNameOf(player.c ?? "");
      if (name === "") continue;
      const win = player.w === true;
      totalRows += 1;
      totalWeight += weight;
      if (win) totalWins += weight;
      let champion = champions.get(name);
      if (!champion) champions.set(name, (champion = new ChampionTally()));
      champion.add(player, weight, win);
      if (typeof player.r === "string" && player.r !== "") {
        let role = champion.roles.get(player.r);
        if (!role) champion.roles.set(player.r, (role = new OptionsTally()));
        role.add(player, weight, win);
      }
    }
  }
  const poolWinRate = totalWeight > 0 ? totalWins / totalWeight : 0.5;
  const byChampion: Record<string, CommunityChampion> = {};
  for (const [name, tally] of champions) {
    if (tally.rows < MIN_CHAMPION_ROWS) continue;
    const winRate = shrinkRate(tally.wins, tally.weight, poolWinRate);
    const byRole: Record<string, CommunityRole> = {};
    let topRole: string | null = null;
    for (const [role, roleTally] of tally.roles) {
      const roleRate = shrinkRate(roleTally.wins, roleTally.weight, winRate);
      byRole[role] = {
        games: roleTally.rows,
        wins: roleTally.wins,
        winRate: roleRate,
        ...roleTally.lists(roleRate),
      };
      if (topRole === null || roleTally.rows > (byRole[topRole]?.games ?? 0)) topRole = role;
    }
    byChampion[name] = {
      champion: name,
      rows: tally.rows,
      weight: tally.weight,
      wins: tally.wins,
      rawWinRate: tally.weight > 0 ? tally.wins / tally.weight : 0.5,
      winRate,
      byRole,
      topRole,
      bans: bans.get(name) ?? 0,
      ...tally.lists(winRate),
    };
  }
  const sourcePatch = majorMinorOf(currentPatch);
  const banCohort: BanCohort | null =
    sourcePatch && bannedMatches > 0
      ? {
          cohortId: ["archive", sourcePatch, "exact-patch", "sr-draft", "overall", `n=${bannedMatches}`].join(
            "|",
          ),
          source: "archive",
          sourcePatch,
          window: "exact-patch",
          queueFamily: "sr-draft",
          mode,
          denominatorMatches: bannedMatches,
        }
      : null;
  return {
    byChampion,
    totalRows,
    totalMatches,
    scannedMatches,
    mode,
    patch: currentPatch,
    poolWinRate,
    bannedMatches,
    banCohort,
  };
}
