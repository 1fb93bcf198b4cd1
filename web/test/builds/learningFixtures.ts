// Small archive records for the learning tests and benchmarks.
import type { LearningRecord } from "../../src/builds/learningRecord";

export const IDS = {
  krakenSlayer: 6672,
  infinityEdge: 3031,
  blackCleaver: 3071,
  lordDominiks: 3036,
  berserkers: 3006,
  doransBlade: 1055,
  flash: 4,
  heal: 7,
};

export function matchRecord(overrides: Partial<LearningRecord> = {}): LearningRecord {
  return {
    patch: "16.16",
    queueId: 420,
    duration: 1800,
    champion: "Jinx",
    role: "ADC",
    win: true,
    items: [IDS.krakenSlayer, IDS.berserkers, IDS.infinityEdge],
    trinket: 3363,
    spells: [IDS.flash, IDS.heal],
    perks: {
      primaryTree: 8000,
      subTree: 8100,
      selected: [8008, 9111, 9104, 8014, 8139, 8135],
      shards: [5005, 5008, 5011],
    },
    enemies: ["Garen", "Zed", "Ahri", "Ezreal", "Thresh"],
    laneOpponent: "Ezreal",
    ownPid: 4,
    tl: {
      purchases: [
        [IDS.doransBlade, 0],
        [IDS.krakenSlayer, 11],
        [IDS.berserkers, 13],
        [IDS.infinityEdge, 18],
      ],
      skills: [1, 2, 3, 1, 1, 4, 1, 2, 1, 2, 4],
    },
    ...overrides,
  };
}

/** A seeded archive: deterministic records over many champions, roles and patches. */
export function generatedArchive(count: number): LearningRecord[] {
  const champions = [
    "Jinx",
    "Ashe",
    "Thresh",
    "Ahri",
    "Garen",
    "LeeSin",
    "Lulu",
    "Zed",
    "Caitlyn",
    "Nautilus",
  ];
  const roles = ["ADC", "ADC", "Support", "Mid", "Top", "Jungle", "Support", "Mid", "ADC", "Support"];
  const firstItems = [6672, 3031, 3071, 6653, 3078, 6692];
  const records: LearningRecord[] = [];
  let seed = 7;
  const next = () => (seed = (seed * 48271) % 2147483647);
  for (let index = 0; index < count; index += 1) {
    const pick = next() % champions.length;
    const first = firstItems[next() % firstItems.length]!;
    const roster = champions.map((champion, slot) => ({
      c: champion,
      r: roles[slot],
      w: slot < 5 === (index % 2 === 0),
      k: 8000 + (next() % 20),
      p: slot + 1,
      pk: [8008, 9111, 9104, 8014, 8139, 8135],
      sh: [5005, 5008, 5011],
      sp: [4, 7 + (slot % 3)],
      i: firstItems[next() % firstItems.length],
      i2: 3031,
      b: 3006,
      s: 123,
    }));
    records.push(
      matchRecord({
        champion: champions[pick],
        role: roles[pick],
        win: next() % 2 === 0,
        patch: `16.${16 - (next() % 5)}`,
        queueId: [420, 440, 400][next() % 3],
        ownPid: pick + 1,
        roster,
        bans: [22, 222, 81],
        tl: {
          purchases: [
            [1055, 0],
            [first, 9 + (next() % 6)],
            [3006, 12],
            [3031, 16 + (next() % 6)],
          ],
          skills: [1, 2, 3, 1, 1, 4, 1, 2, 1],
        },
      }),
    );
  }
  return records;
}
