// Tallies of learned options per build slot, and their shrinking into win rates.
import { optionConfidence, shrinkRate } from "./learningFeatures";

export const SLOT_FIELDS = {
  keystone: "keystones",
  starter: "starters",
  firstItem: "firstItems",
  secondItem: "secondItems",
  thirdItem: "thirdItems",
  boots: "boots",
  trinket: "trinkets",
  skillMax: "skillMax",
  skillStart: "skillStarts",
  secondaryTree: "secondaryTrees",
  secondaryPair: "secondaryPairs",
  shardOffense: "shardOffense",
  shardFlex: "shardFlex",
  shardDefense: "shardDefense",
  primaryMinor1: "primaryMinor1",
  primaryMinor2: "primaryMinor2",
  primaryMinor3: "primaryMinor3",
  spellPair: "spellPairs",
} as const;

export type LearnSlot = keyof typeof SLOT_FIELDS;
export type SlotField = (typeof SLOT_FIELDS)[LearnSlot];
export const SLOT_NAMES = Object.keys(SLOT_FIELDS) as LearnSlot[];
export const FRESH_PATCH_WEIGHT = 0.85;

export interface LearnedOption {
  value: number;
  games: number;
  weight: number;
  wins: number;
  rawWins: number;
  freshWins: number;
  rawWinRate: number;
  winRate: number;
  confidence: number;
}

export type LearnedBucket = {
  games: number;
  weight: number;
  winRate: number;
  wins: number;
} & Record<SlotField, LearnedOption[]>;

export type SlotValues = Partial<Record<LearnSlot, number | null>>;

/** A bucket while records are added: option tallies keyed by slot and value. */
export class BucketTally {
  games = 0;
  weight = 0;
  wins = 0;
  readonly options = new Map<LearnSlot, Map<number, LearnedOption>>();

  add(values: SlotValues, weight: number, win: boolean, fresh: boolean): void {
    this.games += 1;
    this.weight += weight;
    if (win) this.wins += weight;
    for (const slot of SLOT_NAMES) {
      const value = values[slot];
      if (typeof value !== "number" || !Number.isFinite(value)) continue;
      let slotOptions = this.options.get(slot);
      if (!slotOptions) this.options.set(slot, (slotOptions = new Map()));
      let option = slotOptions.get(value);
      if (!option) {
        option = {
          value,
          games: 0,
          weight: 0,
          wins: 0,
          rawWins: 0,
          freshWins: 0,
          rawWinRate: 0,
          winRate: 0,
          confidence: 0,
        };
        slotOptions.set(value, option);
      }
      option.games += 1;
      option.weight += weight;
      if (win) {
        option.wins += weight;
        option.rawWins += 1;
        if (fresh) option.freshWins += 1;
      }
    }
  }

  rawWinRate(): number {
    return this.weight > 0 ? this.wins / this.weight : 0.5;
  }
}

export type OptionPrior = (slot: LearnSlot, value: number) => number;

const byWinRateThenWeight = (a: LearnedOption, b: LearnedOption) =>
  b.winRate - a.winRate || b.weight - a.weight;

/** Shrinks the bucket's win rate towards `prior` and each option towards `optionPrior`. */
export function finishBucket(tally: BucketTally, prior: number, optionPrior: OptionPrior): LearnedBucket {
  const bucket = {
    games: tally.games,
    weight: tally.weight,
    wins: tally.wins,
    winRate: shrinkRate(tally.wins, tally.weight, prior),
  } as LearnedBucket;
  for (const slot of SLOT_NAMES) {
    const options = [...(tally.options.get(slot)?.values() ?? [])].map((option) => ({
      ...option,
      rawWinRate: option.weight > 0 ? option.wins / option.weight : 0.5,
      winRate: shrinkRate(option.wins, option.weight, optionPrior(slot, option.value)),
      confidence: optionConfidence(option.weight),
    }));
    bucket[SLOT_FIELDS[slot]] = options.sort(byWinRateThenWeight);
  }
  return bucket;
}

/** Prior lookups from a finished bucket: the option's win rate, else the bucket's. */
export function priorsFrom(bucket: LearnedBucket): OptionPrior {
  const index = new Map<string, number>();
  for (const slot of SLOT_NAMES) {
    for (const option of bucket[SLOT_FIELDS[slot]]) index.set(`${slot}:${option.value}`, option.winRate);
  }
  return (slot, value) => index.get(`${slot}:${value}`) ?? bucket.winRate;
}

