// The game's rune tables and the numeric rune page the League client accepts, built from a plan
// given by names. Pure: no storage, no requests.

export type RuneTree = "Precision" | "Domination" | "Sorcery" | "Resolve" | "Inspiration";

type Row = readonly [number, number, number];
type Rows = readonly [Row, Row, Row];

export const RUNE_STYLE_IDS: Readonly<Record<RuneTree, number>> = {
  Precision: 8000,
  Domination: 8100,
  Sorcery: 8200,
  Resolve: 8400,
  Inspiration: 8300,
};

const TREES = Object.keys(RUNE_STYLE_IDS) as RuneTree[];

export const RUNE_TREE_ROWS: Readonly<Record<RuneTree, Rows>> = {
  Domination: [
    [8126, 8139, 8143],
    [8137, 8140, 8141],
    [8135, 8105, 8106],
  ],
  Inspiration: [
    [8306, 8304, 8321],
    [8313, 8352, 8345],
    [8347, 8410, 8316],
  ],
  Precision: [
    [9101, 9111, 8009],
    [9104, 9105, 9103],
    [8014, 8017, 8299],
  ],
  Resolve: [
    [8446, 8463, 8401],
    [8429, 8444, 8473],
    [8451, 8453, 8242],
  ],
  Sorcery: [
    [8224, 8226, 8275],
    [8210, 8234, 8233],
    [8237, 8232, 8236],
  ],
};

// Two names share 8230 on purpose: the client still reports the old keystone id.
export const KEYSTONES: ReadonlyArray<readonly [name: string, id: number, tree: RuneTree]> = [
  ["Press the Attack", 8005, "Precision"],
  ["Lethal Tempo", 8008, "Precision"],
  ["Fleet Footwork", 8021, "Precision"],
  ["Conqueror", 8010, "Precision"],
  ["Summon Aery", 8214, "Sorcery"],
  ["Arcane Comet", 8229, "Sorcery"],
  ["Stormraider's Surge", 8230, "Sorcery"],
  ["Phase Rush", 8230, "Sorcery"],
  ["Deathfire Touch", 8992, "Sorcery"],
  ["Electrocute", 8112, "Domination"],
  ["Dark Harvest", 8128, "Domination"],
  ["Hail of Blades", 9923, "Domination"],
  ["Glacial Augment", 8351, "Inspiration"],
  ["Unsealed Spellbook", 8360, "Inspiration"],
  ["First Strike", 8369, "Inspiration"],
  ["Grasp of the Undying", 8437, "Resolve"],
  ["Aftershock", 8439, "Resolve"],
  ["Guardian", 8465, "Resolve"],
];

export const KEYSTONE_LOOKUP_ORDER: readonly string[] = [
  "Stormraider's Surge",
  "Deathfire Touch",
  "Glacial Augment",
  "Unsealed Spellbook",
  "Press the Attack",
  "Lethal Tempo",
  "Fleet Footwork",
  "Conqueror",
  "Summon Aery",
  "Arcane Comet",
  "Phase Rush",
  "Electrocute",
  "Dark Harvest",
  "Hail of Blades",
  "First Strike",
  "Grasp of the Undying",
  "Aftershock",
  "Guardian",
];

export const SHARD_NAMES: Readonly<Record<number, string>> = {
  5008: "Adaptive Force",
  5005: "Attack Speed",
  5007: "Ability Haste",
  5010: "Movement Speed",
  5001: "Scaling Health",
  5011: "Health",
  5013: "Tenacity",
};

// "Health" is 5001 in the middle row and 5011 in the last: the client's own quirk, kept.
export const SHARD_ROWS: ReadonlyArray<Readonly<Record<string, number>>> = [
  { "Adaptive Force": 5008, "Attack Speed": 5005, "Ability Haste": 5007 },
  { "Adaptive Force": 5008, "Movement Speed": 5010, "Scaling Health": 5001, Health: 5001 },
  { Health: 5011, "Scaling Health": 5001, Tenacity: 5013 },
];

const AD_SHARDS: Row = [5005, 5008, 5011];
const AP_SHARDS: Row = [5008, 5008, 5011];

export const DEFAULT_PRIMARY_MINORS: Readonly<Record<RuneTree, Row>> = {
  Precision: [9111, 9104, 8014],
  Sorcery: [8226, 8210, 8237],
  Domination: [8139, 8140, 8135],
  Inspiration: [8304, 8345, 8347],
  Resolve: [8446, 8429, 8451],
};

export const DEFAULT_SECONDARY_PAIR: Readonly<Record<RuneTree, readonly [number, number]>> = {
  Precision: [9111, 8014],
  Sorcery: [8226, 8237],
  Domination: [8139, 8135],
  Inspiration: [8321, 8347],
  Resolve: [8429, 8451],
};

export interface RunePagePayload {
  name: string;
  primaryStyleId: number;
  subStyleId: number;
  selectedPerkIds: number[];
}

export interface RunePageOverrides {
  primaryPerkIds?: readonly unknown[] | null;
  secondaryPerkIds?: readonly unknown[] | null;
  shardIds?: readonly unknown[] | null;
}

const isTree = (name: unknown): name is RuneTree =>
  typeof name === "string" && Object.hasOwn(RUNE_STYLE_IDS, name);
const positiveId = (value: unknown): value is number => typeof value === "number" && value > 0;

function keystoneEntry(name: unknown) {
  return typeof name === "string" ? KEYSTONES.find(([entry]) => entry === name) : undefined;
}

export function treeOfKeystone(name: unknown): RuneTree | null {
  return keystoneEntry(name)?.[2] ?? null;
}

export function keystoneIdByName(name: unknown): number | null {
  return keystoneEntry(name)?.[1] ?? null;
}

export function keystoneNameById(id: unknown): string | null {
  if (!positiveId(id)) return null;
  const ordered = KEYSTONE_LOOKUP_ORDER.find((name) => keystoneIdByName(name) === id);
  return ordered ?? KEYSTONES.find(([, entryId]) => entryId === id)?.[0] ?? null;
}

export function treeNameByStyleId(styleId: unknown): RuneTree | null {
  return TREES.find((tree) => RUNE_STYLE_IDS[tree] === styleId) ?? null;
}

export function styleIdByTree(tree: unknown): number | null {
  return isTree(tree) ? RUNE_STYLE_IDS[tree] : null;
}

export function shardNameById(id: unknown): string | null {
  return typeof id === "number" && Object.hasOwn(SHARD_NAMES, id) ? (SHARD_NAMES[id] ?? null) : null;
}

export function shardIdByName(name: unknown, row: unknown): number | null {
  if (typeof name !== "string" || typeof row !== "number") return null;
  const table = SHARD_ROWS[row];
  return table && Object.hasOwn(table, name) ? (table[name] ?? null) : null;
}

export function secondaryRowOf(tree: unknown, perkId: unknown): number | null {
  if (!positiveId(perkId) || !isTree(tree)) return null;
  const rows = RUNE_TREE_ROWS[tree];
  if (rows.length !== 3) return null;
  const index = rows.findIndex((row) => row.includes(perkId));
  return index < 0 ? null : index;
}

export function isValidSecondaryPair(tree: unknown, perkIds: unknown): boolean {
  if (!Array.isArray(perkIds) || perkIds.length !== 2) return false;
  const [first, second] = perkIds as unknown[];
  if (!positiveId(first) || !positiveId(second) || first === second) return false;
  const rowA = secondaryRowOf(tree, first);
  const rowB = secondaryRowOf(tree, second);
  return rowA !== null && rowB !== null && rowA !== rowB;
}

export function isValidSecondaryPairForStyle(styleId: unknown, perkIds: unknown): boolean {
  return isValidSecondaryPair(treeNameByStyleId(styleId), perkIds);
}

function resolveShards(
  names: unknown,
  abilityPower: boolean,
  overrides: RunePageOverrides | undefined,
): number[] {
  const ids = overrides?.shardIds;
  if (
    Array.isArray(ids) &&
    ids.length === 3 &&
    ids.every((id, row) => positiveId(id) && Object.values(SHARD_ROWS[row] ?? {}).includes(id))
  ) {
    return ids as number[];
  }
  const defaults = abilityPower ? AP_SHARDS : AD_SHARDS;
  if (!Array.isArray(names) || names.length !== 3) return [...defaults];
  return defaults.map((fallback, row) => shardIdByName(names[row], row) ?? fallback);
}

function resolvePrimaryMinors(tree: RuneTree, overrides: readonly unknown[] | null | undefined): number[] {
  const defaults = DEFAULT_PRIMARY_MINORS[tree];
  const rows = RUNE_TREE_ROWS[tree];
  const chosen = defaults.map((fallback, row) => {
    const id = Array.isArray(overrides) ? overrides[row] : undefined;
    return positiveId(id) && rows[row]?.includes(id) === true ? id : fallback;
  });
  const consistent = new Set(chosen).size === 3 && chosen.every((id, row) => rows[row]?.includes(id));
  return consistent ? chosen : [...defaults];
}

function secondaryTreeFor(requested: unknown, primary: RuneTree): RuneTree {
  const tree = isTree(requested) ? requested : "Inspiration";
  if (tree !== primary) return tree;
  return primary === "Inspiration" ? "Sorcery" : "Inspiration";
}

export function buildRunePagePayload(
  pageName: string,
  keystoneName: unknown,
  secondaryTreeName: unknown,
  abilityPower: boolean,
  shardNames?: unknown,
  overrides?: RunePageOverrides,
): RunePagePayload | null {
  const keystone = keystoneEntry(keystoneName);
  if (!keystone) return null;
  const [, keystoneId, primary] = keystone;
  const secondary = secondaryTreeFor(secondaryTreeName, primary);
  const primaryMinors = resolvePrimaryMinors(primary, overrides?.primaryPerkIds);
  const wanted = overrides?.secondaryPerkIds;
  const pair = isValidSecondaryPair(secondary, wanted)
    ? (wanted as number[])
    : [...DEFAULT_SECONDARY_PAIR[secondary]];
  if (!isValidSecondaryPair(secondary, pair)) return null;
  return {
    name: pageName,
    primaryStyleId: RUNE_STYLE_IDS[primary],
    subStyleId: RUNE_STYLE_IDS[secondary],
    selectedPerkIds: [
      keystoneId,
      ...primaryMinors,
      ...pair,
      ...resolveShards(shardNames, abilityPower, overrides),
    ],
  };
}
