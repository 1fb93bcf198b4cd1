// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { resetChampionCatalogue } from "../data/champions/catalogue";
import { spellPairCode } from "../builds/buildLearning";
import { itemIdNumberByName } from "../staticData/lookups";
import { draftOf } from "../../test/buildSets/draftFixture";
import { learnedOf } from "../../test/buildSets/learnedFixture";
import { personaliseLoadouts } from "./adaptation";
import { adaptItemPath, itemTempoNote } from "./adaptItems";
import { adaptKeystone } from "./adaptRunes";
import { adaptSkillOrder } from "./adaptSkills";
import { adaptSummonerSpells } from "./adaptSpells";
import { loadoutPackages } from "./packages";

beforeEach(() => resetChampionCatalogue());

const COLLECTOR = 6676;
const KRAKEN = itemIdNumberByName("Kraken Slayer") as number;
const jinxPackages = () => loadoutPackages("jinx", draftOf());
const standard = () => jinxPackages()[0]!;
const firstItem = (value: number, games: number, confidence: number, winRate = 0.7) =>
  learnedOf("Jinx", { firstItem: [{ value, games, winRate, confidence }] });

describe("first item", () => {
  it.each([
    {
      name: "an off-path item with 5 games is refused",
      learned: firstItem(COLLECTOR, 5, 0.6),
      context: null,
      first: "Kraken Slayer",
      note: "Jinx'te bu makinedeki maçlarda ilk item The Collector → %70 (5 maç); bu yolda yok (plan dışı için 6+ maç gerekiyor), motor sırası korundu.",
    },
    {
      name: "an off-path item with 6 games and confidence 0.5 leads",
      learned: firstItem(COLLECTOR, 6, 0.5),
      context: null,
      first: "The Collector",
      note: "Jinx'te bu makinedeki maçlarda ilk item The Collector → %70 (6 maç) — motor yolunda yoktu, bu makinedeki hesaplardan eklendi.",
    },
    {
      name: "the tank context refuses lethality",
      learned: firstItem(COLLECTOR, 30, 0.8),
      context: "tank",
      first: "Kraken Slayer",
      note: "Jinx'te bu makinedeki maçlarda ilk item The Collector → %70 (30 maç); ama rakip 2+ tank taşıyor — düz zırh delme bu kompozisyonda ölçeklenmiyor, motor sırası korundu.",
    },
    {
      name: "the engine's own first item is aligned",
      learned: firstItem(KRAKEN, 12, 0.6),
      context: null,
      first: "Kraken Slayer",
      note: "Jinx'te bu makinedeki maçlarda ilk item Kraken Slayer → %70 (12 maç) — motor önerisiyle uyumlu.",
    },
  ])("$name", ({ learned, context, first, note }) => {
    const step = adaptItemPath(standard().build, { learned, champion: "Jinx", context, role: "ADC" });
    expect(step.value.buildOrder[0]).toBe(first);
    expect(step.note).toBe(note);
  });

  it("moves the replaced first item to the situational list", () => {
    const step = adaptItemPath(standard().build, { learned: firstItem(COLLECTOR, 6, 0.5), champion: "Jinx" });
    expect(step.value.situationalItems[0]).toBe("Kraken Slayer");
    expect(step.value.coreItems).toHaveLength(3);
    expect(step.value.powerSpike.startsWith("Order: 1. The Collector → 2. ")).toBe(true);
  });
});

describe("later items and boots", () => {
  const IE = itemIdNumberByName("Infinity Edge") as number;
  const option = (value: number) => [{ value, games: 10, winRate: 0.7, confidence: 0.6 }];

  it.each([
    {
      name: "a learned second item on the path moves up",
      learned: learnedOf("Jinx", { secondItem: option(IE) }),
      items: ["Kraken Slayer", "Infinity Edge", "Runaan’s Hurricane"],
      note: "Jinx'te 2. eşya Infinity Edge → %70 (10 maç) — bu makinedeki hesaplardan 2. eşya sırasına çekildi.",
    },
    {
      name: "a second item off the path is refused",
      learned: learnedOf("Jinx", { secondItem: option(COLLECTOR) }),
      items: ["Kraken Slayer", "Runaan’s Hurricane", "Infinity Edge"],
      note: "Jinx'te 2. eşya The Collector → %70 (10 maç); motorun bu draft için seçtiği yolda yok, sıra korundu.",
    },
    {
      name: "boots the engine did not measure are replaced",
      learned: learnedOf("Jinx", { boots: option(3047) }),
      items: ["Kraken Slayer", "Runaan’s Hurricane", "Infinity Edge"],
      note: "Jinx'te çizme Plated Steelcaps → %70 (10 maç) — bu makinedeki hesaplardan değişti (motor bu draftta çizme ölçmedi).",
    },
  ])("$name", ({ learned, items, note }) => {
    const step = adaptItemPath(standard().build, { learned, champion: "Jinx", role: "ADC" });
    expect(step.value.coreItems).toEqual(items);
    expect(step.note).toBe(note);
  });
});

describe("keystone", () => {
  const fleet = learnedOf("Jinx", { keystone: [{ value: 8021, games: 20, winRate: 0.68, confidence: 0.6 }] });

  it("keeps a locked keystone and offers the learned one first", () => {
    const page = { ...standard().rune, keystoneLocked: true };
    const step = adaptKeystone(page, { learned: fleet, champion: "Jinx" });
    expect(step.value.keystone).toBe(page.keystone);
    expect(step.value.alternatives[0]).toBe("Fleet Footwork — senin tarzın");
    expect(step.note).toBe(
      "Jinx bu makinedeki maçlarda Fleet Footwork %68 (20 maç) — ama bu draft Lethal Tempo gerektiriyor; motor keystone'u korundu, senin tarzın etiket olarak kaldı.",
    );
  });

  it("replaces an unlocked keystone and keeps the engine's as an alternative", () => {
    const step = adaptKeystone(standard().rune, { learned: fleet, champion: "Jinx" });
    expect([step.value.keystone, step.value.primaryTree, step.value.alternatives[0]]).toEqual([
      "Fleet Footwork",
      "Precision",
      "Lethal Tempo — motor önerisi",
    ]);
    expect(step.note).toBe(
      "Jinx bu makinedeki maçlarda Fleet Footwork %68 (20 maç) — keystone bu makinedeki hesaplardan.",
    );
  });
});

describe("rune rows", () => {
  it("nudges the secondary tree and takes a named shard into the import ids", () => {
    const learned = learnedOf("Jinx", {
      secondaryTree: [{ value: 8400, games: 12, winRate: 0.66, confidence: 0.5 }],
      shardDefense: [{ value: 5013, games: 12, winRate: 0.64, confidence: 0.5 }],
    });
    const base = standard().rune;
    const step = adaptKeystone(base, { learned, champion: "Jinx" });
    expect([step.value.secondaryTree, step.value.shards[2], step.value.importShardIds]).toEqual([
      "Resolve",
      "Tenacity",
      [5005, 5008, 5013],
    ]);
    expect(step.note).toBe("ikincil Resolve %66 (12 maç) — ikincil ağaç soft-nudge.");
    expect(step.value.matchupReason).toBe(`${step.note} ${base.matchupReason}`);
  });
});

describe("summoner spells", () => {
  const smite = learnedOf("Ahri", {
    spellPair: [{ value: spellPairCode(4, 11) as number, games: 30, winRate: 0.7, confidence: 0.7 }],
  });

  it("refuses Flash + Smite for Mid and takes it for Jungle", () => {
    expect(
      adaptSummonerSpells(["Flash", "Ignite"], { learned: smite, champion: "Ahri", role: "Mid" }).changed,
    ).toBe(false);
    const jungle = adaptSummonerSpells(["Flash", "Ignite"], {
      learned: smite,
      champion: "Ahri",
      role: "Jungle",
    });
    expect(jungle.value).toEqual(["Flash", "Smite"]);
    expect(jungle.note).toBe(
      "Ahri: bu makinedeki maçlarda Flash + Smite — %70 (30 maç, bu makinedeki hesaplardan).",
    );
  });
});

describe("personaliseLoadouts", () => {
  it("subtracts the smallest fit before re-ranking (6 and 2 become 4 and 0)", () => {
    const [first, second] = jinxPackages();
    const offPath = {
      ...second!.build,
      buildOrder: ["Infinity Edge", "Berserker’s Greaves"],
      coreItems: ["Infinity Edge"],
      situationalItems: [],
    };
    const packages = [
      { ...first!, summoners: ["Flash", "Heal"] as [string, string] },
      { ...second!, build: offPath, summoners: ["Flash", "Barrier"] as [string, string] },
    ];
    const learned = learnedOf("Jinx", {
      firstItem: [{ value: KRAKEN, games: 5, winRate: 0.7, confidence: 0.6 }],
      spellPair: [{ value: spellPairCode(4, 7) as number, games: 5, winRate: 0.7, confidence: 0.6 }],
    });
    const result = personaliseLoadouts(packages, learned, "Jinx", null, null, null, null, { role: "ADC" });
    const fits = Object.fromEntries(result.map((entry) => [entry.id, entry.personalFit]));
    expect(fits).toEqual({ [first!.id]: 4, [second!.id]: 0 });
    expect(result[0]?.id).toBe(first!.id);
    expect(result.map((entry) => entry.rank)).toEqual([0, 1]);
  });

  it("ignores a learned table of another role, mode or patch", () => {
    const learned = learnedOf(
      "Jinx",
      { firstItem: [{ value: COLLECTOR, games: 30, winRate: 0.8, confidence: 0.8 }] },
      { patch: "16.15" },
    );
    const [result] = personaliseLoadouts([standard()], learned, "Jinx", null, null, null, null, {
      role: "ADC",
      mode: "sr",
      patch: "16.16",
    });
    expect(result?.build.buildOrder[0]).toBe("Kraken Slayer");
    expect(result?.personalNotes).toEqual([]);
    expect(personaliseLoadouts(null, null, "Jinx", null, null, null, null)).toEqual([]);
  });
});

describe("item tempo note", () => {
  it("names the first item finished fast with a clear edge", () => {
    const learned = learnedOf("Jinx", {});
    const entry = learned.byChampion.Jinx!;
    entry.timings = [
      { itemId: KRAKEN, medianMinute: 14, samples: 9, fastWinRate: 0.58, slowWinRate: 0.52 },
      { itemId: COLLECTOR, medianMinute: 17, samples: 12, fastWinRate: 0.675, slowWinRate: 0.5 },
    ];
    expect(itemTempoNote(learned, "Jinx")).toBe(
      "The Collector'i 17. dakikadan ÖNCE bitirdiğin maçlarda %68, sonra bitirdiklerinde %50 (12 maç). Build'in doğru — tempo eksik.",
    );
    expect(itemTempoNote(null, "Jinx")).toBeNull();
  });
});

describe("skill order", () => {
  const maxes = [
    { value: 132, games: 12, winRate: 0.6, confidence: 0.5 },
    { value: 123, games: 3, winRate: 0.5, confidence: 0.2 },
  ];

  it("takes a dominant skill max from the champion table", () => {
    const step = adaptSkillOrder(standard().skillOrder, {
      learned: learnedOf("Jinx", { skillMax: maxes }),
      champion: "Jinx",
    });
    expect(step.value.priority).toEqual(["Q", "E", "W"]);
    expect(step.note).toBe(
      "Jinx: Bu makinedeki maçlarda Q›E›W max 12 maçta baskın (%80) — bu makinedeki hesaplardan güncellendi.",
    );
  });

  it("prefers the lane opponent's table and leaves an unchanged order alone", () => {
    const learned = learnedOf("Jinx", {});
    const lane = learnedOf("Jinx", { skillMax: [{ value: 132, games: 6, winRate: 0.62, confidence: 0.5 }] })
      .byChampion.Jinx!;
    learned.byChampion.Jinx!.byLaneOpponent = { caitlyn: lane };
    const step = adaptSkillOrder(standard().skillOrder, {
      learned,
      champion: "Jinx",
      laneOpponent: "caitlyn",
    });
    expect(step.note).toBe(
      "Jinx: Bu makinedeki maçlarda caitlyn eşleşmesinde Q›E›W max %62 WR (6 maç) — bu makinedeki hesaplardan güncellendi.",
    );
    const same = learnedOf("Jinx", { skillMax: [{ value: 123, games: 12, winRate: 0.6, confidence: 0.5 }] });
    expect(adaptSkillOrder(standard().skillOrder, { learned: same, champion: "Jinx" }).changed).toBe(false);
  });
});

describe("community scope and tags", () => {
  const community = (patch: string) => ({
    byChampion: {
      Jinx: {
        games: 100,
        wins: 50,
        byRole: {
          ADC: {
            games: 100,
            wins: 50,
            skillMax: [
              { value: 132, games: 40, wins: 22 },
              { value: 213, games: 30, wins: 12 },
            ],
          },
        },
      },
    },
    totalRows: 100,
    mode: "sr",
    patch,
  });

  it("takes the most played community skill max when the player's own tables say nothing", () => {
    const step = adaptSkillOrder(standard().skillOrder, {
      learned: null,
      champion: "Jinx",
      community: community("16.16"),
      role: "ADC",
    });
    expect(step.value.priority).toEqual(["Q", "E", "W"]);
    expect(step.source).toBe("community");
    expect(step.note).toBe(
      "Jinx: Topluluk maçlarında Q›E›W max 40 maçta baskın (%57) — topluluk verisiyle güncellendi.",
    );
  });

  it.each([
    ["16.16", "sr", "ADC", ["Q", "E", "W"]],
    ["16.12", "sr", "ADC", ["Q", "W", "E"]],
    ["16.16", "aram", "ADC", ["Q", "W", "E"]],
    ["16.16", "sr", "Mid", ["Q", "W", "E"]],
  ])(
    "uses a community table of patch %s, mode %s for %s only when all match",
    (patch, mode, role, priority) => {
      const [result] = personaliseLoadouts(
        [standard()],
        null,
        "Jinx",
        null,
        null,
        { ...community(patch), mode },
        null,
        { role, mode: "sr", patch: "16.16" },
      );
      expect(result?.skillOrder.priority).toEqual(priority);
    },
  );

  it("recomputes the tags when the spells change", () => {
    const base = { ...standard(), summoners: ["Flash", "Heal"] as [string, string] };
    expect(base.tags).not.toContain("Barrier");
    const learned = learnedOf("Jinx", {
      spellPair: [{ value: spellPairCode(4, 21) as number, games: 20, winRate: 0.7, confidence: 0.6 }],
    });
    const [result] = personaliseLoadouts([base], learned, "Jinx", null, null, null, null, { role: "ADC" });
    expect(result?.summoners).toEqual(["Flash", "Barrier"]);
    expect(result?.tags).toContain("Barrier");
  });

  it("recomputes the tags when the keystone changes", () => {
    const learned = learnedOf("Jinx", {
      keystone: [{ value: 8021, games: 20, winRate: 0.7, confidence: 0.6 }],
    });
    const [result] = personaliseLoadouts([standard()], learned, "Jinx", null, null, null, null, {
      role: "ADC",
    });
    expect(result?.rune.keystone).toBe("Fleet Footwork");
    expect(result?.tags).toContain("Fleet Footwork");
    expect(result?.tags).not.toContain("Lethal Tempo");
  });
});

describe("note texts", () => {
  const id = (name: string) => itemIdNumberByName(name) as number;
  const opt = (value: number, games = 10, winRate = 0.7, confidence = 0.6) => [
    { value, games, winRate, confidence },
  ];
  const jinx = (slots: Parameters<typeof learnedOf>[1]) => learnedOf("Jinx", slots);
  const inContext = (slots: Parameters<typeof learnedOf>[1]) => {
    const learned = learnedOf("Jinx", {});
    learned.byChampion.Jinx!.byContext = { burst: learnedOf("Jinx", slots).byChampion.Jinx! };
    return learned;
  };
  const community = (field: string, options: Array<{ value: number; games: number; wins: number }>) => ({
    byChampion: {
      Jinx: { games: 100, wins: 50, byRole: { ADC: { games: 100, wins: 50, [field]: options } } },
    },
    totalRows: 100,
    mode: "sr",
    patch: "16.16",
  });
  const path = (change: object = {}) => ({ ...standard().build, ...change });
  const items = (learned: ReturnType<typeof learnedOf>, extra: object = {}, change: object = {}) =>
    adaptItemPath(path(change), { learned, champion: "Jinx", role: "ADC", ...extra }).note;
  const rune = (learned: ReturnType<typeof learnedOf>, extra: object = {}, change: object = {}) =>
    adaptKeystone({ ...standard().rune, ...change }, { learned, champion: "Jinx", role: "ADC", ...extra })
      .note;
  const skills = (learned: ReturnType<typeof learnedOf>, extra: object = {}) =>
    adaptSkillOrder(standard().skillOrder, { learned, champion: "Jinx", ...extra }).note;

  it.each<[string, () => string | null, string]>([
    [
      "first item off the path, not legendary",
      () => items(jinx({ firstItem: opt(id("Cull"), 30, 0.7, 0.8) })),
      "Jinx'te bu makinedeki maçlarda ilk item Cull → %70 (30 maç); bu yolda yok (efsanevi item değil), motor sırası korundu.",
    ],
    [
      "first item moved within the path",
      () => items(jinx({ firstItem: opt(id("Infinity Edge")) })),
      "Jinx'te bu makinedeki maçlarda ilk item Infinity Edge → %70 (10 maç) — sıra bu makinedeki hesaplardan değişti.",
    ],
    [
      "first item moved by the context table",
      () => items(inContext({ firstItem: opt(id("Infinity Edge")) }), { context: "burst" }),
      "Jinx'te bu makinedeki maçlarda ilk item Infinity Edge → %70 (10 maç) — bu rakip kompozisyonunda sıra bu makinedeki hesaplardan değişti.",
    ],
    [
      "first item from the community with the player's own style",
      () =>
        items(jinx({ firstItem: opt(COLLECTOR) }), {
          community: community("firstItems", [{ value: id("Infinity Edge"), games: 40, wins: 30 }]),
        }),
      "Jinx'te topluluk maçlarında ilk item Infinity Edge → %72 (40 maç) — sıra topluluk verisiyle değişti. Senin tarzın: The Collector — %70 (10 maç).",
    ],
    [
      "second item aligned",
      () => items(jinx({ secondItem: opt(id("Runaan’s Hurricane")) })),
      "Jinx'te 2. eşya Runaan's Hurricane → %70 (10 maç) — motor sırasıyla uyumlu.",
    ],
    [
      "third item with lethality in the tank context",
      () => items(jinx({ thirdItem: opt(COLLECTOR) }), { context: "tank" }),
      "Jinx'te 3. eşya The Collector → %70 (10 maç); ama rakip 2+ tank taşıyor — düz zırh delme bu kompozisyonda ölçeklenmiyor, motor sırası korundu.",
    ],
    [
      "second item whose position the engine measured",
      () =>
        items(
          jinx({ secondItem: opt(id("Infinity Edge")) }),
          {},
          { draftAdaptedItems: ["Runaan’s Hurricane"] },
        ),
      "Jinx'te 2. eşya Infinity Edge → %70 (10 maç); ama motor Runaan’s Hurricane eşyasını bu drafta göre ölçtü — ölçülmüş sıra korundu.",
    ],
    [
      "second item the engine already measured elsewhere",
      () =>
        items(jinx({ secondItem: opt(id("Infinity Edge")) }), {}, { draftAdaptedItems: ["Infinity Edge"] }),
      "Jinx'te 2. eşya Infinity Edge → %70 (10 maç); ama motor bu eşyayı zaten bu drafta göre 3. sıraya ölçtü — ölçülmüş sıra korundu.",
    ],
    [
      "third item brought in from the situational items",
      () => items(jinx({ thirdItem: opt(id("Guardian Angel")) })),
      "Jinx'te 3. eşya Guardian Angel → %70 (10 maç) — bu makinedeki hesaplardan 3. eşya sırasına çekildi.",
    ],
    [
      "boots aligned",
      () => items(jinx({ boots: opt(id("Berserker’s Greaves")) })),
      "Jinx'te çizme Berserker's Greaves → %70 (10 maç) — motor seçimiyle uyumlu.",
    ],
    [
      "boots the engine chose for the draft",
      () => items(jinx({ boots: opt(3047) }), {}, { bootsFromDraft: true }),
      "Jinx'te çizme Plated Steelcaps → %70 (10 maç); ama motor bu draftta Berserker’s Greaves ölçtü (rakip hasar tipi / CC) — ölçülmüş karar korundu.",
    ],
    [
      "starting item aligned",
      () => items(jinx({ starter: opt(id("Doran’s Blade")) })),
      "Jinx'te başlangıç Doran's Blade → %70 (10 maç) — motor açılışıyla uyumlu.",
    ],
    [
      "starting item of another family",
      () => items(jinx({ starter: opt(id("World Atlas")) })),
      "Jinx'te başlangıç World Atlas → %70 (10 maç); bu modun başlangıç ailesinde değil, motor açılışı korundu.",
    ],
    [
      "starting item replaced",
      () => items(jinx({ starter: opt(id("Cull")) })),
      "Jinx'te başlangıç Cull → %70 (10 maç) — bu makinedeki hesaplardan açılış değişti.",
    ],
    ["trinket", () => items(jinx({ trinket: opt(3363) })), "Kutucuk: Farsight Alteration → %70 (10 maç)."],
    [
      "keystone weakened for the champion",
      () => rune(jinx({ keystone: opt(8437, 30, 0.8, 0.8) })),
      "Jinx Grasp of the Undying basıyor ama o keystone bu şampiyonda zayıflatılmış; motorun Lethal Tempo sayfası korundu.",
    ],
    [
      "keystone aligned",
      () => rune(jinx({ keystone: opt(8008) })),
      "Jinx bu makinedeki maçlarda Lethal Tempo %70 (10 maç) — motor önerisiyle uyumlu.",
    ],
    [
      "keystone replaced by the context table",
      () => rune(inContext({ keystone: opt(8021) }), { context: "burst" }),
      "Jinx bu makinedeki maçlarda Fleet Footwork %70 (10 maç) — bu rakip kompozisyonuna karşı keystone bu makinedeki hesaplardan.",
    ],
    [
      "locked keystone against a community choice",
      () =>
        rune(
          null as never,
          { community: community("keystones", [{ value: 8021, games: 40, wins: 30 }]) },
          {
            keystoneLocked: true,
          },
        ),
      "Jinx topluluk maçlarında Fleet Footwork %72 (40 maç) — ama bu draft Lethal Tempo gerektiriyor; motor keystone'u korundu, topluluk tercihi etiket olarak kaldı.",
    ],
    [
      "secondary tree aligned",
      () => rune(jinx({ secondaryTree: opt(8200) })),
      "ikincil Sorcery %70 (10 maç) — ikincil ağaç uyumlu.",
    ],
    [
      "secondary pair taken",
      () => rune(jinx({ secondaryPair: opt(8233 * 1_000_000 + 8236) })),
      "ikincil rün çifti %70 (10 maç) — import'a işlendi.",
    ],
    [
      "shard replaced",
      () => rune(jinx({ shardDefense: opt(5013) })),
      "savunma shard: Tenacity %70 (10 maç).",
    ],
    [
      "shard aligned",
      () => rune(jinx({ shardOffense: opt(5005) })),
      "saldırı shard motorla uyumlu (10 maç).",
    ],
    [
      "primary minor taken",
      () => rune(jinx({ primaryMinor1: opt(9111) })),
      "ana rün satır 1 %70 (10 maç) — import'a işlendi.",
    ],
    [
      "first six from a share",
      () => skills(jinx({ skillStart: [{ value: 132114, games: 12, winRate: 0.6, confidence: 0.5 }] })),
      "Jinx: Bu makinedeki maçlarda 1-6 Q›E›W›Q›Q›R 12 maçta baskın (%100) — bu makinedeki hesaplardan güncellendi.",
    ],
    [
      "first six from the lane opponent",
      () => {
        const learned = jinx({});
        learned.byChampion.Jinx!.byLaneOpponent = {
          caitlyn: jinx({ skillStart: [{ value: 132114, games: 6, winRate: 0.62, confidence: 0.5 }] })
            .byChampion.Jinx!,
        };
        return skills(learned, { laneOpponent: "caitlyn" });
      },
      "Jinx: Bu makinedeki maçlarda caitlyn eşleşmesinde 1-6 Q›E›W›Q›Q›R %62 WR (6 maç) — bu makinedeki hesaplardan güncellendi.",
    ],
    [
      "spells from the community with the player's own pair",
      () =>
        adaptSummonerSpells(["Flash", "Heal"], {
          learned: jinx({ spellPair: opt(spellPairCode(4, 1) as number) }),
          champion: "Jinx",
          role: "ADC",
          community: community("spellPairs", [
            { value: spellPairCode(4, 21) as number, games: 40, wins: 30 },
          ]),
        }).note,
      "Jinx: topluluk maçlarında Flash + Barrier — %72 (40 maç, topluluk verisiyle). Senin tarzın: Flash + Cleanse — %70 (10 maç).",
    ],
  ])("%s", (_row, run, note) => {
    expect(run()).toBe(note);
  });
});
