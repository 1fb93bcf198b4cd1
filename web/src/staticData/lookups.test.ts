import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { itemDocument } from "../../test/cdn/documents";
import { installFakeBridge } from "../../test/fakeBridge";
import { setStaticDataAddresses } from "../config/addresses";
import {
  BAKED_BOOTS,
  BAKED_CONSUMABLES,
  BAKED_LEGENDARY_ITEMS,
  BAKED_LETHALITY_ITEMS,
} from "./bakedItems";
import { setCurrentDataVersion } from "./dataVersion";
import { parseItems, type ItemIndex } from "../data/ddragonParse";
import { applyItemIndex, resetItemTables } from "./itemTables";
import {
  CURATED_ITEM_NAMES,
  abilityIconUrl,
  allItems,
  championSquareUrl,
  hasGoldTable,
  isApItem,
  isConsumable,
  itemGold,
  itemIconUrl,
  itemIconUrlById,
  itemIdByName,
  itemIdNumberByName,
  itemName,
  itemUpgrades,
  itemsGold,
  loadingArtUrl,
  mapImageUrl,
  minimapIconUrl,
  runeIconUrl,
  splashArtUrl,
  summonerSpellIconUrl,
} from "./lookups";

const CDN = "http://127.0.0.1:9";
const MIRROR = "http://127.0.0.1:8";

beforeEach(() => {
  setStaticDataAddresses({ cdn: CDN, mirror: MIRROR });
  setCurrentDataVersion("16.17.1");
  resetItemTables();
});

afterEach(() => {
  setStaticDataAddresses({});
  setCurrentDataVersion(null);
  resetItemTables();
});

describe("baked tables", () => {
  it("carry the named rows", () => {
    expect(BAKED_BOOTS).toEqual([
      3006, 3008, 3009, 3020, 3047, 3111, 3158, 3168, 3170, 3171, 3173, 3174, 3175,
    ]);
    expect(BAKED_LETHALITY_ITEMS).toEqual([
      2520, 3142, 3179, 3814, 6676, 6695, 6696, 6697, 6698, 6699, 667666,
    ]);
    expect(itemName(1001)).toBe("Boots");
    expect(itemName(1004)).toBe("Faerie Charm");
    expect(itemName("2065")).toBe("Shurelya's Battlesong");
    expect(isConsumable(2003)).toBe(true);
    expect(hasGoldTable()).toBe(false);
    expect(itemUpgrades()).toEqual([]);
  });

  it("list only named items, each once, in id order", () => {
    for (const list of [BAKED_LEGENDARY_ITEMS, BAKED_CONSUMABLES, BAKED_BOOTS, BAKED_LETHALITY_ITEMS]) {
      expect([...list].sort((a, b) => a - b)).toEqual([...new Set(list)]);
      for (const id of list) expect(itemName(id), String(id)).not.toBeNull();
    }
    expect(BAKED_LEGENDARY_ITEMS).toHaveLength(125);
    expect(BAKED_CONSUMABLES.slice(0, 7)).toEqual([1104, 2003, 2031, 2033, 2055, 2056, 2138]);
  });

  it("resolve every curated name to an item", () => {
    expect(CURATED_ITEM_NAMES.size).toBe(133);
    for (const [name, id] of CURATED_ITEM_NAMES) expect(itemName(id), name).not.toBeNull();
  });
});

describe("item lookups", () => {
  it.each([
    ["Hexgörü", "2523"],
    ["Hexoptics", "2523"],
    ["Noonquiver component", "6670"],
    ["Sembiotik Tabanlık", "3010"],
    ["Mercury's Treads", "3111"],
    ["Mercury\u2019s Treads", "3111"],
    ["mercurys treads", "3111"],
    ["Infinity Edge", "3031"],
    ["Jak\u2019Sho, The Protean", "6665"],
    ["Zaz'Zak's Realmspike", "3871"],
    ["Nothing Like This", undefined],
  ])("itemIdByName(%s) is %s", (name, id) => {
    expect(itemIdByName(name)).toBe(id);
    expect(itemIdNumberByName(name)).toBe(id === undefined ? null : Number(id));
  });

  it("lists the downloaded items after a download, not the baked ones", () => {
    const baked = allItems();
    expect(baked.some((item) => item.name === "Faerie Charm")).toBe(true);
    applyItemIndex(parseItems(itemDocument("16.17.1")) as ItemIndex);
    const listed = allItems();
    expect(listed).not.toBe(baked);
    expect(listed.some((item) => item.name === "Faerie Charm")).toBe(false);
    expect(listed).toContainEqual({ id: 7050, name: "Gangplank Placeholder" });
    expect(allItems()).toBe(listed);
  });

  it("answers gold, ability power and upgrades from a downloaded index", () => {
    applyItemIndex(parseItems(itemDocument("16.17.1")) as ItemIndex);
    expect(itemGold(3031)).toBe(3450);
    expect(itemGold("9999")).toBeNull();
    expect(itemsGold([3031, 6672, 9999])).toBe(6550);
    expect(hasGoldTable()).toBe(true);
    expect(isApItem(3089)).toBe(true);
    expect(isApItem(3031)).toBe(false);
    expect(isConsumable(3340)).toBe(true);
    expect(itemUpgrades()).toContainEqual({ id: 1036, into: [3031, 6672] });
    expect(itemUpgrades()).toContainEqual({ id: 3865, into: [3866, 3867] });
  });
});

describe("a cached item index", () => {
  it("lets only finite numbers into the id sets and upgrade lists", () => {
    applyItemIndex({
      byName: { boots: "1001" },
      namesById: { "1001": "Boots" },
      consumables: [2003, "2004", null] as unknown as number[],
      apItems: [Number.NaN, 3089] as number[],
      goldById: {},
      satisfiedBy: { "1001": [3006, "x", null] as unknown as number[], "1002": "no" as unknown as number[] },
    });
    expect(isConsumable(2003)).toBe(true);
    expect(isConsumable(2004)).toBe(false);
    expect(isApItem(3089)).toBe(true);
    expect(itemUpgrades()).toEqual([{ id: 1001, into: [3006] }]);
  });
});

describe("image addresses", () => {
  it("use the desktop shell's CDN setting unless a test replaced the bases", () => {
    setStaticDataAddresses({});
    expect(championSquareUrl("jinx")).toBe(
      "https://ddragon.leagueoflegends.com/cdn/16.17.1/img/champion/Jinx.png",
    );
    const bridge = installFakeBridge({ staticDataCdn: "http://127.0.0.1:7/ " });
    try {
      expect(championSquareUrl("jinx")).toBe("http://127.0.0.1:7/cdn/16.17.1/img/champion/Jinx.png");
      setStaticDataAddresses({ cdn: CDN });
      expect(championSquareUrl("jinx")).toBe(`${CDN}/cdn/16.17.1/img/champion/Jinx.png`);
    } finally {
      bridge.uninstall();
    }
  });

  it.each<[string, () => string | null, string | null]>([
    [
      "champion square",
      () => championSquareUrl("miss-fortune"),
      `${CDN}/cdn/16.17.1/img/champion/MissFortune.png`,
    ],
    ["square of an unknown id", () => championSquareUrl("a/b"), `${CDN}/cdn/16.17.1/img/champion/a%2Fb.png`],
    [
      "passive",
      () => abilityIconUrl("P", "Jinx_Passive.png"),
      `${CDN}/cdn/16.17.1/img/passive/Jinx_Passive.png`,
    ],
    ["spell", () => abilityIconUrl("Q", "JinxQ.png"), `${CDN}/cdn/16.17.1/img/spell/JinxQ.png`],
    ["ability without a file", () => abilityIconUrl("Q", ""), null],
    [
      "minimap icon",
      () => minimapIconUrl("dragon"),
      `${MIRROR}/latest/game/assets/ux/minimap/icons/dragon.png`,
    ],
    ["map", () => mapImageUrl(), `${CDN}/cdn/16.17.1/img/map/map11.png`],
    ["splash of skin 2.7", () => splashArtUrl("jinx", 2.7), `${CDN}/cdn/img/champion/splash/Jinx_2.jpg`],
    ["splash of skin -1", () => splashArtUrl("jinx", -1), `${CDN}/cdn/img/champion/splash/Jinx_0.jpg`],
    ["splash without a skin", () => splashArtUrl("jinx"), `${CDN}/cdn/img/champion/splash/Jinx_0.jpg`],
    ["splash of NaN", () => splashArtUrl("jinx", Number.NaN), `${CDN}/cdn/img/champion/splash/Jinx_0.jpg`],
    ["loading art of skin 3", () => loadingArtUrl("kaisa", 3), `${CDN}/cdn/img/champion/loading/Kaisa_3.jpg`],
    ["item by name", () => itemIconUrl("Mercury’s Treads"), `${CDN}/cdn/16.17.1/img/item/3111.png`],
    ["item by unknown name", () => itemIconUrl("Nothing"), null],
    ["item by id", () => itemIconUrlById(3031), `${CDN}/cdn/16.17.1/img/item/3031.png`],
    ["item by id 0", () => itemIconUrlById(0), null],
    [
      "keystone 8369",
      () => runeIconUrl(8369),
      `${CDN}/cdn/img/perk-images/Styles/Inspiration/FirstStrike/FirstStrike.png`,
    ],
    [
      "style Inspiration",
      () => runeIconUrl("Inspiration"),
      `${CDN}/cdn/img/perk-images/Styles/7203_Whimsy.png`,
    ],
    [
      "keystone Aftershock",
      () => runeIconUrl("Aftershock"),
      `${CDN}/cdn/img/perk-images/Styles/Resolve/VeteranAftershock/VeteranAftershock.png`,
    ],
    [
      "keystone Phase Rush by name",
      () => runeIconUrl("Phase Rush"),
      `${CDN}/cdn/img/perk-images/Styles/Sorcery/PhaseRush/PhaseRush.png`,
    ],
    ["an unknown rune id", () => runeIconUrl(8999), null],
    ["a prototype name", () => runeIconUrl("constructor"), null],
    ["Flash", () => summonerSpellIconUrl("Flash"), `${CDN}/cdn/16.17.1/img/spell/SummonerFlash.png`],
    ["Cleanse", () => summonerSpellIconUrl("Cleanse"), `${CDN}/cdn/16.17.1/img/spell/SummonerBoost.png`],
    ["an unknown spell", () => summonerSpellIconUrl("Mark"), null],
  ])("%s", (_name, build, expected) => {
    expect(build()).toBe(expected);
  });

  it("has no keystone id for Phase Rush", () => {
    const phaseRush = runeIconUrl("Phase Rush");
    for (let id = 8000; id < 10000; id += 1) expect(runeIconUrl(id)).not.toBe(phaseRush);
  });

  it("uses the built-in version until one is known", () => {
    setCurrentDataVersion(null);
    expect(mapImageUrl()).toBe(`${CDN}/cdn/16.16.1/img/map/map11.png`);
    setCurrentDataVersion("lolpatch_7.20");
    expect(mapImageUrl()).toBe(`${CDN}/cdn/16.16.1/img/map/map11.png`);
  });
});
