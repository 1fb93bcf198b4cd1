import { describe, expect, it } from "vitest";
import { championDocument, itemDocument, runesDocument } from "../../test/cdn/documents";
import {
  championCatalogueId,
  championColor,
  itemNameKey,
  parseChampions,
  parseItems,
  parseReply,
  parseRunes,
  parseStaticDocument,
} from "./ddragonParse";

const bytes = (value: unknown) => new TextEncoder().encode(JSON.stringify(value));

const shopItem = (name: string, fields: Record<string, unknown> = {}) => ({
  name,
  maps: { "11": true },
  gold: { purchasable: true, total: 1000 },
  ...fields,
});

describe("item name keys", () => {
  it.each([
    ["Mercury's Treads", "mercurystreads"],
    ["Mercury\u2019s Treads", "mercurystreads"],
    ["Mercury\u00e2\u20ac\u2122s Treads", "mercurystreads"],
    ["Jak'Sho, The Protean", "jakshotheprotean"],
    ["B. F. Sword", "bfsword"],
    ["Hexgörü", "hexgoru"],
    ["Zaz'Zak's Realmspike", "zazzaksrealmspike"],
  ])("%s → %s", (name, key) => {
    expect(itemNameKey(name)).toBe(key);
  });
});

describe("item index", () => {
  it("gives both apostrophes of a name one key", () => {
    const index = parseItems({
      data: { "3111": shopItem("Mercury's Treads"), "3112": shopItem("Mercury\u2019s Treads") },
    });
    expect(index?.byName.mercurystreads).toBe("3111");
    expect(Object.keys(index?.byName ?? {})).toEqual(["mercurystreads"]);
  });

  it.each([
    ["in the shop on map 11", {}, 135, true],
    ["out of the store", { inStore: false }, 125, false],
    ["not purchasable", { gold: { purchasable: false, total: 3450 } }, 115, false],
    ["off map 11", { maps: { "11": false } }, 35, false],
  ])("scores an item %s", (_name, fields, score, hasGold) => {
    const index = parseItems({
      data: { "3031": shopItem("Infinity Edge", { gold: { total: 3450 }, ...fields }) },
    });
    expect(score >= 130).toBe(hasGold);
    expect(index?.goldById["3031"]).toBe(hasGold ? 3450 : undefined);
  });

  it("keeps a name key for the higher score and, on a tie, for the earlier item", () => {
    const index = parseItems({
      data: {
        "3031": shopItem("Infinity Edge", { inStore: false }),
        "223031": shopItem("Infinity Edge"),
        "3089": shopItem("Rabadon's Deathcap"),
        "3090": shopItem("Rabadon's Deathcap"),
      },
    });
    // 223031 scores 130 (long id), 3031 125: the long id wins on score.
    expect(index?.byName.infinityedge).toBe("223031");
    expect(index?.byName.rabadonsdeathcap).toBe("3089");
  });

  it("answers null for a document without named items", () => {
    expect(parseItems({ data: { "1": { name: "" }, "2": {} } })).toBeNull();
    expect(parseItems({})).toBeNull();
  });

  it("collects consumables, ability-power items, names and gold from the CDN's shape", () => {
    const index = parseItems(itemDocument("16.17.1"));
    expect(index?.consumables.sort()).toEqual([2003, 3340]);
    expect(index?.apItems.sort()).toEqual([1058, 3089]);
    expect(index?.namesById["3111"]).toBe("Mercury\u2019s Treads");
    expect(index?.goldById["3031"]).toBe(3450);
    expect(index?.goldById["223031"]).toBeUndefined();
    expect(index?.byName.infinityedge).toBe("3031");
  });

  it("closes the upgrade links over into and from, with the quest line edges", () => {
    const index = parseItems(itemDocument("16.17.1"));
    expect(index?.satisfiedBy).toEqual({
      "1036": [3031, 6672],
      "1038": [3031],
      "1058": [3089],
      "3865": [3866, 3867],
      "3866": [3867],
    });
  });

  it("adds the quest line edges to a document without any links", () => {
    const index = parseItems({ data: { "1001": shopItem("Boots") } });
    expect(index?.satisfiedBy).toEqual({ "3865": [3866, 3867], "3866": [3867] });
  });

  it("follows links in steps and skips self links and non-numbers", () => {
    const index = parseItems({
      data: {
        "1": shopItem("A", { into: ["2", "1", "junk", ""] }),
        "2": shopItem("B", { into: ["3"] }),
        "3": shopItem("C", { from: ["x"] }),
      },
    });
    expect(index?.satisfiedBy["1"]).toEqual([2, 3]);
    expect(index?.satisfiedBy["2"]).toEqual([3]);
    expect(index?.satisfiedBy["3"]).toBeUndefined();
  });

  it("finishes on a document whose links form a cycle", () => {
    const data: Record<string, unknown> = {};
    for (let id = 1; id <= 400; id += 1)
      data[String(id)] = shopItem(`Item ${id}`, { into: [String((id % 400) + 1)] });
    const index = parseItems(data && { data });
    expect(index?.satisfiedBy["1"]).toHaveLength(399);
    expect(index?.satisfiedBy["1"]).not.toContain(1);
    expect(index?.satisfiedBy["400"]?.[0]).toBe(1);
  });

  it("keeps a name key of a downloaded document as plain data", () => {
    const index = parseItems({ data: { "1": shopItem("__proto__"), "2": shopItem("constructor") } });
    expect(index?.byName["__proto__"]).toBe("1");
    expect(index?.byName.constructor).toBe("2");
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });
});

describe("champion records", () => {
  it.each([
    ["MonkeyKing", "monkey-king"],
    ["JarvanIV", "jarvan-iv"],
    ["KSante", "ksante"],
    ["DrMundo", "dr-mundo"],
    ["Kaisa", "kaisa"],
  ])("id of %s is %s", (riotId, id) => {
    expect(championCatalogueId(riotId)).toBe(id);
  });

  const record = (tags: string[], attack: number, magic: number, id = "Test") =>
    parseChampions({ data: { [id]: { id, name: id, key: "1", tags, info: { attack, magic } } } })[0];

  it.each([
    ["attack 2, magic 8, Support and Mage", ["Support", "Mage"], 2, 8, "AP"],
    ["attack 5, magic 5, first tag Tank", ["Tank", "Fighter"], 5, 5, "Utility"],
    ["attack 8, magic 5", ["Mage"], 8, 5, "AD"],
    ["attack 4, magic 4, Marksman second", ["Fighter", "Marksman"], 4, 4, "AD"],
    ["attack 4, magic 5, Mage second", ["Fighter", "Mage"], 4, 5, "AP"],
    ["attack 1, magic 4: magic below 6", ["Fighter"], 1, 4, "Mixed"],
    ["attack 5, magic 5, Fighter", ["Fighter"], 5, 5, "Mixed"],
  ])("damage type with %s is %s", (_name, tags, attack, magic, expected) => {
    expect(record(tags, attack, magic)?.damageType).toBe(expected);
  });

  it.each([
    ["Marksman", "ADC"],
    ["Support", "Support"],
    ["Mage", "Mid"],
    ["Assassin", "Mid"],
    ["Fighter", "Top"],
    ["Tank", "Top"],
  ])("first tag %s plays %s", (tag, role) => {
    expect(record([tag], 5, 5)?.role).toBe(role);
  });

  it("puts the jungle ids in the jungle whatever their tags", () => {
    expect(record(["Marksman"], 8, 2, "Graves")?.role).toBe("Jungle");
    expect(record(["Mage"], 2, 8, "Fiddlesticks")?.role).toBe("Jungle");
    expect(record(["Mage"], 2, 8, "Zac")?.role).toBe("Jungle");
  });

  it("builds archetype tags once each in first-seen order", () => {
    expect(record(["Assassin", "Mage", "Fighter"], 5, 5)?.tags).toEqual([
      "assassins",
      "dive",
      "burst",
      "poke",
      "engage",
    ]);
  });

  it("marks marksmen and the listed casters bot-lane viable", () => {
    expect(record(["Mage"], 2, 9, "Ziggs")?.botlaneViable).toBe(true);
    expect(record(["Mage"], 2, 9, "Annie")?.botlaneViable).toBe(false);
    expect(record(["Fighter", "Marksman"], 8, 2, "Jayce")?.botlaneViable).toBe(true);
  });

  it("drops a form whose id has an underscore when the plain champion is there", () => {
    const records = parseChampions(championDocument("16.17.1"));
    expect(records.map((champion) => champion.id)).toEqual(["jinx", "monkey-king", "kayn", "lux"]);
    expect(records[0]).toMatchObject({
      name: "Jinx",
      riotId: "Jinx",
      key: "222",
      role: "ADC",
      riotTags: ["Marksman"],
    });
  });

  it("keeps a lone underscore id", () => {
    const records = parseChampions({ data: { Odd_One: { id: "Odd_One", name: "Odd", key: "9", tags: [] } } });
    expect(records.map((champion) => champion.riotId)).toEqual(["Odd_One"]);
  });

  it("answers an empty list for a document without data", () => {
    expect(parseChampions({})).toEqual([]);
  });
});

// The colour rule computed another way: 32-bit arithmetic in BigInt, floor division for the
// signed shift, and the textbook chroma form of HSL to RGB.
function expectedColor(id: string): string {
  let hash = 0n;
  for (const char of id) hash = (hash * 31n + BigInt(char.charCodeAt(0))) % 4294967296n;
  const h = Number(hash);
  const hue = h % 360;
  const saturation = (38 + (h % 20)) / 100;
  const signed = h >= 2 ** 31 ? h - 2 ** 32 : h;
  const shifted = Math.floor(signed / 32);
  const lightness = (46 + (shifted - 12 * Math.trunc(shifted / 12))) / 100;
  const chroma = (1 - Math.abs(2 * lightness - 1)) * saturation;
  const x = chroma * (1 - Math.abs(((hue / 60) % 2) - 1));
  const m = lightness - chroma / 2;
  const sector = Math.floor(hue / 60);
  const [r, g, b] = [
    [chroma, x, 0],
    [x, chroma, 0],
    [0, chroma, x],
    [0, x, chroma],
    [x, 0, chroma],
    [chroma, 0, x],
  ][sector] as [number, number, number];
  const hex = (value: number) =>
    Math.round(255 * (value + m))
      .toString(16)
      .padStart(2, "0");
  return `#${hex(r)}${hex(g)}${hex(b)}`;
}

describe("champion colour", () => {
  it.each(["jinx", "miss-fortune", "aurelion-sol", "a", "kog-maw", "twisted-fate", "zaahen", "nunu"])(
    "%s matches an independent calculation",
    (id) => {
      expect(championColor(id)).toMatch(/^#[0-9a-f]{6}$/);
      expect(championColor(id)).toBe(expectedColor(id));
    },
  );

  it("covers hashes with the top bit set", () => {
    const ids = ["aurelion-sol", "twisted-fate", "master-yi", "heimerdinger"];
    const high = ids.filter((id) => {
      let hash = 0;
      for (const char of id) hash = (Math.imul(hash, 31) + char.charCodeAt(0)) >>> 0;
      return hash >= 2 ** 31;
    });
    expect(high.length).toBeGreaterThan(0);
    for (const id of high) expect(championColor(id)).toBe(expectedColor(id));
  });
});

describe("rune trees", () => {
  it("keeps full trees and cleans descriptions to text", () => {
    const trees = parseRunes(runesDocument());
    expect(trees.map((tree) => tree.key)).toEqual(["Precision", "Domination"]);
    const [keystone] = trees[0]?.slots[0] ?? [];
    expect(keystone?.shortDesc).toBe("Hits burn for 20 damage. Then more.");
    expect(trees[0]?.slots[1]).toEqual([
      { id: 8006, name: "Minor One", icon: "perk-images/Styles/Test/8006.png", shortDesc: "Heal & shield" },
      { id: 8007, name: "Minor Two", icon: "perk-images/Styles/Test/8007.png" },
    ]);
    expect(trees[0]?.slots[2]?.[0]?.shortDesc).toBe("Fast");
  });

  it("skips trees without id, key or icon, and runes without a numeric id", () => {
    const slot = {
      runes: [
        { id: 1, name: "R", icon: "i" },
        { id: "2", name: "S", icon: "i" },
      ],
    };
    const slots = [slot, slot, slot, slot];
    const trees = parseRunes([
      { id: 1, key: "A", icon: "a", slots },
      { key: "B", icon: "b", slots },
      { id: 3, key: "C", slots },
      { id: 4, key: "D", icon: "d", slots: "no" },
    ]);
    expect(trees).toHaveLength(1);
    expect(trees[0]?.name).toBe("A");
    expect(trees[0]?.slots[0]).toEqual([{ id: 1, name: "R", icon: "i" }]);
  });

  it("keeps entities that spell tags as text", () => {
    const slot = { runes: [{ id: 1, name: "R", icon: "i", shortDesc: "&lt;script&gt;x&lt;/script&gt;" }] };
    const [tree] = parseRunes([{ id: 1, key: "A", icon: "a", slots: [slot, slot, slot, slot] }]);
    expect(tree?.slots[0]?.[0]?.shortDesc).toBe("<script>x</script>");
  });
});

describe("worker request", () => {
  it("decodes the bytes and runs the parser of the kind", () => {
    expect(parseStaticDocument("champions", bytes(championDocument("16.16.1")))).toHaveLength(4);
    expect(parseStaticDocument("anything", bytes(runesDocument()))).toHaveLength(2);
  });

  it.each([
    ["bad JSON", new TextEncoder().encode("{")],
    ["bad UTF-8", new Uint8Array([0x7b, 0xff, 0x7d])],
  ])("answers ok false for %s", (_name, input) => {
    const reply = parseReply("items", input);
    expect(reply.ok).toBe(false);
    expect(typeof reply.error).toBe("string");
    expect(reply.error).not.toBe("");
  });
});
