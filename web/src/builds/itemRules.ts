// Item rules every build module shares: the name normal form, boots, the exclusive groups and
// the survival set.

/** Lower case with the typographic apostrophes made straight; the only place names are compared. */
const normalForms = new Map<string, string>();

export function itemNormalForm(name: string | null | undefined): string {
  if (typeof name !== "string") return "";
  let normal = normalForms.get(name);
  if (normal === undefined) {
    normal = name.toLowerCase().replace(/[\u2018\u2019]/g, "'");
    // Item names are a small, fixed vocabulary; the cache only stops growing names from outside.
    if (normalForms.size < 4096) normalForms.set(name, normal);
  }
  return normal;
}

export const sameItem = (a: string, b: string): boolean => itemNormalForm(a) === itemNormalForm(b);

const BOOTS_NAMES: ReadonlySet<string> = new Set(
  [
    "Berserker’s Greaves",
    "Plated Steelcaps",
    "Mercury’s Treads",
    "Boots of Swiftness",
    "Ionian Boots of Lucidity",
    "Sorcerer’s Shoes",
    "Boots",
  ].map(itemNormalForm),
);
const BOOTS_WORDS = ["greaves", "treads", "shoes", "steelcaps", "lucidity", "swiftness"];

export function isBootsItem(name: string | null | undefined): boolean {
  const normal = itemNormalForm(name);
  if (normal === "") return false;
  return BOOTS_NAMES.has(normal) || BOOTS_WORDS.some((word) => normal.includes(word));
}

export const EXCLUSIVE_GROUPS: readonly ReadonlySet<string>[] = [
  new Set(["lord dominik's regards", "mortal reminder", "serylda's grudge", "terminus", "black cleaver"]),
  new Set(["sterak's gage", "maw of malmortius", "immortal shieldbow"]),
];

/** Two different items of one exclusive group; an item never clashes with itself. */
export function itemsClash(a: string | null | undefined, b: string | null | undefined): boolean {
  const left = itemNormalForm(a);
  const right = itemNormalForm(b);
  if (left === "" || right === "" || left === right) return false;
  return EXCLUSIVE_GROUPS.some((group) => group.has(left) && group.has(right));
}

export const SURVIVAL_ITEMS: ReadonlySet<string> = new Set(
  [
    "Guardian Angel",
    "Mercurial Scimitar",
    "Maw of Malmortius",
    "Zhonya’s Hourglass",
    "Banshee’s Veil",
    "Frozen Heart",
  ].map(itemNormalForm),
);

export const isSurvivalItem = (name: string): boolean => SURVIVAL_ITEMS.has(itemNormalForm(name));

export const includesItem = (list: readonly string[], name: string): boolean =>
  list.some((entry) => sameItem(entry, name));

export const clashesWithAny = (list: readonly string[], name: string): boolean =>
  list.some((entry) => itemsClash(entry, name));
