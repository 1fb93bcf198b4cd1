// The community mirror's Arena augment catalogue in two languages: markup in a name, "@token@"
// values in descriptions, and icon paths that try to leave the mirror ("//" and "..").

export const INJECTED_NAME = "<img src=x onerror=window.__augmentMarkupRan=1>";

interface AugmentEntry {
  id: number;
  apiName: string;
  name: Record<"en_us" | "tr_tr", string>;
  desc: Record<"en_us" | "tr_tr", string>;
  rarity: number;
  iconSmall: string;
  dataValues?: Record<string, number[]>;
}

const AUGMENTS: AugmentEntry[] = [
  {
    id: 101,
    apiName: "Marked",
    name: { en_us: INJECTED_NAME, tr_tr: INJECTED_NAME },
    desc: { en_us: "Gain <b>attack damage</b>.", tr_tr: "<b>Saldırı gücü</b> kazan." },
    rarity: 2,
    iconSmall: "assets/ux/cherry/augments/icons/marked_small.png",
  },
  {
    id: 102,
    apiName: "BladeWaltz",
    name: { en_us: "Blade Waltz", tr_tr: "Kılıç Valsi" },
    desc: {
      en_us: "Gain @AttackSpeed*100@% attack speed.<br>Critical strike chance grows.",
      tr_tr: "@AttackSpeed*100@% saldırı hızı kazan.",
    },
    rarity: 1,
    iconSmall: "//elsewhere.example/blade.png",
    dataValues: { AttackSpeed: [20, 40] },
  },
  {
    id: 103,
    apiName: "SpellSurge",
    name: { en_us: "Spell Surge", tr_tr: "Büyü Dalgası" },
    desc: { en_us: "Gain @AP@ ability power and magic penetration.", tr_tr: "@AP@ yetenek gücü kazan." },
    rarity: 0,
    iconSmall: "assets/../../escape.png",
    dataValues: { AP: [30, 30] },
  },
  {
    id: 104,
    apiName: "Bulwark",
    name: { en_us: "Bulwark", tr_tr: "Siper" },
    desc: { en_us: "Gain max health and armor.", tr_tr: "Can ve zırh kazan." },
    rarity: 0,
    iconSmall: "assets/ux/cherry/augments/icons/bulwark_small.png",
  },
];

export function arenaAugmentDocument(locale: string): unknown {
  if (locale !== "en_us" && locale !== "tr_tr") return undefined;
  return {
    augments: AUGMENTS.map(({ name, desc, ...entry }) => ({
      ...entry,
      name: name[locale],
      desc: desc[locale],
      iconLarge: entry.iconSmall.replace("_small", "_large"),
    })),
  };
}

// The mirror's ward-skin list: entries without an id or a path are skipped by readers, and a path
// that tries to climb out still lands under the mirror's base path.
export const WARD_SKINS_PATH = "/latest/plugins/rcp-be-lol-game-data/global/default/v1/ward-skins.json";

export function wardSkinsDocument(): unknown[] {
  return [
    {
      id: 0,
      name: "Default Ward",
      wardImagePath: "/lol-game-data/assets/ASSETS/Loadouts/WardSkins/Base.png",
    },
    { id: 3, name: "Bee Ward", wardImagePath: "/lol-game-data/assets/ASSETS/Loadouts/WardSkins/Bee.PNG" },
    { id: 7, name: "No Path Ward" },
    { id: "9", name: "Text Id Ward", wardImagePath: "/lol-game-data/assets/x.png" },
    { name: "No Id Ward", wardImagePath: "/lol-game-data/assets/y.png" },
    { id: 11, name: "Empty Path Ward", wardImagePath: "" },
  ];
}
