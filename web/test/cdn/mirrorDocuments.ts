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
