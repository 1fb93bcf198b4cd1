// Personal build learning: records are added one by one into per-champion tallies, which are
// then finished into shrunk win rates, item timings, skill orders and the Flash key.
import { itemChangeWeight, type ItemChangeDirection } from "./itemPatchDiff";
import {
  buildFromRecord,
  countsForMode,
  enemyCompContext,
  lanePartners,
  MIN_TRINKET_SECONDS,
  patchWeight,
  primaryMinorsFromPerks,
  queueWeight,
  samePatchLine,
  secondaryPairFromPerks,
  shrinkRate,
  skillMaxCode,
  skillOrderFromLevels,
  skillStartCode,
  spellPairCode,
} from "./learningFeatures";
import {
  finiteNumber,
  isRecordObject,
  numberList,
  positiveInteger,
  type LearningRecord,
} from "./learningRecord";
import {
  BucketTally,
  FRESH_PATCH_WEIGHT,
  finishBucket,
  priorsFrom,
  type LearnedBucket,
  type SlotValues,
} from "./learnedBuckets";

export interface ItemTiming {
  itemId: number;
  medianMinute: number;
  samples: number;
  fastWinRate: number | null;
  slowWinRate: number | null;
}

type Nested = Record<string, Record<string, LearnedBucket>>;

export interface LearnedChampion extends LearnedBucket {
  champion: string;
  role: string | null;
  playedRoles: Record<string, number>;
  maxOrder: string | null;
  timings: ItemTiming[];
  byContext: Record<string, LearnedBucket>;
  byLaneOpponent: Record<string, LearnedBucket>;
  byPartner: Record<string, LearnedBucket>;
  byContextLaneOpponent: Nested;
  byContextPartner: Nested;
  byContextBotLane2v2: Nested;
  timelineGames: number;
}

export interface FlashKey {
  key: "D" | "F";
  games: number;
  share: number;
}

export interface LearnedBuilds {
  byChampion: Record<string, LearnedChampion>;
  flashKey: FlashKey | null;
  learnedGames: number;
  skippedGames: number;
  patch: string | null;
  role: string | null;
  gameMode: string;
  ready: true;
}

export interface LearnOptions {
  currentPatch?: string | null;
  role?: string | null;
  gameMode?: string | null;
  itemChanges?: ReadonlyMap<number, ItemChangeDirection> | null;
}

const FLASH = 4;
const FLASH_MIN_RECORDS = 4;
const FLASH_MIN_SHARE = 0.75;
const TOLERANCE = 1e-9;
const TIMING_MIN_SAMPLES = 3;
const TIMING_SIDE_MIN = 2;

interface TimingSample {
  minute: number;
  weight: number;
  win: boolean;
}

class ChampionTally {
  readonly overall = new BucketTally();
  readonly byContext = new Map<string, BucketTally>();
  readonly byLaneOpponent = new Map<string, BucketTally>();
  readonly byPartner = new Map<string, BucketTally>();
  readonly byContextLaneOpponent = new Map<string, Map<string, BucketTally>>();
  readonly byContextPartner = new Map<string, Map<string, BucketTally>>();
  readonly byContextBotLane2v2 = new Map<string, Map<string, BucketTally>>();
  readonly roles = new Map<string, number>();
  readonly skillOrders = new Map<string, number>();
  readonly timings = new Map<number, TimingSample[]>();
  timelineGames = 0;

  constructor(readonly champion: string) {}
}

const tallyIn = (map: Map<string, BucketTally>, key: string) => {
  let tally = map.get(key);
  if (!tally) map.set(key, (tally = new BucketTally()));
  return tally;
};

const nestedTallyIn = (map: Map<string, Map<string, BucketTally>>, outer: string, inner: string) => {
  let level = map.get(outer);
  if (!level) map.set(outer, (level = new Map()));
  return tallyIn(level, inner);
};

function slotValues(record: LearningRecord, build: ReturnType<typeof buildFromRecord>): SlotValues {
  const selected = numberList(record.perks?.selected);
  const shards = numberList(record.perks?.shards);
  const spells = numberList(record.spells);
  const minors = primaryMinorsFromPerks(selected);
  const duration = finiteNumber(record.duration) ?? 0;
  const subTree = positiveInteger(record.perks?.subTree);
  return {
    keystone: positiveInteger(selected[0]),
    starter: build.starter,
    firstItem: build.firstItem,
    secondItem: build.secondItem,
    thirdItem: build.thirdItem,
    boots: build.boots,
    trinket: duration >= MIN_TRINKET_SECONDS ? positiveInteger(record.trinket) : null,
    skillMax: skillMaxCode(record.tl?.skills),
    skillStart: skillStartCode(record.tl?.skills),
    secondaryTree: subTree,
    secondaryPair: secondaryPairFromPerks(selected),
    shardOffense: positiveInteger(shards[0]),
    shardFlex: positiveInteger(shards[1]),
    shardDefense: positiveInteger(shards[2]),
    primaryMinor1: minors?.[0] ?? null,
    primaryMinor2: minors?.[1] ?? null,
    primaryMinor3: minors?.[2] ?? null,
    spellPair: spellPairCode(spells[0], spells[1]),
  };
}

function itemChangeFactor(
  build: ReturnType<typeof buildFromRecord>,
  changes: ReadonlyMap<number, ItemChangeDirection>,
): number {
  let factor = 1;
  for (const item of [build.firstItem, build.secondItem, build.boots]) {
    if (item !== null) factor = Math.min(factor, itemChangeWeight(changes.get(item)));
  }
  return factor;
}

function median(sorted: readonly number[]): number {
  const lower = sorted[Math.floor((sorted.length - 1) / 2)] ?? 0;
  const upper = sorted[Math.ceil((sorted.length - 1) / 2)] ?? 0;
  return (lower + upper) / 2;
}

function sideRate(samples: readonly TimingSample[], prior: number): number | null {
  if (samples.length < TIMING_SIDE_MIN) return null;
  const weight = samples.reduce((sum, sample) => sum + sample.weight, 0);
  const wins = samples.reduce((sum, sample) => sum + (sample.win ? sample.weight : 0), 0);
  return shrinkRate(wins, weight, prior);
}

function finishTimings(tally: ChampionTally, prior: number): ItemTiming[] {
  const timings: ItemTiming[] = [];
  for (const [itemId, samples] of tally.timings) {
    if (samples.length < TIMING_MIN_SAMPLES) continue;
    const medianMinute = median(samples.map((sample) => sample.minute).sort((a, b) => a - b));
    timings.push({
      itemId,
      medianMinute,
      samples: samples.length,
      fastWinRate: sideRate(
        samples.filter((sample) => sample.minute <= medianMinute),
        prior,
      ),
      slowWinRate: sideRate(
        samples.filter((sample) => sample.minute > medianMinute),
        prior,
      ),
    });
  }
  return timings.sort((a, b) => b.samples - a.samples);
}

function mostFrequent(counts: ReadonlyMap<string, number>): string | null {
  let best: string | null = null;
  let bestCount = 0;
  for (const [key, count] of counts) {
    if (count > bestCount) {
      best = key;
      bestCount = count;
    }
  }
  return best;
}

function finishMap(
  map: ReadonlyMap<string, BucketTally>,
  prior: LearnedBucket,
): Record<string, LearnedBucket> {
  const priors = priorsFrom(prior);
  const result: Record<string, LearnedBucket> = {};
  for (const [key, tally] of map) result[key] = finishBucket(tally, prior.winRate, priors);
  return result;
}

function finishNested(
  map: ReadonlyMap<string, ReadonlyMap<string, BucketTally>>,
  contexts: Record<string, LearnedBucket>,
  champion: LearnedBucket,
): Nested {
  const result: Nested = {};
  for (const [context, inner] of map) result[context] = finishMap(inner, contexts[context] ?? champion);
  return result;
}

function finishChampion(tally: ChampionTally): LearnedChampion {
  const overall = finishBucket(tally.overall, 0.5, () => 0.5);
  const byContext = finishMap(tally.byContext, overall);
  return {
    ...overall,
    champion: tally.champion,
    role: mostFrequent(tally.roles),
    playedRoles: Object.fromEntries(tally.roles),
    maxOrder: mostFrequent(tally.skillOrders),
    timings: finishTimings(tally, overall.winRate),
    byContext,
    byLaneOpponent: finishMap(tally.byLaneOpponent, overall),
    byPartner: finishMap(tally.byPartner, overall),
    byContextLaneOpponent: finishNested(tally.byContextLaneOpponent, byContext, overall),
    byContextPartner: finishNested(tally.byContextPartner, byContext, overall),
    byContextBotLane2v2: finishNested(tally.byContextBotLane2v2, byContext, overall),
    timelineGames: tally.timelineGames,
  };
}

/** Learning state between batches: records go in, finished champions come out. */
export class BuildLearner {
  private readonly champions = new Map<string, ChampionTally>();
  private learnedGames = 0;
  private skippedGames = 0;
  private flashD = 0;
  private flashF = 0;
  private readonly mode: string;

  constructor(private readonly options: LearnOptions) {
    this.mode = options.gameMode || "sr";
  }

  add(value: unknown): void {
    const { currentPatch, role, itemChanges } = this.options;
    if (!isRecordObject(value) || !countsForMode(value, this.mode) || (role && value.role !== role)) {
      this.skippedGames += 1;
      return;
    }
    const record = value;
    const freshness = currentPatch ? patchWeight(record.patch, currentPatch) : 1;
    const build = buildFromRecord(record);
    let weight = queueWeight(record.queueId) * freshness;
    if (itemChanges && itemChanges.size > 0 && !samePatchLine(record.patch, currentPatch)) {
      weight *= itemChangeFactor(build, itemChanges);
    }
    if (!(weight > 0)) {
      this.skippedGames += 1;
      return;
    }
    this.learnedGames += 1;
    const spells = numberList(record.spells);
    if (spells[0] === FLASH) this.flashD += 1;
    else if (spells[1] === FLASH) this.flashF += 1;
    this.addToChampion(record, build, weight, freshness >= FRESH_PATCH_WEIGHT - 1e-9);
  }

  private addToChampion(
    record: LearningRecord,
    build: ReturnType<typeof buildFromRecord>,
    weight: number,
    fresh: boolean,
  ): void {
    const name = record.champion ?? "";
    let champion = this.champions.get(name);
    if (!champion) this.champions.set(name, (champion = new ChampionTally(name)));
    const values = slotValues(record, build);
    const win = record.win === true;
    const add = (tally: BucketTally) => tally.add(values, weight, win, fresh);
    const context = enemyCompContext(record.enemies);
    const opponent =
      typeof record.laneOpponent === "string" && record.laneOpponent !== "" ? record.laneOpponent : null;
    const { partner, enemyPartner } = lanePartners(record);
    add(champion.overall);
    add(tallyIn(champion.byContext, context));
    if (opponent) {
      add(tallyIn(champion.byLaneOpponent, opponent));
      add(nestedTallyIn(champion.byContextLaneOpponent, context, opponent));
    }
    if (partner) {
      add(tallyIn(champion.byPartner, partner));
      add(nestedTallyIn(champion.byContextPartner, context, partner));
    }
    if (opponent && enemyPartner) {
      add(
        nestedTallyIn(
          champion.byContextBotLane2v2,
          context,
          JSON.stringify([partner, opponent, enemyPartner]),
        ),
      );
    }
    if (typeof record.role === "string" && record.role !== "") {
      champion.roles.set(record.role, (champion.roles.get(record.role) ?? 0) + 1);
    }
    if (build.ordered) {
      champion.timelineGames += 1;
      for (const { itemId, minute } of build.timings) {
        const samples = champion.timings.get(itemId) ?? [];
        samples.push({ minute, weight, win });
        champion.timings.set(itemId, samples);
      }
    }
    const order = skillOrderFromLevels(record.tl?.skills);
    if (order) {
      const key = order.join("-");
      champion.skillOrders.set(key, (champion.skillOrders.get(key) ?? 0) + 1);
    }
  }

  championNames(): string[] {
    return [...this.champions.keys()];
  }

  finishChampion(name: string): LearnedChampion | null {
    const tally = this.champions.get(name);
    return tally ? finishChampion(tally) : null;
  }

  flashKey(): FlashKey | null {
    const games = this.flashD + this.flashF;
    if (games < FLASH_MIN_RECORDS) return null;
    const key = this.flashD >= this.flashF ? "D" : "F";
    const share = (key === "D" ? this.flashD : this.flashF) / games;
    return share + TOLERANCE >= FLASH_MIN_SHARE ? { key, games, share } : null;
  }

  result(byChampion: Record<string, LearnedChampion>): LearnedBuilds {
    return {
      byChampion,
      flashKey: this.flashKey(),
      learnedGames: this.learnedGames,
      skippedGames: this.skippedGames,
      patch: this.options.currentPatch ?? null,
      role: this.options.role ?? null,
      gameMode: this.mode,
      ready: true,
    };
  }
}
