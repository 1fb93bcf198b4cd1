// Small static-data documents in the CDN's public shapes: champion keys as text, item ids and
// their into/from links as text, rune trees without the stat shards.

export const CDN_VERSIONS = ["16.17.1", "16.16.1", "16.15.1", "0.151.101", "lolpatch_7.20", "lolpatch_7.17"];

interface ChampionEntry {
  id: string;
  name: string;
  key: string;
  tags: string[];
  attack: number;
  magic: number;
}

const champion = ({ id, name, key, tags, attack, magic }: ChampionEntry) => ({
  version: "",
  id,
  key,
  name,
  title: "",
  blurb: "",
  info: { attack, defense: 5, magic, difficulty: 5 },
  image: { full: `${id}.png`, sprite: "champion0.png", group: "champion", x: 0, y: 0, w: 48, h: 48 },
  tags,
  partype: "Mana",
  stats: { hp: 600 },
});

export function championDocument(version: string, extra: ChampionEntry[] = []) {
  const list: ChampionEntry[] = [
    { id: "Jinx", name: "Jinx", key: "222", tags: ["Marksman"], attack: 9, magic: 4 },
    { id: "MonkeyKing", name: "Wukong", key: "62", tags: ["Fighter", "Tank"], attack: 8, magic: 2 },
    { id: "Kayn", name: "Kayn", key: "141", tags: ["Fighter", "Assassin"], attack: 10, magic: 1 },
    { id: "Kayn_Shadow", name: "Kayn", key: "141", tags: ["Assassin"], attack: 10, magic: 1 },
    { id: "Lux", name: "Lux", key: "99", tags: ["Mage", "Support"], attack: 2, magic: 9 },
    ...extra,
  ];
  const data: Record<string, unknown> = {};
  for (const entry of list) data[entry.id] = { ...champion(entry), version };
  return { type: "champion", format: "standAloneComplex", version, data };
}

const item = (name: string, fields: Record<string, unknown> = {}) => ({
  name,
  description: "",
  plaintext: "",
  gold: { base: 0, purchasable: true, total: 0, sell: 0 },
  tags: [],
  maps: { "11": true, "12": true },
  stats: {},
  ...fields,
});

export function itemDocument(version: string) {
  return {
    type: "item",
    version,
    basic: {},
    data: {
      "1036": item("Long Sword", {
        into: ["3031", "6672"],
        gold: { base: 350, purchasable: true, total: 350, sell: 245 },
      }),
      "1038": item("B. F. Sword", {
        into: ["3031"],
        gold: { base: 1300, purchasable: true, total: 1300, sell: 910 },
      }),
      "1058": item("Needlessly Large Rod", {
        into: ["3089"],
        stats: { FlatMagicDamageMod: 60 },
        gold: { base: 1200, purchasable: true, total: 1200, sell: 840 },
      }),
      "2003": item("Health Potion", {
        tags: ["Consumable"],
        gold: { base: 50, purchasable: true, total: 50, sell: 20 },
      }),
      "3031": item("Infinity Edge", {
        from: ["1038", "1036"],
        gold: { base: 625, purchasable: true, total: 3450, sell: 2415 },
      }),
      "3089": item("Rabadon's Deathcap", {
        from: ["1058"],
        stats: { FlatMagicDamageMod: 130 },
        gold: { base: 1100, purchasable: true, total: 3600, sell: 2520 },
      }),
      "3111": item("Mercury\u2019s Treads", {
        gold: { base: 350, purchasable: true, total: 1250, sell: 875 },
      }),
      "3340": item("Stealth Ward", {
        tags: ["Trinket"],
        gold: { base: 0, purchasable: true, total: 0, sell: 0 },
      }),
      "6672": item("Kraken Slayer", {
        from: ["1036"],
        gold: { base: 800, purchasable: true, total: 3100, sell: 2170 },
      }),
      "223031": item("Infinity Edge", {
        maps: { "11": false, "30": true },
        gold: { base: 0, purchasable: true, total: 3450, sell: 0 },
      }),
      "7050": item(version === "16.17.1" ? "Gangplank Placeholder" : "Old Relic", { inStore: false }),
    },
  };
}

const rune = (id: number, name: string, shortDesc: string) => ({
  id,
  key: name.replace(/\W/g, ""),
  icon: `perk-images/Styles/Test/${id}.png`,
  name,
  shortDesc,
  longDesc: shortDesc,
});

export function runesDocument() {
  const slots = (base: number) => [
    {
      runes: [
        rune(
          base,
          "Keystone",
          "Hits <b>burn</b> for <magicDamage>20&nbsp;damage</magicDamage>.<br>Then more.",
        ),
      ],
    },
    { runes: [rune(base + 1, "Minor One", "Heal &amp; shield"), rune(base + 2, "Minor Two", "")] },
    { runes: [rune(base + 3, "Minor Three", "<img src=x onerror=alert(1)>Fast")] },
    { runes: [rune(base + 4, "Minor Four", "Last")] },
  ];
  return [
    {
      id: 8000,
      key: "Precision",
      icon: "perk-images/Styles/7201_Precision.png",
      name: "Precision",
      slots: slots(8005),
    },
    {
      id: 8100,
      key: "Domination",
      icon: "perk-images/Styles/7200_Domination.png",
      name: "Domination",
      slots: slots(8112),
    },
    // Three slots only: not a full tree.
    {
      id: 8900,
      key: "Broken",
      icon: "perk-images/Styles/Broken.png",
      name: "Broken",
      slots: slots(8990).slice(0, 3),
    },
  ];
}

// A 48x48 gradient PNG: big enough that a portrait, item or icon shows a real picture in a test page.
export const ICON_PNG = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAADAAAAAwCAMAAABg3Am1AAAAkFBMVEU6X489YI1AYYxDY4pGZIlJZodMZ4ZPaIRSaoNVa4FYbYBbbn5ecH1hcXtkcnpndHhqdXdtd3ZweHRzenN2e3F5fHB8fm5/f22CgWuFgmqIhGiLhWeOhmWRiGSUiWKXi2GajGCdjl6gj12jkFumklqpk1islVevllWymFS1mVK4mlG7nE++nU7Bn0zEoEvIokoYEnveAAAAd0lEQVRIx5XBBwJCAABA0d/QUKKl0KBFpO5/u87w3wNrIDGUGEmMJQKJicRUYiYxlwglFhJLiUhiJRFLJBJriY3EVmInsZdIJQ4SR4lMIpcoJE4SZ4mLxFWilKgkbhJ3iYfEU+IlUUs0Em+JVqKT+Ej0El+Jn/QHJ3/TgaQM7v0AAAAASUVORK5CYII=",
  "base64",
);

// A 64x36 JPEG for splash and loading art, which the CDN serves as .jpg.
export const ART_JPEG = Buffer.from(
  "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAoHBwgHBgoICAgLCgoLDhgQDg0NDh0VFhEYIx8lJCIfIiEmKzcvJik0KSEiMEExNDk7Pj4+JS5ESUM8SDc9Pjv/2wBDAQoLCw4NDhwQEBw7KCIoOzs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozs7Ozv/wAARCAAkAEADASIAAhEBAxEB/8QAFgABAQEAAAAAAAAAAAAAAAAAAAQG/8QAFxABAQEBAAAAAAAAAAAAAAAAABMBEv/EABgBAQADAQAAAAAAAAAAAAAAAAACBAUD/8QAFREBAQAAAAAAAAAAAAAAAAAAABP/2gAMAwEAAhEDEQA/AMdEitkSdbIzRRIrZEixNFEitkSLE0USK2RIsTWyJLZEmTZoTRSJLZEixNFIktkSLE0UiS2RIsTV84c4CitnOHOABzhzgAc4c4AP/9k=",
  "base64",
);
