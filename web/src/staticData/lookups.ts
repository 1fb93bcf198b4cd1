// Item lookups over the current item tables, and the addresses of game images on the
// static-data CDN and the community mirror.
import { championInfo } from "../data/champions/catalogue";
import { communityMirrorUrl, staticDataUrl } from "../config/addresses";
import { pathSegment } from "../config/pathSegment";
import { currentDataVersion } from "./dataVersion";
import { itemNameKey } from "../data/ddragonParse";
import { BAKED_NAME_KEYS, currentItemTables } from "./itemTables";

// Names as the recommendation data spells them; they win over the name keys.
const UNREACHABLE_CURATED: ReadonlyArray<readonly [string, string]> = [
  ["Noonquiver component", "6670"],
  ["Luden\u2019s Companion", "6655"],
  ["Hexoptics", "2523"],
  ["Hexgörü 44", "2523"],
  ["Hexgörü", "2523"],
  ["Yun Tal Yaban Okları", "3032"],
  ["Deneysel Hextokaması", "3073"],
  ["Sembiotik Tabanlık", "3010"],
];

export const CURATED_NAMES_BY_KEY: readonly string[] = [
  "Doran’s Blade",
  "Doran’s Shield",
  "Health Potion",
  "Refillable Potion",
  "Long Sword",
  "BF Sword",
  "Kraken Slayer",
  "Runaan’s Hurricane",
  "Infinity Edge",
  "Rapid Firecannon",
  "Bloodthirster",
  "Guardian Angel",
  "Lord Dominik’s Regards",
  "Blade of the Ruined King",
  "Mortal Reminder",
  "Immortal Shieldbow",
  "Mercurial Scimitar",
  "Statikk Shiv",
  "Plated Steelcaps",
  "Mercury’s Treads",
  "Mercury's Treads",
  "Vampiric Scepter",
  "Pickaxe",
  "B.F. Sword",
  "Maw of Malmortius",
  "Youmuu’s Ghostblade",
  "The Collector",
  "Stormrazor",
  "Serrated Dirk",
  "Trinity Force",
  "Spear of Shojin",
  "Liandry’s Torment",
  "Berserker’s Greaves",
  "Boots of Swiftness",
  "Ionian Boots of Lucidity",
  "Doran’s Ring",
  "Amplifying Tome",
  "Lost Chapter",
  "Shadowflame",
  "Rabadon’s Deathcap",
  "Sorcerer’s Shoes",
  "Zhonya’s Hourglass",
  "Void Staff",
  "Morellonomicon",
  "Rylai’s Crystal Scepter",
  "Seeker’s Armguard",
  "Banshee’s Veil",
  "Nashor’s Tooth",
  "Guinsoo’s Rageblade",
  "Terminus",
  "Wit’s End",
  "Jak’Sho, The Protean",
  "Manamune",
  "Serylda’s Grudge",
  "Frozen Heart",
  "Navori Flickerblade",
  "Noonquiver",
  "Horizon Focus",
  "Cryptbloom",
  "Riftmaker",
  "Spirit Visage",
  "Staff of Flowing Water",
  "Mejai’s Soulstealer",
  "Mejai's Soulstealer",
  "Blackfire Torch",
  "Recurve Bow",
  "World Atlas",
  "Scorchclaw Pup",
  "Gustwalker Hatchling",
  "Mosstomper Seedling",
  "Stridebreaker",
  "Sterak’s Gage",
  "Death’s Dance",
  "Sundered Sky",
  "Dead Man’s Plate",
  "Overlord’s Bloodmail",
  "Black Cleaver",
  "Hullbreaker",
  "Heartsteel",
  "Sunfire Aegis",
  "Thornmail",
  "Randuin’s Omen",
  "Kaenic Rookern",
  "Force of Nature",
  "Abyssal Mask",
  "Hubris",
  "Edge of Night",
  "Axiom Arc",
  "Opportunity",
  "Voltaic Cyclosword",
  "Eclipse",
  "Locket of the Iron Solari",
  "Zeke’s Convergence",
  "Knight’s Vow",
  "Moonstone Renewer",
  "Ardent Censer",
  "Redemption",
  "Mikael’s Blessing",
  "Echoes of Helia",
  "Dream Maker",
  "Shurelya’s Battlesong",
  "Imperial Mandate",
  "Hextech Rocketbelt",
  "Lich Bane",
  "Stormsurge",
  "Cosmic Drive",
  "Rod of Ages",
  "Chempunk Chainsword",
  "Hexoptics C44",
  "Yun Tal Wildarrows",
  "Experimental Hexplate",
  "Bloodletter’s Curse",
  "Bloodletter's Curse",
  "Profane Hydra",
  "Unending Despair",
  "Actualizer",
  "Bastionbreaker",
  "Fiendhunter Bolts",
  "Symbiotic Soles",
  "Synchronized Souls",
  "Bloodsong",
  "Zaz’Zak’s Realmspike",
  "Zaz'Zak's Realmspike",
  "Celestial Opposition",
  "Solstice Sleigh",
];

function curatedNames(): ReadonlyMap<string, string> {
  const curated = new Map<string, string>();
  for (const name of CURATED_NAMES_BY_KEY) {
    const id = BAKED_NAME_KEYS.get(itemNameKey(name));
    if (id !== undefined) curated.set(name, id);
  }
  for (const [name, id] of UNREACHABLE_CURATED) curated.set(name, id);
  return curated;
}

export const CURATED_ITEM_NAMES: ReadonlyMap<string, string> = curatedNames();

export function itemIdByName(name: string | null | undefined): string | undefined {
  if (typeof name !== "string") return undefined;
  return CURATED_ITEM_NAMES.get(name) ?? currentItemTables().byName.get(itemNameKey(name));
}

export function itemIdNumberByName(name: string | null | undefined): number | null {
  const id = Number(itemIdByName(name));
  return Number.isFinite(id) && id > 0 ? id : null;
}

export function itemName(id: number | string | null | undefined): string | null {
  if (id === null || id === undefined) return null;
  return currentItemTables().namesById.get(String(id)) ?? null;
}

export function itemGold(id: number | string | null | undefined): number | null {
  if (id === null || id === undefined) return null;
  const gold = currentItemTables().goldById.get(String(id));
  return typeof gold === "number" && Number.isFinite(gold) ? gold : null;
}

export function itemsGold(ids: ReadonlyArray<number | string>): number {
  return ids.reduce<number>((sum, id) => sum + (itemGold(id) ?? 0), 0);
}

export const hasGoldTable = (): boolean => currentItemTables().goldById.size > 0;
export const isConsumable = (id: number): boolean => currentItemTables().consumables.has(Number(id));
export const isApItem = (id: number): boolean => currentItemTables().apItems.has(Number(id));

export interface ItemListing {
  id: number;
  name: string;
}

export interface ItemUpgrade {
  id: number;
  into: number[];
}

let listingCache: { revision: number; items: ItemListing[] } | null = null;
let upgradeCache: { revision: number; upgrades: ItemUpgrade[] } | null = null;

export function allItems(): ItemListing[] {
  const tables = currentItemTables();
  if (listingCache?.revision !== tables.revision) {
    const seen = new Set<number>();
    const items: ItemListing[] = [];
    for (const [key, name] of tables.namesById) {
      const id = Number(key);
      if (!Number.isFinite(id) || id <= 0 || !name || seen.has(id)) continue;
      seen.add(id);
      items.push({ id, name });
    }
    listingCache = { revision: tables.revision, items };
  }
  return listingCache.items;
}

export function itemUpgrades(): ItemUpgrade[] {
  const tables = currentItemTables();
  if (upgradeCache?.revision !== tables.revision) {
    const upgrades: ItemUpgrade[] = [];
    for (const [key, into] of tables.satisfiedBy) {
      const id = Number(key);
      if (Number.isFinite(id) && id > 0 && into.length > 0) upgrades.push({ id, into: [...into] });
    }
    upgradeCache = { revision: tables.revision, upgrades };
  }
  return upgradeCache.upgrades;
}

// Parts of a path that come from documents or callers are encoded, so a strange id stays a name.
const segment = pathSegment;
const versioned = (rest: string) => staticDataUrl(`/cdn/${segment(currentDataVersion())}${rest}`);

export function championSquareUrl(championId: string): string {
  return versioned(`/img/champion/${segment(championInfo(championId).riotId)}.png`);
}

export function abilityIconUrl(slot: string, file: string | null | undefined): string | null {
  if (!file) return null;
  return versioned(`/img/${slot === "P" ? "passive" : "spell"}/${segment(file)}`);
}

export function minimapIconUrl(name: string): string {
  return communityMirrorUrl(`/latest/game/assets/ux/minimap/icons/${segment(name)}.png`);
}

export const mapImageUrl = (): string => versioned("/img/map/map11.png");

const skinNumber = (value: number | null | undefined) =>
  typeof value === "number" && Number.isFinite(value) && value > 0 ? Math.trunc(value) : 0;

export function splashArtUrl(championId: string, skin?: number | null): string {
  const riotId = segment(championInfo(championId).riotId);
  return staticDataUrl(`/cdn/img/champion/splash/${riotId}_${skinNumber(skin)}.jpg`);
}

export function loadingArtUrl(championId: string, skin?: number | null): string {
  const riotId = segment(championInfo(championId).riotId);
  return staticDataUrl(`/cdn/img/champion/loading/${riotId}_${skinNumber(skin)}.jpg`);
}

export function itemIconUrlById(id: number | string | null | undefined): string | null {
  const numeric = Number(id);
  if (!Number.isFinite(numeric) || numeric <= 0) return null;
  return versioned(`/img/item/${segment(numeric)}.png`);
}

export function itemIconUrl(name: string | null | undefined): string | null {
  const id = itemIdByName(name);
  return id === undefined ? null : versioned(`/img/item/${segment(id)}.png`);
}

const STYLE_ICONS: Readonly<Record<string, string>> = {
  Precision: "perk-images/Styles/7201_Precision.png",
  Domination: "perk-images/Styles/7200_Domination.png",
  Sorcery: "perk-images/Styles/7202_Sorcery.png",
  Resolve: "perk-images/Styles/7204_Resolve.png",
  Inspiration: "perk-images/Styles/7203_Whimsy.png",
};

const KEYSTONE_ICONS: Readonly<Record<string, string>> = {
  "Lethal Tempo": "perk-images/Styles/Precision/LethalTempo/LethalTempoTemp.png",
  "Press the Attack": "perk-images/Styles/Precision/PressTheAttack/PressTheAttack.png",
  "Fleet Footwork": "perk-images/Styles/Precision/FleetFootwork/FleetFootwork.png",
  Conqueror: "perk-images/Styles/Precision/Conqueror/Conqueror.png",
  "Dark Harvest": "perk-images/Styles/Domination/DarkHarvest/DarkHarvest.png",
  "Hail of Blades": "perk-images/Styles/Domination/HailOfBlades/HailOfBlades.png",
  Electrocute: "perk-images/Styles/Domination/Electrocute/Electrocute.png",
  "First Strike": "perk-images/Styles/Inspiration/FirstStrike/FirstStrike.png",
  "Glacial Augment": "perk-images/Styles/Inspiration/GlacialAugment/GlacialAugment.png",
  "Unsealed Spellbook": "perk-images/Styles/Inspiration/UnsealedSpellbook/UnsealedSpellbook.png",
  "Arcane Comet": "perk-images/Styles/Sorcery/ArcaneComet/ArcaneComet.png",
  "Summon Aery": "perk-images/Styles/Sorcery/SummonAery/SummonAery.png",
  "Stormraider's Surge": "perk-images/Styles/Sorcery/PhaseRush/StormraidersSurgeRuneIcon2.png",
  "Phase Rush": "perk-images/Styles/Sorcery/PhaseRush/PhaseRush.png",
  "Deathfire Touch": "perk-images/Styles/Sorcery/DeathfireTouch/DEATHFIRE_TOUCH_KEYSTONE.png",
  Aftershock: "perk-images/Styles/Resolve/VeteranAftershock/VeteranAftershock.png",
  "Grasp of the Undying": "perk-images/Styles/Resolve/GraspOfTheUndying/GraspOfTheUndying.png",
  Guardian: "perk-images/Styles/Resolve/Guardian/Guardian.png",
};

const KEYSTONE_NAMES_BY_ID: Readonly<Record<number, string>> = {
  8005: "Press the Attack",
  8008: "Lethal Tempo",
  8021: "Fleet Footwork",
  8010: "Conqueror",
  8214: "Summon Aery",
  8229: "Arcane Comet",
  8230: "Stormraider's Surge",
  8992: "Deathfire Touch",
  8112: "Electrocute",
  8128: "Dark Harvest",
  9923: "Hail of Blades",
  8351: "Glacial Augment",
  8360: "Unsealed Spellbook",
  8369: "First Strike",
  8437: "Grasp of the Undying",
  8439: "Aftershock",
  8465: "Guardian",
};

function runeIconPath(rune: number | string): string | undefined {
  if (typeof rune === "number") {
    const name = Object.hasOwn(KEYSTONE_NAMES_BY_ID, rune) ? KEYSTONE_NAMES_BY_ID[rune] : undefined;
    return name === undefined ? undefined : KEYSTONE_ICONS[name];
  }
  if (Object.hasOwn(STYLE_ICONS, rune)) return STYLE_ICONS[rune];
  if (Object.hasOwn(KEYSTONE_ICONS, rune)) return KEYSTONE_ICONS[rune];
  return undefined;
}

/** By keystone id, or by style or keystone name. */
export function runeIconUrl(rune: number | string | null | undefined): string | null {
  if (rune === null || rune === undefined) return null;
  const path = runeIconPath(rune);
  return path === undefined ? null : staticDataUrl(`/cdn/img/${path}`);
}

const SPELL_ICONS: Readonly<Record<string, string>> = {
  Flash: "SummonerFlash",
  Heal: "SummonerHeal",
  Cleanse: "SummonerBoost",
  Exhaust: "SummonerExhaust",
  Barrier: "SummonerBarrier",
  Ghost: "SummonerHaste",
  Ignite: "SummonerDot",
  Teleport: "SummonerTeleport",
  Smite: "SummonerSmite",
  Snowball: "SummonerSnowball",
  Clarity: "SummonerMana",
};

export function summonerSpellIconUrl(name: string | null | undefined): string | null {
  if (typeof name !== "string" || !Object.hasOwn(SPELL_ICONS, name)) return null;
  return versioned(`/img/spell/${SPELL_ICONS[name]}.png`);
}
