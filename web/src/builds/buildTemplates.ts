// Three build templates per archetype (data patch 16.16.1). Items, starts, boots and base
// confidence are the curated table; the situational items and texts are our own writing,
// Turkish for the five melee and crit archetypes the Turkish community guides cover, English
// for the others.
import type { Archetype } from "./archetypeTables";
import { firstRecallFor } from "./firstRecall";

export const PATH_NAMES = ["Standard DPS", "Anti-Tank", "Survive Burst / Anti-Assassin"] as const;
export type PathName = (typeof PATH_NAMES)[number];

export interface BuildTemplate {
  archetype: Archetype;
  name: PathName;
  startingItems: readonly string[];
  firstRecallTarget: string;
  items: readonly string[];
  bootsAfter: number;
  boots: string;
  situational: readonly string[];
  powerSpike: string;
  whenToChoose: string;
  explanation: string;
  baseConfidence: number;
}

type Row = readonly [start: string, items: string, boots: string, base: number, situational: string];

const BLADE = "Doran’s Blade";
const SHIELD = "Doran’s Shield";
const RING = "Doran’s Ring";
const ATLAS = "World Atlas";
const BERSERKER = "Berserker’s Greaves";
const STEELCAPS = "Plated Steelcaps";
const MERCURY = "Mercury’s Treads";
const LUCIDITY = "Ionian Boots of Lucidity";
const SORCERER = "Sorcerer’s Shoes";
const SWIFTNESS = "Boots of Swiftness";

// Per archetype: Standard DPS, Anti-Tank, Survive Burst / Anti-Assassin; items separated by "; ".
const ROWS: Readonly<Record<Archetype, readonly [Row, Row, Row]>> = {
  melee_crit: [
    [
      BLADE,
      "Immortal Shieldbow; Infinity Edge; Guardian Angel; Lord Dominik’s Regards; Death’s Dance",
      BERSERKER,
      79,
      "Mercurial Scimitar; Bloodthirster; Randuin’s Omen; Kraken Slayer",
    ],
    [
      BLADE,
      "Immortal Shieldbow; Lord Dominik’s Regards; Infinity Edge; Blade of the Ruined King; Death’s Dance",
      BERSERKER,
      76,
      "Kraken Slayer; Bloodthirster; Guardian Angel; Randuin’s Omen",
    ],
    [
      BLADE,
      "Immortal Shieldbow; Death’s Dance; Guardian Angel; Infinity Edge; Randuin’s Omen",
      BERSERKER,
      74,
      "Bloodthirster; Lord Dominik’s Regards; Mercurial Scimitar; Force of Nature",
    ],
  ],
  melee_onhit: [
    [
      BLADE,
      "Blade of the Ruined King; Guinsoo’s Rageblade; Trinity Force; Wit’s End; Death’s Dance",
      BERSERKER,
      80,
      "Sterak’s Gage; Terminus; Randuin’s Omen; Guardian Angel",
    ],
    [
      BLADE,
      "Blade of the Ruined King; Terminus; Guinsoo’s Rageblade; Trinity Force; Death’s Dance",
      BERSERKER,
      78,
      "Wit’s End; Sterak’s Gage; Kraken Slayer; Randuin’s Omen",
    ],
    [
      BLADE,
      "Blade of the Ruined King; Sterak’s Gage; Guinsoo’s Rageblade; Death’s Dance; Guardian Angel",
      BERSERKER,
      75,
      "Wit’s End; Randuin’s Omen; Force of Nature; Terminus",
    ],
  ],
  crit_utility: [
    [
      BLADE,
      "Essence Reaver; Runaan’s Hurricane; Infinity Edge; Lord Dominik’s Regards; Bloodthirster",
      BERSERKER,
      79,
      "Guardian Angel; Immortal Shieldbow; Mercurial Scimitar; Rapid Firecannon",
    ],
    [
      BLADE,
      "Essence Reaver; Lord Dominik’s Regards; Blade of the Ruined King; Infinity Edge; Bloodthirster",
      BERSERKER,
      76,
      "Runaan’s Hurricane; Guardian Angel; Rapid Firecannon; Immortal Shieldbow",
    ],
    [
      BLADE,
      "Essence Reaver; Immortal Shieldbow; Guardian Angel; Infinity Edge; Bloodthirster",
      BERSERKER,
      74,
      "Lord Dominik’s Regards; Mercurial Scimitar; Runaan’s Hurricane; Rapid Firecannon",
    ],
  ],
  sheen_crit: [
    [
      BLADE,
      "Essence Reaver; Navori Flickerblade; Infinity Edge; Lord Dominik’s Regards; Bloodthirster",
      BERSERKER,
      79,
      "Guardian Angel; Immortal Shieldbow; Mercurial Scimitar; Rapid Firecannon",
    ],
    [
      BLADE,
      "Essence Reaver; Lord Dominik’s Regards; Blade of the Ruined King; Infinity Edge; Bloodthirster",
      BERSERKER,
      76,
      "Navori Flickerblade; Guardian Angel; Immortal Shieldbow; Rapid Firecannon",
    ],
    [
      BLADE,
      "Essence Reaver; Immortal Shieldbow; Guardian Angel; Infinity Edge; Bloodthirster",
      BERSERKER,
      74,
      "Lord Dominik’s Regards; Mercurial Scimitar; Navori Flickerblade; Rapid Firecannon",
    ],
  ],
  crit_ad: [
    [
      BLADE,
      "Infinity Edge; Rapid Firecannon; Lord Dominik’s Regards; Statikk Shiv; Bloodthirster",
      BERSERKER,
      80,
      "Guardian Angel; Immortal Shieldbow; Mercurial Scimitar; Runaan’s Hurricane",
    ],
    [
      BLADE,
      "Infinity Edge; Lord Dominik’s Regards; Blade of the Ruined King; Rapid Firecannon; Bloodthirster",
      BERSERKER,
      76,
      "Statikk Shiv; Guardian Angel; Immortal Shieldbow; Runaan’s Hurricane",
    ],
    [
      BLADE,
      "Infinity Edge; Immortal Shieldbow; Guardian Angel; Rapid Firecannon; Bloodthirster",
      BERSERKER,
      74,
      "Lord Dominik’s Regards; Mercurial Scimitar; Statikk Shiv; Runaan’s Hurricane",
    ],
  ],
  crit_as: [
    [
      BLADE,
      "Kraken Slayer; Runaan’s Hurricane; Infinity Edge; Rapid Firecannon; Bloodthirster",
      BERSERKER,
      80,
      "Guardian Angel; Immortal Shieldbow; Lord Dominik’s Regards; Mercurial Scimitar",
    ],
    [
      BLADE,
      "Kraken Slayer; Lord Dominik’s Regards; Infinity Edge; Mortal Reminder; Bloodthirster",
      BERSERKER,
      76,
      "Runaan’s Hurricane; Guardian Angel; Immortal Shieldbow; Rapid Firecannon",
    ],
    [
      BLADE,
      "Kraken Slayer; Immortal Shieldbow; Infinity Edge; Guardian Angel; Bloodthirster",
      BERSERKER,
      74,
      "Lord Dominik’s Regards; Runaan’s Hurricane; Mercurial Scimitar; Rapid Firecannon",
    ],
  ],
  crit_lethality: [
    [
      BLADE,
      "Youmuu’s Ghostblade; The Collector; Infinity Edge; Rapid Firecannon; Lord Dominik’s Regards",
      SWIFTNESS,
      81,
      "Bloodthirster; Guardian Angel; Edge of Night; Immortal Shieldbow",
    ],
    [
      BLADE,
      "The Collector; Lord Dominik’s Regards; Infinity Edge; Mortal Reminder; Bloodthirster",
      BERSERKER,
      74,
      "Youmuu’s Ghostblade; Guardian Angel; Rapid Firecannon; Edge of Night",
    ],
    [
      BLADE,
      "The Collector; Immortal Shieldbow; Infinity Edge; Guardian Angel; Mercurial Scimitar",
      BERSERKER,
      75,
      "Lord Dominik’s Regards; Bloodthirster; Edge of Night; Rapid Firecannon",
    ],
  ],
  onhit: [
    [
      BLADE,
      "Blade of the Ruined King; Guinsoo’s Rageblade; Terminus; Runaan’s Hurricane; Wit’s End",
      BERSERKER,
      82,
      "Kraken Slayer; Guardian Angel; Immortal Shieldbow; Mercurial Scimitar",
    ],
    [
      BLADE,
      "Blade of the Ruined King; Guinsoo’s Rageblade; Terminus; Lord Dominik’s Regards; Wit’s End",
      BERSERKER,
      84,
      "Kraken Slayer; Runaan’s Hurricane; Guardian Angel; Immortal Shieldbow",
    ],
    [
      SHIELD,
      "Blade of the Ruined King; Immortal Shieldbow; Guinsoo’s Rageblade; Guardian Angel; Wit’s End",
      BERSERKER,
      75,
      "Terminus; Runaan’s Hurricane; Mercurial Scimitar; Kraken Slayer",
    ],
  ],
  sheen: [
    [
      BLADE,
      "Trinity Force; Manamune; Spear of Shojin; Serylda’s Grudge; Guardian Angel",
      LUCIDITY,
      80,
      "Death’s Dance; Edge of Night; Maw of Malmortius; Bloodthirster",
    ],
    [
      BLADE,
      "Trinity Force; Manamune; Serylda’s Grudge; Lord Dominik’s Regards; Spear of Shojin",
      LUCIDITY,
      78,
      "Death’s Dance; Edge of Night; Guardian Angel; Sterak’s Gage",
    ],
    [
      BLADE,
      "Trinity Force; Manamune; Maw of Malmortius; Guardian Angel; Spear of Shojin",
      LUCIDITY,
      76,
      "Serylda’s Grudge; Death’s Dance; Edge of Night; Bloodthirster",
    ],
  ],
  hybrid: [
    [
      BLADE,
      "Kraken Slayer; Nashor’s Tooth; Shadowflame; Guinsoo’s Rageblade; Rabadon’s Deathcap",
      BERSERKER,
      82,
      "Zhonya’s Hourglass; Lich Bane; Void Staff; Wit’s End",
    ],
    [
      BLADE,
      "Kraken Slayer; Blade of the Ruined King; Guinsoo’s Rageblade; Terminus; Wit’s End",
      BERSERKER,
      80,
      "Nashor’s Tooth; Guardian Angel; Zhonya’s Hourglass; Immortal Shieldbow",
    ],
    [
      BLADE,
      "Kraken Slayer; Immortal Shieldbow; Zhonya’s Hourglass; Guardian Angel; Maw of Malmortius",
      BERSERKER,
      77,
      "Nashor’s Tooth; Wit’s End; Rabadon’s Deathcap; Terminus",
    ],
  ],
  mage: [
    [
      RING,
      "Luden’s Companion; Horizon Focus; Rabadon’s Deathcap; Shadowflame; Void Staff",
      SORCERER,
      78,
      "Zhonya’s Hourglass; Banshee’s Veil; Morellonomicon; Cryptbloom",
    ],
    [
      RING,
      "Liandry’s Torment; Rylai’s Crystal Scepter; Void Staff; Shadowflame; Rabadon’s Deathcap",
      SORCERER,
      80,
      "Zhonya’s Hourglass; Cryptbloom; Morellonomicon; Banshee’s Veil",
    ],
    [
      RING,
      "Luden’s Companion; Zhonya’s Hourglass; Rabadon’s Deathcap; Banshee’s Veil; Void Staff",
      SORCERER,
      76,
      "Shadowflame; Morellonomicon; Cryptbloom; Horizon Focus",
    ],
  ],
  bruiser: [
    [
      BLADE,
      "Trinity Force; Sterak’s Gage; Death’s Dance; Sundered Sky; Guardian Angel",
      STEELCAPS,
      80,
      "Black Cleaver; Spirit Visage; Chempunk Chainsword; Randuin’s Omen",
    ],
    [
      BLADE,
      "Trinity Force; Black Cleaver; Serylda’s Grudge; Sterak’s Gage; Death’s Dance",
      STEELCAPS,
      78,
      "Sundered Sky; Spirit Visage; Guardian Angel; Chempunk Chainsword",
    ],
    [
      SHIELD,
      "Trinity Force; Sterak’s Gage; Guardian Angel; Death’s Dance; Maw of Malmortius",
      MERCURY,
      75,
      "Spirit Visage; Randuin’s Omen; Force of Nature; Black Cleaver",
    ],
  ],
  juggernaut: [
    [
      BLADE,
      "Stridebreaker; Sterak’s Gage; Dead Man’s Plate; Spirit Visage; Overlord’s Bloodmail",
      STEELCAPS,
      80,
      "Black Cleaver; Thornmail; Randuin’s Omen; Force of Nature",
    ],
    [
      BLADE,
      "Black Cleaver; Sundered Sky; Sterak’s Gage; Death’s Dance; Overlord’s Bloodmail",
      STEELCAPS,
      78,
      "Spirit Visage; Dead Man’s Plate; Thornmail; Randuin’s Omen",
    ],
    [
      SHIELD,
      "Stridebreaker; Sterak’s Gage; Dead Man’s Plate; Kaenic Rookern; Overlord’s Bloodmail",
      MERCURY,
      76,
      "Spirit Visage; Randuin’s Omen; Force of Nature; Thornmail",
    ],
  ],
  tank_engage: [
    [
      SHIELD,
      "Sunfire Aegis; Thornmail; Spirit Visage; Randuin’s Omen; Kaenic Rookern",
      STEELCAPS,
      80,
      "Heartsteel; Force of Nature; Frozen Heart; Abyssal Mask",
    ],
    [
      SHIELD,
      "Heartsteel; Sunfire Aegis; Thornmail; Spirit Visage; Randuin’s Omen",
      STEELCAPS,
      76,
      "Kaenic Rookern; Force of Nature; Frozen Heart; Jak’Sho, The Protean",
    ],
    [
      SHIELD,
      "Sunfire Aegis; Kaenic Rookern; Spirit Visage; Force of Nature; Thornmail",
      MERCURY,
      75,
      "Randuin’s Omen; Frozen Heart; Heartsteel; Abyssal Mask",
    ],
  ],
  assassin_ad: [
    [
      BLADE,
      "Hubris; Youmuu’s Ghostblade; Edge of Night; Serylda’s Grudge; Axiom Arc",
      LUCIDITY,
      80,
      "Opportunity; Guardian Angel; Maw of Malmortius; Eclipse",
    ],
    [
      BLADE,
      "Eclipse; Serylda’s Grudge; Black Cleaver; Edge of Night; Axiom Arc",
      LUCIDITY,
      76,
      "Youmuu’s Ghostblade; Guardian Angel; Maw of Malmortius; Opportunity",
    ],
    [
      BLADE,
      "Eclipse; Edge of Night; Guardian Angel; Serylda’s Grudge; Maw of Malmortius",
      MERCURY,
      74,
      "Hubris; Youmuu’s Ghostblade; Opportunity; Death’s Dance",
    ],
  ],
  assassin_ap: [
    [
      RING,
      "Hextech Rocketbelt; Lich Bane; Shadowflame; Zhonya’s Hourglass; Rabadon’s Deathcap",
      SORCERER,
      80,
      "Void Staff; Banshee’s Veil; Cryptbloom; Stormsurge",
    ],
    [
      RING,
      "Liandry’s Torment; Riftmaker; Void Staff; Zhonya’s Hourglass; Rabadon’s Deathcap",
      SORCERER,
      76,
      "Shadowflame; Banshee’s Veil; Cryptbloom; Lich Bane",
    ],
    [
      RING,
      "Hextech Rocketbelt; Zhonya’s Hourglass; Banshee’s Veil; Shadowflame; Rabadon’s Deathcap",
      MERCURY,
      75,
      "Void Staff; Lich Bane; Cryptbloom; Stormsurge",
    ],
  ],
  battlemage: [
    [
      RING,
      "Blackfire Torch; Liandry’s Torment; Rylai’s Crystal Scepter; Zhonya’s Hourglass; Rabadon’s Deathcap",
      SORCERER,
      80,
      "Void Staff; Banshee’s Veil; Cosmic Drive; Morellonomicon",
    ],
    [
      RING,
      "Liandry’s Torment; Riftmaker; Rylai’s Crystal Scepter; Void Staff; Rabadon’s Deathcap",
      SORCERER,
      82,
      "Zhonya’s Hourglass; Cryptbloom; Morellonomicon; Cosmic Drive",
    ],
    [
      RING,
      "Rod of Ages; Zhonya’s Hourglass; Riftmaker; Banshee’s Veil; Rabadon’s Deathcap",
      MERCURY,
      76,
      "Liandry’s Torment; Void Staff; Cosmic Drive; Morellonomicon",
    ],
  ],
  enchanter: [
    [
      ATLAS,
      "Moonstone Renewer; Staff of Flowing Water; Ardent Censer; Redemption; Mikael’s Blessing",
      LUCIDITY,
      80,
      "Locket of the Iron Solari; Echoes of Helia; Knight’s Vow; Shurelya’s Battlesong",
    ],
    [
      ATLAS,
      "Echoes of Helia; Staff of Flowing Water; Redemption; Ardent Censer; Mikael’s Blessing",
      LUCIDITY,
      76,
      "Moonstone Renewer; Locket of the Iron Solari; Knight’s Vow; Imperial Mandate",
    ],
    [
      ATLAS,
      "Moonstone Renewer; Locket of the Iron Solari; Redemption; Mikael’s Blessing; Knight’s Vow",
      MERCURY,
      76,
      "Staff of Flowing Water; Ardent Censer; Shurelya’s Battlesong; Echoes of Helia",
    ],
  ],
  catcher: [
    [
      ATLAS,
      "Locket of the Iron Solari; Zeke’s Convergence; Knight’s Vow; Redemption; Mikael’s Blessing",
      LUCIDITY,
      80,
      "Frozen Heart; Abyssal Mask; Shurelya’s Battlesong; Thornmail",
    ],
    [
      ATLAS,
      "Shurelya’s Battlesong; Imperial Mandate; Redemption; Mikael’s Blessing; Locket of the Iron Solari",
      LUCIDITY,
      76,
      "Knight’s Vow; Zeke’s Convergence; Abyssal Mask; Thornmail",
    ],
    [
      ATLAS,
      "Locket of the Iron Solari; Mikael’s Blessing; Knight’s Vow; Frozen Heart; Redemption",
      MERCURY,
      77,
      "Zeke’s Convergence; Abyssal Mask; Thornmail; Shurelya’s Battlesong",
    ],
  ],
  marksman_support: [
    [
      ATLAS,
      "Umbral Glaive; Black Cleaver; Locket of the Iron Solari; Rapid Firecannon; Redemption",
      LUCIDITY,
      79,
      "Edge of Night; Mikael’s Blessing; Chempunk Chainsword; Youmuu’s Ghostblade",
    ],
    [
      ATLAS,
      "Black Cleaver; Umbral Glaive; Chempunk Chainsword; Locket of the Iron Solari; Redemption",
      LUCIDITY,
      78,
      "Rapid Firecannon; Edge of Night; Mikael’s Blessing; Youmuu’s Ghostblade",
    ],
    [
      ATLAS,
      "Umbral Glaive; Locket of the Iron Solari; Black Cleaver; Redemption; Edge of Night",
      SWIFTNESS,
      75,
      "Mikael’s Blessing; Guardian Angel; Chempunk Chainsword; Rapid Firecannon",
    ],
  ],
  support_mage: [
    [
      ATLAS,
      "Imperial Mandate; Horizon Focus; Morellonomicon; Zhonya’s Hourglass; Cryptbloom",
      SORCERER,
      79,
      "Liandry’s Torment; Banshee’s Veil; Rylai’s Crystal Scepter; Void Staff",
    ],
    [
      ATLAS,
      "Liandry’s Torment; Morellonomicon; Cryptbloom; Rylai’s Crystal Scepter; Zhonya’s Hourglass",
      SORCERER,
      80,
      "Imperial Mandate; Void Staff; Banshee’s Veil; Horizon Focus",
    ],
    [
      ATLAS,
      "Imperial Mandate; Zhonya’s Hourglass; Banshee’s Veil; Morellonomicon; Cryptbloom",
      MERCURY,
      75,
      "Liandry’s Torment; Horizon Focus; Rylai’s Crystal Scepter; Mikael’s Blessing",
    ],
  ],
  engage_support: [
    [
      ATLAS,
      "Locket of the Iron Solari; Zeke’s Convergence; Knight’s Vow; Redemption; Thornmail",
      STEELCAPS,
      80,
      "Abyssal Mask; Frozen Heart; Mikael’s Blessing; Force of Nature",
    ],
    [
      ATLAS,
      "Locket of the Iron Solari; Zeke’s Convergence; Knight’s Vow; Abyssal Mask; Redemption",
      STEELCAPS,
      75,
      "Thornmail; Frozen Heart; Mikael’s Blessing; Force of Nature",
    ],
    [
      ATLAS,
      "Locket of the Iron Solari; Redemption; Knight’s Vow; Frozen Heart; Mikael’s Blessing",
      MERCURY,
      74,
      "Zeke’s Convergence; Abyssal Mask; Thornmail; Force of Nature",
    ],
  ],
};

const TURKISH_ARCHETYPES: ReadonlySet<Archetype> = new Set([
  "melee_crit",
  "melee_onhit",
  "crit_utility",
  "sheen_crit",
  "crit_ad",
]);

interface PathTexts {
  whenToChoose: string;
  explanation: (first: string, second: string) => string;
  powerSpike: (first: string, second: string) => string;
}

const TURKISH: Readonly<Record<PathName, PathTexts>> = {
  "Standard DPS": {
    whenToChoose: "Rakip dengeliyse ve takım savaşında sürekli hasar gerekiyorsa seç.",
    explanation: (first, second) =>
      `${first} ile koridoru kazan, ${second} ile hasarını takım savaşına taşı; geri kalan eşyalar ölçeklenmeyi tamamlar.`,
    powerSpike: (first, second) => `${first} ve ${second} tamamlandığında ilk büyük güç artışı.`,
  },
  "Anti-Tank": {
    whenToChoose: "Rakipte iki veya daha fazla tank ya da yüksek can varsa seç.",
    explanation: (first, second) =>
      `${first} sonrası erken ${second} zırhı deler; uzun savaşlarda ön hattı eritmek için kurulur.`,
    powerSpike: (first, second) =>
      `${second} ile tanklara karşı hasar belirgin şekilde artar (${first} + ${second}).`,
  },
  "Survive Burst / Anti-Assassin": {
    whenToChoose: "Rakipte suikastçı, ani hasar veya dalış varsa seç.",
    explanation: (first, second) =>
      `${first} ardından ${second} ile ani hasarı atlat; hayatta kalarak savaşın sonuna kadar vurmaya devam et.`,
    powerSpike: (first, second) => `${first} ve ${second} ile ilk dalışı karşılayabilecek dayanıklılık.`,
  },
};

const ENGLISH: Readonly<Record<PathName, PathTexts>> = {
  "Standard DPS": {
    whenToChoose: "Pick into a balanced enemy team where steady damage wins the fights.",
    explanation: (first, second) =>
      `${first} carries the lane phase and ${second} turns it into team-fight damage; the rest scales the plan.`,
    powerSpike: (first, second) => `First big spike once ${first} and ${second} are complete.`,
  },
  "Anti-Tank": {
    whenToChoose: "Pick when the enemy runs two or more tanks or stacks health.",
    explanation: (first, second) =>
      `${first} first, then an early ${second} to cut through resistances in long front-line fights.`,
    powerSpike: (first, second) =>
      `Damage against the front line jumps with ${second} (${first} + ${second}).`,
  },
  "Survive Burst / Anti-Assassin": {
    whenToChoose: "Pick against assassins, burst mages or heavy dive.",
    explanation: (first, second) =>
      `${first} then ${second} to live through the first burst and keep acting until the fight ends.`,
    powerSpike: (first, second) => `${first} and ${second} give the durability to survive the first dive.`,
  },
};

const splitItems = (text: string): string[] => text.split("; ");

function makeTemplate(archetype: Archetype, name: PathName, row: Row): BuildTemplate {
  const [start, itemText, boots, base, situationalText] = row;
  const items = splitItems(itemText);
  const [first = "", second = ""] = items;
  const texts = (TURKISH_ARCHETYPES.has(archetype) ? TURKISH : ENGLISH)[name];
  return Object.freeze({
    archetype,
    name,
    startingItems: Object.freeze([start, "Health Potion"]),
    firstRecallTarget: firstRecallFor(first),
    items: Object.freeze(items),
    bootsAfter: 1,
    boots,
    situational: Object.freeze(splitItems(situationalText)),
    powerSpike: texts.powerSpike(first, second),
    whenToChoose: texts.whenToChoose,
    explanation: texts.explanation(first, second),
    baseConfidence: base,
  });
}

const TEMPLATES: ReadonlyMap<Archetype, readonly BuildTemplate[]> = new Map(
  (Object.entries(ROWS) as Array<[Archetype, readonly [Row, Row, Row]]>).map(([archetype, rows]) => [
    archetype,
    Object.freeze(
      rows.map((row, index) => makeTemplate(archetype, PATH_NAMES[index] ?? "Standard DPS", row)),
    ),
  ]),
);

export const templatesFor = (archetype: Archetype): readonly BuildTemplate[] =>
  TEMPLATES.get(archetype) ?? [];

export const allTemplates = (): BuildTemplate[] => [...TEMPLATES.values()].flat();
