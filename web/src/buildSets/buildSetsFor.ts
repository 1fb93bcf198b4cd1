// Up to five alternative build sets for the intended champion, each drawn from different evidence:
// blended core, engine package, archived build, an off-path discovery and the build actually played.
import { championCatalogue } from "../data/champions/catalogue";
import { capBuildLength, isBootsItem, isMelee, itemNormalForm, itemsClash } from "../builds/dynamicBuilds";
import { skillMaxLetters, spellPairFromCode } from "../builds/buildLearning";
import { spellName } from "../data/gameModes";
import { itemName } from "../staticData/lookups";
import {
  blendOptions,
  coreFromEvidence,
  summariseEntry,
  type ArchiveBuild,
  type ArchiveBuildSummary,
  type BlendedOption,
  type CommunityEvidence,
  type CoreSource,
  type Evidence,
  type EvidenceTable,
  type OptionRecord,
} from "./buildSetEvidence";
import type { DraftRecord } from "./enemyScan";
import { loadoutPackages, type ItemPath, type LoadoutPackage } from "./packages";
import type { RunePage } from "./runePages";
import { roleOfDraft } from "./runePages";
import {
  keystoneIdByName,
  keystoneNameById,
  secondaryRowOf,
  shardIdByName,
  shardNameById,
  styleIdByTree,
  treeNameByStyleId,
  treeOfKeystone,
} from "../data/runeIds";
import type { SkillKey } from "./skills";

export type BuildSetId = "hybrid_core" | "draft_engine" | "pure_archive" | "op_discovery" | "personal_choice";
export const BUILD_SET_ORDER: readonly BuildSetId[] = [
  "hybrid_core",
  "draft_engine",
  "pure_archive",
  "op_discovery",
  "personal_choice",
];
const LABELS: Readonly<Record<BuildSetId, string>> = {
  hybrid_core: "Hybrid Core",
  draft_engine: "Draft Engine",
  pure_archive: "Pure Archive",
  op_discovery: "OP Discovery",
  personal_choice: "My Picks",
};

export interface SlotEvidence {
  index: number;
  personalGames: number;
  communityGames: number;
  personalWeight: number;
  communityWeight: number;
  evidence: Evidence;
  thinPersonal: boolean;
  winRate: number;
}

export type BuildSetOption = LoadoutPackage & {
  setId: BuildSetId;
  rank: number;
  labelKey: string;
  label: string;
  coreSource?: CoreSource;
  sampleSize?: number;
  slotEvidence?: SlotEvidence[];
  playedEvidence?: { games: number; wins: number; items: number };
  isOpTrend: boolean;
};

export type EmptyReason = "mode-unsupported" | "no-evidence" | "insufficient-sample" | "no-discovery";

export interface BuildSet {
  setId: BuildSetId;
  option: BuildSetOption | null;
  empty: { reason: EmptyReason; games: number; needed: number } | null;
}

export interface Discovery {
  slot: string;
  itemId: number;
  games: number;
  winRate: number;
}

export interface BuildSetInputs {
  blendedPackages?: readonly LoadoutPackage[] | null;
  archive?: EvidenceTable | null;
  community?: CommunityEvidence | null;
  context?: string | null;
  playedBuild?: ArchiveBuildSummary | null;
  discovery?: Discovery | null;
}

const sameName = (a: string, b: string) => itemNormalForm(a) === itemNormalForm(b);
const hasName = (id: number) => itemName(id) !== null;
const gamesOf = (table: EvidenceTable | null | undefined) =>
  typeof table?.games === "number" && Number.isFinite(table.games) && table.games > 0 ? table.games : 0;

function dedupe(names: readonly string[]): string[] {
  const seen = new Set<string>();
  return names.filter((name) => {
    const key = itemNormalForm(name);
    if (key === "" || seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

const coreOf = (order: readonly string[]) => order.filter((name) => !isBootsItem(name)).slice(0, 3);

function copyPackage(entry: LoadoutPackage): LoadoutPackage {
  return {
    ...entry,
    build: {
      ...entry.build,
      startingItems: [...entry.build.startingItems],
      buildOrder: [...entry.build.buildOrder],
      coreItems: [...entry.build.coreItems],
      situationalItems: [...entry.build.situationalItems],
    },
    rune: { ...entry.rune, shards: [...entry.rune.shards], alternatives: [...entry.rune.alternatives] },
    summoners: [...entry.summoners],
    skillOrder: {
      ...entry.skillOrder,
      priority: [...entry.skillOrder.priority],
      firstSix: [...entry.skillOrder.firstSix],
    },
    tags: [...entry.tags],
  };
}

function optionOf(
  setId: BuildSetId,
  base: LoadoutPackage,
  extra: Partial<BuildSetOption> = {},
): BuildSetOption {
  return {
    ...copyPackage(base),
    ...extra,
    setId,
    rank: BUILD_SET_ORDER.indexOf(setId),
    labelKey: `buildSet.name.${setId}`,
    label: LABELS[setId],
    isOpTrend: extra.isOpTrend ?? base.isOpTrend,
  };
}

export interface PlanMatch {
  order: string[];
  planName: string;
  deviated: boolean;
  satisfied: string[];
  conflicted: string[];
}

/** The engine path closest to the core items, and its order without the matched or clashing items. */
export function adaptPlanToCore(paths: readonly ItemPath[], coreNames: readonly string[]): PlanMatch | null {
  const core = coreNames.filter((name) => itemNormalForm(name) !== "");
  if (paths.length === 0 || core.length === 0) return null;
  const coreBoots = core.some(isBootsItem);
  const matches = (item: string) =>
    core.some((name) => sameName(name, item)) || (isBootsItem(item) && coreBoots);
  const clashes = (item: string) => core.some((name) => itemsClash(name, item));
  let best: { path: ItemPath; score: number } | null = null;
  for (const path of paths) {
    const score = path.buildOrder.reduce(
      (sum, item) => sum + (matches(item) ? 2 : clashes(item) ? -3 : 0),
      0,
    );
    if (!best || score > best.score) best = { path, score };
  }
  if (!best) return null;
  const order = best.path.buildOrder;
  return {
    order: order.filter((item) => !matches(item) && !clashes(item)),
    planName: best.path.name,
    deviated: core.some((name) => !isBootsItem(name) && !order.some((item) => sameName(item, name))),
    satisfied: core.filter((name) => order.some((item) => sameName(item, name))),
    conflicted: order.filter((item) => !matches(item) && clashes(item)),
  };
}

const MARGINS = { keystone: 0.03, secondaryTree: 0.045, minor: 0.05, shard: 0.05 } as const;
const NEW_PICK_GAMES = 8;

function blendedPick(
  personal: readonly OptionRecord[] | undefined,
  community: readonly OptionRecord[] | undefined,
  current: number | null,
  margin: number,
  allow: (value: number) => boolean,
): BlendedOption | null {
  const list = blendOptions(personal, community, { allow });
  const pick = list[0];
  if (!pick || pick.value === current) return null;
  const held = current === null ? undefined : list.find((entry) => entry.value === current);
  if (held) return pick.winRate - held.winRate >= margin - 1e-9 ? pick : null;
  const games = pick.personalGames + (pick.communityGames || pick.communityWeight);
  return games >= NEW_PICK_GAMES ? pick : null;
}

const GRASP = "grasp of the undying";

/** The current rune page nudged by the blended evidence, slot by slot; a locked keystone stays. */
export function blendRunePage(
  page: RunePage,
  champion: string,
  table: EvidenceTable | null | undefined,
  community: CommunityEvidence | null | undefined,
): RunePage {
  if (!table && !community) return page;
  const known = championCatalogue().some((record) => record.id === champion);
  const currentKeystone = keystoneIdByName(page.keystone);
  const keystone = blendedPick(
    table?.keystones,
    community?.keystones,
    currentKeystone,
    MARGINS.keystone,
    (id) => {
      const name = keystoneNameById(id);
      if (!name) return false;
      if (name.trim().toLowerCase() === GRASP && known && !isMelee(champion)) return false;
      return !page.keystoneLocked || id === currentKeystone;
    },
  );
  let next: RunePage = { ...page, shards: [...page.shards] };
  const keystoneName = keystone ? keystoneNameById(keystone.value) : null;
  const tree = keystoneName ? treeOfKeystone(keystoneName) : null;
  const treeChanged = !!tree && tree !== page.primaryTree;
  if (keystoneName && tree) next = { ...next, keystone: keystoneName, primaryTree: tree };

  const minors = treeChanged ? [0, 0, 0] : [...(page.importPrimaryPerkIds ?? [0, 0, 0])];
  let minorsChanged = false;
  (["primaryMinor1", "primaryMinor2", "primaryMinor3"] as const).forEach((slot, row) => {
    const current = minors[row] && minors[row] > 0 ? minors[row] : null;
    const pick = blendedPick(
      table?.[slot],
      community?.[slot],
      current ?? null,
      MARGINS.minor,
      (id) => secondaryRowOf(next.primaryTree, id) === row,
    );
    if (pick) {
      minors[row] = pick.value;
      minorsChanged = true;
    }
  });
  if (minorsChanged || treeChanged) next.importPrimaryPerkIds = minors as number[];

  const primaryStyle = styleIdByTree(next.primaryTree);
  const secondary = blendedPick(
    table?.secondaryTrees,
    community?.secondaryTrees,
    styleIdByTree(next.secondaryTree),
    MARGINS.secondaryTree,
    (id) => treeNameByStyleId(id) !== null && id !== primaryStyle,
  );
  const secondaryTree = secondary ? treeNameByStyleId(secondary.value) : null;
  if (secondaryTree) {
    const { importSecondaryPerkIds: _dropped, ...rest } = next;
    void _dropped;
    next = { ...rest, secondaryTree };
  } else if (next.secondaryTree === next.primaryTree) {
    // A keystone from the old secondary tree leaves one tree twice; move the secondary as adaptation does.
    const { importSecondaryPerkIds: _dropped, ...rest } = next;
    void _dropped;
    next = { ...rest, secondaryTree: next.primaryTree === "Inspiration" ? "Sorcery" : "Inspiration" };
  }

  const shardIds = (["shardOffense", "shardFlex", "shardDefense"] as const).map((slot, row) => {
    const current = page.importShardIds?.[row] ?? shardIdByName(page.shards[row], row);
    const pick = blendedPick(table?.[slot], community?.[slot], current ?? null, MARGINS.shard, (id) => {
      const name = shardNameById(id);
      return name !== null && shardIdByName(name, row) === id;
    });
    return pick ? pick.value : (current ?? 0);
  });
  const shardsChanged = shardIds.some(
    (id, row) => id !== (page.importShardIds?.[row] ?? shardIdByName(page.shards[row], row)),
  );
  if (shardsChanged && shardIds.every((id) => id > 0)) {
    next.importShardIds = shardIds;
    next.shards = shardIds.map((id) => shardNameById(id) as string) as RunePage["shards"];
  }
  return next;
}

const evidenceEntry = (index: number, option: BlendedOption): SlotEvidence => ({
  index,
  personalGames: option.personalGames,
  communityGames: option.communityGames,
  personalWeight: option.personalWeight,
  communityWeight: option.communityWeight,
  evidence: option.evidence,
  thinPersonal: option.personalWeight > 0 && option.personalWeight < 8,
  winRate: option.winRate,
});

const emptySet = (setId: BuildSetId, reason: EmptyReason, games = 0, needed = 0): BuildSet => ({
  setId,
  option: null,
  empty: { reason, games, needed: Math.max(0, needed) },
});

function hybridCore(
  champion: string,
  role: string,
  base: LoadoutPackage | undefined,
  engine: readonly LoadoutPackage[],
  inputs: BuildSetInputs,
): BuildSet {
  if (!base) return emptySet("hybrid_core", "mode-unsupported");
  const archive = inputs.archive ?? null;
  const table =
    inputs.context && archive?.byContext && Object.hasOwn(archive.byContext, inputs.context)
      ? archive.byContext[inputs.context]
      : archive;
  const result = coreFromEvidence(table, inputs.community, champion, role, { allow: hasName });
  if (result.kind !== "core") return emptySet("hybrid_core", "no-evidence", gamesOf(archive));
  const core = result.core;
  const coreNames = core.items.map((id) => itemName(id) as string);
  const plan = adaptPlanToCore(
    engine.map((entry) => entry.build),
    coreNames,
  );
  const rest = (plan?.order ?? base.build.buildOrder).filter(
    (item) => !coreNames.some((name) => sameName(name, item)),
  );
  const order = capBuildLength(dedupe([...coreNames, ...rest]), base.build.startingItems, coreOf(coreNames));
  const slotEvidence = core.evidence.flatMap((option, position) => {
    const index = order.findIndex((item) => sameName(item, coreNames[position] as string));
    return index >= 0 ? [evidenceEntry(index, option)] : [];
  });
  const option = optionOf("hybrid_core", base, {
    coreSource: core.coreSource,
    sampleSize: gamesOf(archive),
    slotEvidence,
  });
  option.build = { ...option.build, buildOrder: order, coreItems: coreOf(order) };
  option.rune = blendRunePage(option.rune, champion, table, inputs.community);
  return { setId: "hybrid_core", option, empty: null };
}

function fromArchiveBuild(
  setId: "pure_archive" | "personal_choice",
  base: LoadoutPackage,
  build: ArchiveBuild,
  played: boolean,
): BuildSetOption {
  const names = (pick: { id: number } | null) => (pick ? itemName(pick.id) : null);
  const itemNames = build.items.map(names).filter((name): name is string => !!name);
  const bootsName = names(build.boots);
  const order = dedupe([...itemNames, ...(bootsName ? [bootsName] : [])]);
  const starter = names(build.starter);
  const option = optionOf(setId, base, { coreSource: "archive", sampleSize: build.games });
  option.build = {
    ...option.build,
    buildOrder: order,
    coreItems: coreOf(order),
    boots: bootsName ?? option.build.boots,
    startingItems: starter ? [starter] : [],
    situationalItems: [],
    draftAdaptedItems: [],
  };
  const keystone = build.keystone ? keystoneNameById(build.keystone.id) : null;
  const tree = keystone ? treeOfKeystone(keystone) : null;
  const secondary = build.secondaryTree ? treeNameByStyleId(build.secondaryTree.id) : null;
  const shardPicks = [build.shards.offense, build.shards.flex, build.shards.defense];
  const shardNames = shardPicks.map((pick) => (pick ? shardNameById(pick.id) : null));
  const minorIds = build.primaryMinors.map((pick) => pick?.id ?? 0);
  const shardIds = shardPicks.map((pick) => pick?.id ?? 0);
  const rune: RunePage = {
    ...option.rune,
    ...(keystone && tree ? { keystone, primaryTree: tree } : {}),
    ...(secondary ? { secondaryTree: secondary } : {}),
    shards: shardNames.every(Boolean) ? (shardNames as RunePage["shards"]) : option.rune.shards,
    keystoneLocked: false,
    confidence: base.rune.confidence,
  };
  delete rune.importPrimaryPerkIds;
  delete rune.importShardIds;
  delete rune.importSecondaryPerkIds;
  if (minorIds.some((id) => id > 0)) rune.importPrimaryPerkIds = minorIds;
  if (shardIds.every((id) => id > 0)) rune.importShardIds = shardIds;
  option.rune = rune;
  const pair = build.spellPair ? spellPairFromCode(build.spellPair.id) : null;
  const spells = pair?.map((id) => spellName(id));
  if (spells && spells.every(Boolean)) option.summoners = spells as [string, string];
  const letters = build.skillMax ? skillMaxLetters(build.skillMax.id) : null;
  if (letters && letters.length === 3)
    option.skillOrder = { ...option.skillOrder, priority: letters.split("") as SkillKey[] };
  option.slotEvidence = build.items.flatMap((pick) => {
    const name = itemName(pick.id);
    const index = name ? order.findIndex((item) => sameName(item, name)) : -1;
    return index < 0
      ? []
      : [
          {
            index,
            personalGames: pick.games,
            communityGames: 0,
            personalWeight: pick.games,
            communityWeight: 0,
            evidence: "personal" as const,
            thinPersonal: played ? false : pick.games < 8,
            winRate: pick.winRate,
          },
        ];
  });
  if (played)
    option.playedEvidence = {
      games: build.games,
      wins: Math.round(build.winRate * build.games),
      items: itemNames.length,
    };
  return option;
}

export function buildSetsFor(
  champion: string,
  draft: DraftRecord | null | undefined,
  inputs: BuildSetInputs = {},
): BuildSet[] {
  const role = roleOfDraft(draft);
  const engine = loadoutPackages(champion, draft);
  const blended =
    inputs.blendedPackages && inputs.blendedPackages.length > 0 ? inputs.blendedPackages : engine;
  const base = blended[0] ?? engine[0];
  const archiveGames = gamesOf(inputs.archive);

  const hybrid = hybridCore(champion, role, base, engine, inputs);

  const engineFirst = engine[0];
  const draftEngine: BuildSet = engineFirst
    ? { setId: "draft_engine", option: optionOf("draft_engine", engineFirst), empty: null }
    : emptySet("draft_engine", "mode-unsupported");

  const summary = summariseEntry(inputs.archive, champion, role);
  const pureArchive: BuildSet =
    summary.kind !== "build"
      ? emptySet("pure_archive", "insufficient-sample", summary.games, summary.needed)
      : !base
        ? emptySet("pure_archive", "mode-unsupported", summary.build.games)
        : {
            setId: "pure_archive",
            option: fromArchiveBuild("pure_archive", base, summary.build, false),
            empty: null,
          };

  const discovery = inputs.discovery;
  const discoveredName = discovery && Number.isFinite(discovery.itemId) ? itemName(discovery.itemId) : null;
  const discoveryBase = hybrid.option ?? blended[0] ?? engine[0];
  let opDiscovery: BuildSet;
  if (!discovery || !discoveredName) opDiscovery = emptySet("op_discovery", "no-discovery", archiveGames);
  else if (!discoveryBase) opDiscovery = emptySet("op_discovery", "mode-unsupported", archiveGames);
  else {
    const source =
      discoveryBase.build.buildOrder.length > 0
        ? discoveryBase.build.buildOrder
        : discoveryBase.build.coreItems;
    const rest = source.filter((item) => !sameName(item, discoveredName));
    const ordered =
      discovery.slot === "secondItem" && rest.length > 0
        ? [rest[0] as string, discoveredName, ...rest.slice(1)]
        : [discoveredName, ...rest];
    const order = capBuildLength(dedupe(ordered), discoveryBase.build.startingItems, [discoveredName]);
    const index = order.findIndex((item) => sameName(item, discoveredName));
    const games = Number.isFinite(discovery.games) ? discovery.games : 0;
    const option = optionOf("op_discovery", discoveryBase, {
      isOpTrend: true,
      sampleSize: games,
      coreSource: "archive",
      slotEvidence:
        index >= 0
          ? [
              {
                index,
                personalGames: games,
                communityGames: 0,
                personalWeight: games,
                communityWeight: 0,
                evidence: "personal",
                thinPersonal: games < 8,
                winRate: discovery.winRate,
              },
            ]
          : [],
    });
    option.build = { ...option.build, buildOrder: order, coreItems: coreOf(order) };
    delete option.playedEvidence;
    opDiscovery = { setId: "op_discovery", option, empty: null };
  }

  const played = inputs.playedBuild ?? null;
  const personalChoice: BuildSet = !played
    ? emptySet("personal_choice", "no-evidence")
    : played.kind !== "build"
      ? emptySet("personal_choice", "insufficient-sample", played.games, played.needed)
      : !base
        ? emptySet("personal_choice", "mode-unsupported", played.build.games)
        : {
            setId: "personal_choice",
            option: fromArchiveBuild("personal_choice", base, played.build, true),
            empty: null,
          };

  return [hybrid, draftEngine, pureArchive, opDiscovery, personalChoice];
}
