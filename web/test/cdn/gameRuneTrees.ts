// runesReforged.json with the game's own tree and rune ids (names left short), for pages that
// build rune pages the client would accept: the rune editor checks picks against those ids.
type Tree = readonly [id: number, key: string, keystones: number[], rows: number[][]];

const TREES: readonly Tree[] = [
  [
    8000,
    "Precision",
    [8005, 8008, 8021, 8010],
    [
      [9101, 9111, 8009],
      [9104, 9105, 9103],
      [8014, 8017, 8299],
    ],
  ],
  [
    8100,
    "Domination",
    [8112, 8128, 9923],
    [
      [8126, 8139, 8143],
      [8137, 8140, 8141],
      [8135, 8105, 8106],
    ],
  ],
  [
    8200,
    "Sorcery",
    [8214, 8229, 8230],
    [
      [8224, 8226, 8275],
      [8210, 8234, 8233],
      [8237, 8232, 8236],
    ],
  ],
  [
    8300,
    "Inspiration",
    [8351, 8360, 8369],
    [
      [8306, 8304, 8321],
      [8313, 8352, 8345],
      [8347, 8410, 8316],
    ],
  ],
  [
    8400,
    "Resolve",
    [8437, 8439, 8465],
    [
      [8446, 8463, 8401],
      [8429, 8444, 8473],
      [8451, 8453, 8242],
    ],
  ],
];

const rune = (id: number) => ({
  id,
  key: `Rune${id}`,
  icon: `perk-images/Styles/Test/${id}.png`,
  name: `Rune ${id}`,
  shortDesc: "",
  longDesc: "",
});

export function gameRuneTreesDocument() {
  return TREES.map(([id, key, keystones, rows]) => ({
    id,
    key,
    icon: `perk-images/Styles/${id}_${key}.png`,
    name: key,
    slots: [keystones, ...rows].map((ids) => ({ runes: ids.map(rune) })),
  }));
}
