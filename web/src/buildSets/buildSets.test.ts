// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { resetChampionCatalogue } from "../data/champions/catalogue";
import { draftOf } from "../../test/buildSets/draftFixture";
import {
  blendOptions,
  communityEvidenceFor,
  summariseEntry,
  type EvidenceTable,
  type OptionRecord,
} from "./buildSetEvidence";
import { BUILD_SET_ORDER, blendRunePage, buildSetsFor } from "./buildSetsFor";
import { loadoutPackages, type LoadoutPackage } from "./packages";

beforeEach(() => resetChampionCatalogue());

const option = (
  value: number,
  games: number,
  wins: number,
  extra: Partial<OptionRecord> = {},
): OptionRecord => ({
  value,
  games,
  wins,
  winRate: wins / games,
  confidence: games / (games + 6),
  ...extra,
});

describe("blendOptions", () => {
  it.each([
    ["a thin personal option alone", [option(1, 2, 2, { confidence: 0.2 })], [], []],
    [
      "a thin personal option with a community one",
      [option(1, 2, 2, { confidence: 0.2 })],
      [option(1, 100, 55, { share: 0.4, confidence: 0.9 })],
      [{ value: 1, winRate: 0.55, evidence: "community", prior: 0.55 }],
    ],
    [
      "ten wins in twelve weighted games against a 0.5 community rate",
      [option(1, 12, 10, { weight: 12 })],
      [option(1, 100, 50, { share: 0.5 })],
      [{ value: 1, winRate: 0.7, evidence: "blend", prior: 0.5 }],
    ],
    [
      "equal rates ordered by the larger weight, then the lower value",
      [option(7, 10, 5, { weight: 10 }), option(3, 10, 5, { weight: 10 }), option(5, 20, 10, { weight: 20 })],
      [],
      [
        { value: 5, winRate: 0.5, evidence: "personal" },
        { value: 3, winRate: 0.5, evidence: "personal" },
        { value: 7, winRate: 0.5, evidence: "personal" },
      ],
    ],
  ])("%s", (_name, personal, community, expected) => {
    const blended = blendOptions(personal, community);
    expect(blended).toHaveLength(expected.length);
    expected.forEach((entry, index) => {
      expect(blended[index]).toMatchObject({ ...entry, winRate: expect.closeTo(entry.winRate, 10) });
    });
  });
});

const ARCHIVE = (games: number): EvidenceTable => ({
  games,
  winRate: 0.6,
  firstItems: [option(3031, 20, 12), option(999_999, 25, 20), option(3072, 5, 5)],
  secondItems: [option(3031, 10, 9), option(6672, 18, 11)],
  keystones: [option(8008, 20, 12)],
  boots: [option(3006, 28, 17)],
  spellPairs: [option(4_007, 28, 17)],
  skillMax: [option(123, 28, 17)],
});

describe("archive summary", () => {
  it.each([
    [29, { kind: "insufficient", games: 29, needed: 1 }],
    [0, { kind: "insufficient", games: 0, needed: 30 }],
  ])("answers insufficient at %s games", (games, expected) => {
    expect(summariseEntry(ARCHIVE(games), "Jinx", "ADC")).toEqual(expected);
  });

  it("builds at 30 games, skipping a 0.083 share and dropping an item without a name", () => {
    const summary = summariseEntry(
      { ...ARCHIVE(30), firstItems: [option(3031, 55, 30), option(3072, 5, 5), option(999_999, 40, 30)] },
      "Jinx",
      "ADC",
    );
    expect(summary.kind).toBe("build");
    if (summary.kind !== "build") return;
    expect(summary.build.items.map((pick) => pick.id)).toEqual([3031]);
    expect(summary.build.unrenderable).toEqual([
      { slot: "firstItem", id: 999_999, reason: "item-adı-çözülemedi" },
    ]);
    expect(summary.build.keystone?.id).toBe(8008);
    expect(summary.build.items.some((pick) => pick.id === 3072)).toBe(false);
  });

  it("drops a keystone id without a name and reports it", () => {
    const summary = summariseEntry({ ...ARCHIVE(40), keystones: [option(9999, 30, 20)] }, "Jinx", "ADC");
    expect(summary.kind === "build" && [summary.build.keystone, summary.build.unrenderable]).toEqual([
      null,
      [{ slot: "keystone", id: 9999, reason: "keystone-tanınmadı" }],
    ]);
  });

  it("never picks a 5 of 60 option however well it wins", () => {
    const summary = summariseEntry(
      { games: 60, firstItems: [option(3031, 55, 20), option(3072, 5, 5)] },
      "Jinx",
      "ADC",
    );
    expect(summary.kind === "build" && summary.build.items.map((pick) => pick.id)).toEqual([3031]);
  });
});

function withOrder(order: string[], startingItems: string[] = ["Doran's Blade"]): LoadoutPackage {
  const [first] = loadoutPackages("jinx", draftOf()) as [LoadoutPackage];
  return {
    ...first,
    build: { ...first.build, buildOrder: order, coreItems: order.slice(0, 3), startingItems },
  };
}

describe("buildSetsFor", () => {
  it.each([
    ["Kraken Slayer", ["Infinity Edge", "Kraken Slayer", "Bloodthirster"]],
    ["Phantom Dancer", ["Infinity Edge", "Phantom Dancer", "Kraken Slayer", "Bloodthirster"]],
  ])("places a second-item discovery of %s", (item, expected) => {
    const sets = buildSetsFor("jinx", draftOf(), {
      blendedPackages: [withOrder(["Infinity Edge", "Kraken Slayer", "Bloodthirster"])],
      discovery: {
        slot: "secondItem",
        itemId: item === "Kraken Slayer" ? 6672 : 3046,
        games: 9,
        winRate: 0.7,
      },
    });
    const discovery = sets[3]?.option;
    expect(discovery?.build.buildOrder).toEqual(expected);
    expect(discovery).toMatchObject({ isOpTrend: true, sampleSize: 9, label: "OP Discovery", rank: 3 });
    expect(discovery?.slotEvidence).toEqual([expect.objectContaining({ index: 1, thinPersonal: false })]);
  });

  it.each([
    [
      ["Doran's Blade"],
      [
        "Infinity Edge",
        "Kraken Slayer",
        "Bloodthirster",
        "Guardian Angel",
        "Stormrazor",
        "Berserker’s Greaves",
      ],
    ],
    [
      ["World Atlas"],
      ["Infinity Edge", "Kraken Slayer", "Bloodthirster", "Guardian Angel", "Berserker’s Greaves"],
    ],
  ])("trims a seven-item order starting with %j", (start, expected) => {
    const order = [
      "Infinity Edge",
      "Kraken Slayer",
      "Bloodthirster",
      "Guardian Angel",
      "Stormrazor",
      "Phantom Dancer",
      "Berserker’s Greaves",
    ];
    const sets = buildSetsFor("jinx", draftOf(), {
      blendedPackages: [withOrder(order, start)],
      discovery: { slot: "firstItem", itemId: 3031, games: 3, winRate: 0.7 },
    });
    expect(sets[3]?.option?.build.buildOrder).toEqual(expected);
  });

  it("gives every set in order with an option or a reason", () => {
    const sets = buildSetsFor("jinx", draftOf(), { archive: ARCHIVE(40) });
    expect(sets.map((set) => set.setId)).toEqual(BUILD_SET_ORDER);
    for (const set of sets) expect((set.option === null) !== (set.empty === null)).toBe(true);
    const [hybrid, engine, archive, discovery, played] = sets;
    expect(hybrid?.option?.build.buildOrder.slice(0, 2)).toEqual(["Bloodthirster", "Infinity Edge"]);
    expect(hybrid?.option).toMatchObject({
      coreSource: "archive",
      sampleSize: 40,
      labelKey: "buildSet.name.hybrid_core",
    });
    expect(engine?.option?.label).toBe("Draft Engine");
    expect(archive?.option).toMatchObject({
      coreSource: "archive",
      sampleSize: 40,
      summoners: ["Flash", "Heal"],
    });
    expect(archive?.option?.build.buildOrder).toEqual([
      "Bloodthirster",
      "Infinity Edge",
      "Berserker's Greaves",
    ]);
    expect(archive?.option?.skillOrder.priority).toEqual(["Q", "W", "E"]);
    expect(discovery?.empty).toEqual({ reason: "no-discovery", games: 40, needed: 0 });
    expect(played?.empty?.reason).toBe("no-evidence");
    expect(JSON.stringify(sets)).not.toContain("undefined");
  });

  it("reports mode-unsupported without engine packages unless an evidence reason comes first", () => {
    const played = summariseEntry(ARCHIVE(40), "Jinx", "ADC");
    const sets = buildSetsFor("jinx", draftOf({ mode: "arena" }), {
      archive: ARCHIVE(12),
      playedBuild: played,
    });
    expect(sets.map((set) => set.empty?.reason)).toEqual([
      "mode-unsupported",
      "mode-unsupported",
      "insufficient-sample",
      "no-discovery",
      "mode-unsupported",
    ]);
    expect(sets[2]?.empty).toEqual({ reason: "insufficient-sample", games: 12, needed: 18 });
  });
});

describe("rune blend", () => {
  const table: EvidenceTable = { games: 60, keystones: [option(8005, 40, 32), option(8008, 40, 16)] };
  it.each([
    [false, "Press the Attack"],
    [true, "Lethal Tempo"],
  ])("with the keystone locked %s keeps %s", (locked, keystone) => {
    const [first] = loadoutPackages("jinx", draftOf());
    const page = {
      ...first!.rune,
      keystone: "Lethal Tempo",
      primaryTree: "Precision" as const,
      keystoneLocked: locked,
    };
    expect(blendRunePage(page, "jinx", table, null).keystone).toBe(keystone);
  });

  it("gives Grasp of the Undying only to melee champions", () => {
    const [first] = loadoutPackages("jinx", draftOf());
    const grasp: EvidenceTable = { games: 60, keystones: [option(8437, 40, 36)] };
    const page = {
      ...first!.rune,
      keystone: "Lethal Tempo",
      primaryTree: "Precision" as const,
      keystoneLocked: false,
    };
    expect(blendRunePage(page, "jinx", grasp, null).keystone).toBe("Lethal Tempo");
    expect(blendRunePage(page, "darius", grasp, null).keystone).toBe("Grasp of the Undying");
  });
});

describe("communityEvidenceFor", () => {
  const community = {
    byChampion: {
      Jinx: {
        byRole: {
          ADC: {
            games: 100,
            wins: 50,
            firstItems: [
              { value: 3031, games: 30, wins: 18, rawGames: 31 },
              { value: 0, games: 9, wins: 1 },
            ],
          },
          Mid: { games: 0, wins: 0 },
        },
      },
    },
  };
  const local = {
    byChampion: {
      Jinx: {
        byRole: {
          Mid: {
            keystones: [{ value: 8008, rows: 5, weight: 4, wins: 3, winRate: 0.6, share: 0.5 }],
            primaryMinors: [[{ value: 9111, rows: 5, weight: 4, wins: 5, winRate: 0.6, share: 0.5 }], [], []],
          },
        },
      },
    },
  };

  it("maps the community role entry with the champion's rate as prior", () => {
    const evidence = communityEvidenceFor(community, local, "jinx", "ADC");
    expect(evidence?.firstItems).toEqual([
      { value: 3031, games: 30, wins: 18, rawGames: 31, winRate: 21 / 36, confidence: 30 / 36, share: 1 },
    ]);
  });

  it("falls back to the local table and skips malformed options", () => {
    const evidence = communityEvidenceFor(community, local, "Jinx", "Mid");
    expect(evidence?.keystones).toEqual([
      { value: 8008, games: 4, wins: 3, rawGames: 5, confidence: 0.4, winRate: 0.6, share: 0.5 },
    ]);
    expect(evidence?.primaryMinor1).toEqual([]);
    expect(communityEvidenceFor(community, local, "Jinx", "Top")).toBeNull();
  });
});

describe("rune blend tree change", () => {
  it("moves the secondary tree away when a new keystone takes its tree", () => {
    const [first] = loadoutPackages("jinx", draftOf());
    const page = {
      ...first!.rune,
      keystone: "Lethal Tempo",
      primaryTree: "Precision" as const,
      secondaryTree: "Sorcery" as const,
      keystoneLocked: false,
    };
    const comet: EvidenceTable = { games: 60, keystones: [option(8229, 40, 34)] };
    const blended = blendRunePage(page, "jinx", comet, null);
    expect([blended.keystone, blended.primaryTree, blended.secondaryTree]).toEqual([
      "Arcane Comet",
      "Sorcery",
      "Inspiration",
    ]);
  });
});
