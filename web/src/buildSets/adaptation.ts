// The engine's packages adapted to what the player's archive and the community data learned:
// items, runes, skill order and summoner spells, each only when the evidence beats the engine's
// choice and never against a decision the engine measured for this draft; then re-ranked.
import { SUMMONER_SPELL_IDS, gameModeProfile } from "../data/gameModes";
import {
  communityOptions,
  recommendSlot,
  scopeCommunityToRole,
  secondaryPairFromCode,
  skillMaxLetters,
  skillStartLetters,
  spellPairCode,
  spellPairFromCode,
  timingInsight,
  type CommunityAggregate,
  type LearnedBucket,
  type LearnedBuilds,
  type LearnedOption,
  type LocalCommunityAggregate,
} from "../builds/buildLearning";
import { firstRecallFor, isBootsItem, isMelee, itemNormalForm } from "../builds/dynamicBuilds";
import { BAKED_BOOTS, BAKED_LEGENDARY_ITEMS, BAKED_LETHALITY_ITEMS } from "../staticData/bakedItems";
import { itemIdNumberByName, itemName } from "../staticData/lookups";
import type { SkillOrder } from "./skills";
import {
  isValidSecondaryPair,
  keystoneIdByName,
  keystoneNameById,
  secondaryRowOf,
  shardIdByName,
  shardNameById,
  styleIdByTree,
  treeNameByStyleId,
  treeOfKeystone,
} from "../data/runeIds";
import { packageTags, type ItemPath, type LoadoutPackage } from "./packages";
import type { RunePage } from "./runePages";
import { clamp, roundHalfUp } from "../util/rounding";
import { samePatch } from "../data/gamePatch";

export type StepSource = "context" | "champion" | "community" | "local-community";

export interface StepResult<T> {
  value: T;
  changed: boolean;
  note: string | null;
  games: number;
  confidence: number;
  source: StepSource | null;
  fit: "adapted" | "aligned" | null;
}

export interface AdaptInputs {
  learned: LearnedBuilds | null | undefined;
  champion: string;
  context?: string | null;
  laneOpponent?: string | null;
  community?: CommunityAggregate | null;
  localCommunity?: LocalCommunityAggregate | null;
  role?: string | null;
}

export interface PersonalisedPackage extends LoadoutPackage {
  personalFit: number;
  personalNotes: string[];
  personalNoteSources: Array<StepSource | null>;
}

const LEGENDARY: ReadonlySet<number> = new Set(BAKED_LEGENDARY_ITEMS);
const BOOTS: ReadonlySet<number> = new Set(BAKED_BOOTS);
const LETHALITY: ReadonlySet<number> = new Set(BAKED_LETHALITY_ITEMS);
const OFF_PATH_GAMES = 6;
const OFF_PATH_CONFIDENCE = 0.5;
const SPELL_NAMES: ReadonlyMap<number, string> = new Map(
  Object.entries(SUMMONER_SPELL_IDS).map(([name, id]) => [id, name]),
);

const percent = (rate: number) => `%${roundHalfUp(rate * 100)}`;
const itemLabel = (id: number) => itemName(id) ?? `#${id}`;
const sameItem = (a: string | null | undefined, b: string | null | undefined) =>
  !!a && !!b && itemNormalForm(a) === itemNormalForm(b);

export function sourcePhrases(source: StepSource | null): { scope: string; tail: string } {
  if (source === "community") return { scope: "topluluk maçlarında", tail: "topluluk verisiyle" };
  if (source === "local-community")
    return { scope: "arşivindeki maçlarda", tail: "arşivinde gördüğün oyunculardan" };
  return { scope: "bu makinedeki maçlarda", tail: "bu makinedeki hesaplardan" };
}

function styleSentence(
  option: { personalStyle?: { value: number; games: number; winRate: number } },
  name: (value: number) => string | null,
): string | null {
  const style = option.personalStyle;
  const label = style ? name(style.value) : null;
  return style && label ? `Senin tarzın: ${label} — ${percent(style.winRate)} (${style.games} maç).` : null;
}

const unchanged = <T>(value: T, note: string | null = null): StepResult<T> => ({
  value,
  changed: false,
  note,
  games: 0,
  confidence: 0,
  source: null,
  fit: null,
});

function powerSpikeOf(order: readonly string[]): string {
  return `Order: ${order
    .slice(0, 4)
    .map((name, index) => `${index + 1}. ${name}`)
    .join(" → ")}`;
}

function firstItemStep(path: ItemPath, inputs: AdaptInputs): StepResult<ItemPath> {
  const tank = inputs.context === "tank";
  const option = recommendSlot(inputs.learned, inputs.champion, "firstItem", {
    context: inputs.context,
    laneOpponent: inputs.laneOpponent,
    heuristic: itemIdNumberByName(path.coreItems[0] ?? path.buildOrder[0]),
    minEdge: 0.05,
    minConfidence: 0.35,
    community: inputs.community,
    localCommunity: inputs.localCommunity,
    role: inputs.role,
  });
  if (!option) return unchanged(path);
  const name = itemLabel(option.value);
  const { scope, tail } = sourcePhrases(option.source);
  const lead = `${inputs.champion}'te ${scope} ilk item ${name} → ${percent(option.winRate)} (${option.games} maç)`;
  const evidence = { games: option.games, confidence: option.confidence, source: option.source };
  if (!option.changed)
    return { ...unchanged(path, `${lead} — motor önerisiyle uyumlu.`), ...evidence, fit: "aligned" };
  if (tank && LETHALITY.has(option.value)) {
    return unchanged(
      path,
      `${lead}; ama rakip 2+ tank taşıyor — düz zırh delme bu kompozisyonda ölçeklenmiyor, motor sırası korundu.`,
    );
  }
  const onPath = [...path.buildOrder, ...path.situationalItems].some((entry) => sameItem(entry, name));
  if (!onPath) {
    if (!LEGENDARY.has(option.value))
      return unchanged(path, `${lead}; bu yolda yok (efsanevi item değil), motor sırası korundu.`);
    if (option.games < OFF_PATH_GAMES || option.confidence < OFF_PATH_CONFIDENCE)
      return unchanged(
        path,
        `${lead}; bu yolda yok (plan dışı için ${OFF_PATH_GAMES}+ maç gerekiyor), motor sırası korundu.`,
      );
  }
  const oldFirst = path.buildOrder.find((entry) => !isBootsItem(entry)) ?? null;
  const order = [
    name,
    ...path.buildOrder.filter((entry) => !sameItem(entry, name) && (onPath || !sameItem(entry, oldFirst))),
  ];
  const coreItems = order.filter((entry) => !isBootsItem(entry)).slice(0, 3);
  const leftOrder = oldFirst !== null && !order.some((entry) => sameItem(entry, oldFirst));
  const situationalItems = path.situationalItems.filter((entry) => !sameItem(entry, name));
  if (leftOrder && oldFirst) situationalItems.unshift(oldFirst);
  const ctx = option.source === "context" ? "bu rakip kompozisyonunda " : "";
  const style = styleSentence(option, itemName);
  const how = onPath ? `sıra ${tail} değişti.` : `motor yolunda yoktu, ${tail} eklendi.`;
  const note = `${lead} — ${ctx}${how}${style ? ` ${style}` : ""}`;
  const firstCore = coreItems[0];
  return {
    value: {
      ...path,
      buildOrder: order,
      coreItems,
      situationalItems,
      firstRecallTarget: firstCore
        ? (firstRecallFor(firstCore) ?? path.firstRecallTarget)
        : path.firstRecallTarget,
      powerSpike: coreItems.length >= 2 ? powerSpikeOf(order) : path.powerSpike,
      explanation: `${lead}. ${path.explanation}`,
    },
    changed: true,
    note,
    ...evidence,
    fit: "adapted",
  };
}

type ItemSlot = "secondItem" | "thirdItem";

function optionFor(
  inputs: AdaptInputs,
  slot: Parameters<typeof recommendSlot>[2],
  heuristic: number | null,
  allow?: (value: number) => boolean,
  minEdge = 0.05,
  minConfidence = 0.35,
) {
  return recommendSlot(inputs.learned, inputs.champion, slot, {
    context: inputs.context,
    laneOpponent: inputs.laneOpponent,
    heuristic,
    minEdge,
    minConfidence,
    community: inputs.community,
    localCommunity: inputs.localCommunity,
    role: inputs.role,
    ...(allow ? { allow } : {}),
  });
}

/** The order with its non-boots items replaced, the boots kept at their index. */
function withItems(path: ItemPath, items: readonly string[]): ItemPath {
  const bootsIndex = path.buildOrder.findIndex((entry) => isBootsItem(entry));
  const order = [...items];
  if (bootsIndex >= 0)
    order.splice(Math.min(bootsIndex, order.length), 0, path.buildOrder[bootsIndex] as string);
  const coreItems = order.filter((entry) => !isBootsItem(entry)).slice(0, 3);
  return {
    ...path,
    buildOrder: order,
    coreItems,
    powerSpike: coreItems.length >= 2 ? powerSpikeOf(order) : path.powerSpike,
  };
}

function laterItemStep(path: ItemPath, inputs: AdaptInputs, slot: ItemSlot): StepResult<ItemPath> {
  const position = slot === "secondItem" ? 1 : 2;
  const items = path.buildOrder.filter((entry) => !isBootsItem(entry));
  const current = items[position] ?? null;
  const option = optionFor(inputs, slot, itemIdNumberByName(current));
  if (!option) return unchanged(path);
  const name = itemLabel(option.value);
  const label = `${position + 1}. eşya`;
  const { tail } = sourcePhrases(option.source);
  const lead = `${inputs.champion}'te ${label} ${name} → ${percent(option.winRate)} (${option.games} maç)`;
  const evidence = { games: option.games, confidence: option.confidence, source: option.source };
  if (!option.changed) {
    return option.games >= 4
      ? { ...unchanged(path, `${lead} — motor sırasıyla uyumlu.`), ...evidence, fit: "aligned" }
      : unchanged(path);
  }
  if (!LEGENDARY.has(option.value)) return unchanged(path);
  if (inputs.context === "tank" && LETHALITY.has(option.value)) {
    return unchanged(
      path,
      `${lead}; ama rakip 2+ tank taşıyor — düz zırh delme bu kompozisyonda ölçeklenmiyor, motor sırası korundu.`,
    );
  }
  const at = items.findIndex((entry) => sameItem(entry, name));
  if (at === position) return unchanged(path);
  const situational = path.situationalItems.findIndex((entry) => sameItem(entry, name));
  if (at < 0 && situational < 0)
    return unchanged(path, `${lead}; motorun bu draft için seçtiği yolda yok, sıra korundu.`);
  const adapted = path.draftAdaptedItems ?? [];
  if (current && adapted.some((entry) => sameItem(entry, current))) {
    return unchanged(
      path,
      `${lead}; ama motor ${current} eşyasını bu drafta göre ölçtü — ölçülmüş sıra korundu.`,
    );
  }
  if (at >= 0 && adapted.some((entry) => sameItem(entry, name))) {
    return unchanged(
      path,
      `${lead}; ama motor bu eşyayı zaten bu drafta göre ${at + 1}. sıraya ölçtü — ölçülmüş sıra korundu.`,
    );
  }
  let next: ItemPath;
  if (at >= 0) {
    const moved = items.filter((_, index) => index !== at);
    moved.splice(position, 0, items[at] as string);
    next = withItems(path, moved);
  } else {
    const replaced = [...items];
    const old = replaced[position];
    replaced[position] = path.situationalItems[situational] as string;
    const rest = path.situationalItems.filter((_, index) => index !== situational);
    next = { ...withItems(path, replaced), situationalItems: old ? [old, ...rest] : rest };
  }
  const ctx = option.source === "context" ? "bu rakip kompozisyonunda " : "";
  const style = styleSentence(option, itemName);
  return {
    value: next,
    changed: true,
    note: [`${lead} — ${ctx}${tail} ${label} sırasına çekildi.`, style].filter(Boolean).join(" · "),
    ...evidence,
    fit: "adapted",
  };
}

function bootsStep(path: ItemPath, inputs: AdaptInputs): StepResult<ItemPath> {
  const option = optionFor(inputs, "boots", itemIdNumberByName(path.boots), (value) => BOOTS.has(value));
  if (!option) return unchanged(path);
  const name = itemLabel(option.value);
  const { tail } = sourcePhrases(option.source);
  const lead = `${inputs.champion}'te çizme ${name} → ${percent(option.winRate)} (${option.games} maç)`;
  const evidence = { games: option.games, confidence: option.confidence, source: option.source };
  if (!option.changed) {
    return option.games >= 4
      ? { ...unchanged(path, `${lead} — motor seçimiyle uyumlu.`), ...evidence, fit: "aligned" }
      : unchanged(path);
  }
  if (path.bootsFromDraft) {
    return unchanged(
      path,
      `${lead}; ama motor bu draftta ${path.boots} ölçtü (rakip hasar tipi / CC) — ölçülmüş karar korundu.`,
    );
  }
  const swap = (entry: string) => (sameItem(entry, path.boots) ? name : entry);
  const style = styleSentence(option, itemName);
  return {
    value: {
      ...path,
      boots: name,
      buildOrder: path.buildOrder.map(swap),
      coreItems: path.coreItems.map(swap),
    },
    changed: true,
    note: `${lead} — ${tail} değişti (motor bu draftta çizme ölçmedi).${style ? ` ${style}` : ""}`,
    ...evidence,
    fit: "adapted",
  };
}

function starterFamily(name: string | null | undefined): string | null {
  const lower = (name ?? "").toLowerCase();
  if (lower.startsWith("guardian's") || lower.startsWith("guardian’s")) return "guardian";
  if (lower === "world atlas") return "support";
  if (
    ["doran's", "doran’s", "cull", "dark seal", "tear of the goddess"].some((start) =>
      lower.startsWith(start),
    )
  )
    return "lane";
  return null;
}

function starterStep(path: ItemPath, inputs: AdaptInputs): StepResult<ItemPath> {
  const index = path.startingItems.findIndex((entry) => starterFamily(entry) !== null);
  const current = index >= 0 ? (path.startingItems[index] as string) : null;
  if (!current) return unchanged(path);
  const option = optionFor(inputs, "starter", itemIdNumberByName(current));
  if (!option) return unchanged(path);
  const name = itemLabel(option.value);
  const { tail } = sourcePhrases(option.source);
  const lead = `${inputs.champion}'te başlangıç ${name} → ${percent(option.winRate)} (${option.games} maç)`;
  const evidence = { games: option.games, confidence: option.confidence, source: option.source };
  if (!option.changed) {
    return option.games >= 4
      ? { ...unchanged(path, `${lead} — motor açılışıyla uyumlu.`), ...evidence, fit: "aligned" }
      : unchanged(path);
  }
  if (starterFamily(name) !== starterFamily(current)) {
    return unchanged(path, `${lead}; bu modun başlangıç ailesinde değil, motor açılışı korundu.`);
  }
  const style = styleSentence(option, itemName);
  return {
    value: { ...path, startingItems: [name, ...path.startingItems.filter((_, at) => at !== index)] },
    changed: true,
    note: `${lead} — ${tail} açılış değişti.${style ? ` ${style}` : ""}`,
    ...evidence,
    fit: "adapted",
  };
}

export function adaptItemPath(path: ItemPath, inputs: AdaptInputs): StepResult<ItemPath> {
  const steps: Array<StepResult<ItemPath>> = [];
  let current = path;
  for (const step of [
    (value: ItemPath) => firstItemStep(value, inputs),
    (value: ItemPath) => laterItemStep(value, inputs, "secondItem"),
    (value: ItemPath) => laterItemStep(value, inputs, "thirdItem"),
    (value: ItemPath) => bootsStep(value, inputs),
    (value: ItemPath) => starterStep(value, inputs),
  ]) {
    const result = step(current);
    steps.push(result);
    current = result.value;
  }
  const notes = steps.map((step) => step.note).filter((note): note is string => note !== null);
  const trinket = optionFor(inputs, "trinket", null);
  if (trinket && trinket.games >= 4) {
    notes.push(`Kutucuk: ${itemLabel(trinket.value)} → ${percent(trinket.winRate)} (${trinket.games} maç).`);
  }
  const lead = steps.filter((step) => step.fit !== null).sort((a, b) => b.games - a.games)[0];
  return {
    value: current,
    changed: steps.some((step) => step.changed),
    note: notes.length > 0 ? notes.join(" · ") : null,
    games: lead?.games ?? 0,
    confidence: lead?.confidence ?? 0,
    source: lead?.source ?? null,
    fit: lead?.fit ?? null,
  };
}

function keystoneBarred(name: string | null, champion: string): boolean {
  return name === null || (name === "Grasp of the Undying" && !isMelee(champion));
}

function keystoneStep(page: RunePage, inputs: AdaptInputs): StepResult<RunePage> {
  const current = keystoneIdByName(page.keystone);
  const options = (allow?: (value: number) => boolean) =>
    recommendSlot(inputs.learned, inputs.champion, "keystone", {
      context: inputs.context,
      laneOpponent: inputs.laneOpponent,
      heuristic: current,
      minEdge: 0.05,
      minConfidence: 0.35,
      community: inputs.community,
      localCommunity: inputs.localCommunity,
      role: inputs.role,
      ...(allow ? { allow } : {}),
    });
  const free = options();
  const filtered = options(
    (value) =>
      !keystoneBarred(keystoneNameById(value), inputs.champion) &&
      (!page.keystoneLocked || value === current),
  );
  const option = filtered ?? free;
  if (!option) return unchanged(page);
  const name = keystoneNameById(option.value);
  const { scope, tail } = sourcePhrases(option.source);
  const evidence = { games: option.games, confidence: option.confidence, source: option.source };
  if (
    free &&
    (!filtered || free.value !== filtered.value) &&
    keystoneBarred(keystoneNameById(free.value), inputs.champion)
  ) {
    return unchanged(
      page,
      `${inputs.champion} ${keystoneNameById(free.value) ?? `#${free.value}`} basıyor ama o keystone bu şampiyonda zayıflatılmış; motorun ${page.keystone} sayfası korundu.`,
    );
  }
  const chosen = free && free.changed && page.keystoneLocked ? free : option;
  const chosenName = keystoneNameById(chosen.value) ?? name;
  const lead = `${inputs.champion} ${scope} ${chosenName} ${percent(chosen.winRate)} (${chosen.games} maç)`;
  if (chosen.changed && page.keystoneLocked) {
    const label = chosen.source === "community" ? "topluluk tercihi" : "senin tarzın";
    return {
      ...unchanged(
        { ...page, alternatives: [`${chosenName} — ${label}`, ...page.alternatives].slice(0, 4) },
        `${lead} — ama bu draft ${page.keystone} gerektiriyor; motor keystone'u korundu, ${label} etiket olarak kaldı.`,
      ),
      ...evidence,
    };
  }
  if (!chosen.changed || !chosenName)
    return { ...unchanged(page, `${lead} — motor önerisiyle uyumlu.`), ...evidence, fit: "aligned" };
  const primary = treeOfKeystone(chosenName) ?? page.primaryTree;
  const secondary =
    page.secondaryTree === primary
      ? primary === "Inspiration"
        ? "Sorcery"
        : "Inspiration"
      : page.secondaryTree;
  const ctx = chosen.source === "context" ? "bu rakip kompozisyonuna karşı " : "";
  const note = `${lead} — ${ctx}keystone ${tail}.`;
  return {
    value: {
      ...page,
      keystone: chosenName,
      primaryTree: primary,
      secondaryTree: secondary,
      alternatives: [`${page.keystone} — motor önerisi`, ...page.alternatives],
      dataSource: "curated",
    },
    changed: true,
    note,
    ...evidence,
    fit: "adapted",
  };
}

const SHARD_LABELS = ["saldırı shard", "flex shard", "savunma shard"] as const;
const SHARD_SLOTS = ["shardOffense", "shardFlex", "shardDefense"] as const;
const MINOR_SLOTS = ["primaryMinor1", "primaryMinor2", "primaryMinor3"] as const;
const DEFAULT_SHARDS = ["Attack Speed", "Adaptive Force", "Health"] as const;

type RuneStep = (page: RunePage) => StepResult<RunePage>;

function runeSteps(inputs: AdaptInputs): RuneStep[] {
  const secondaryTree: RuneStep = (page) => {
    const primaryStyle = styleIdByTree(page.primaryTree);
    const option = optionFor(
      inputs,
      "secondaryTree",
      styleIdByTree(page.secondaryTree),
      undefined,
      0.045,
      0.32,
    );
    const tree = option ? treeNameByStyleId(option.value) : null;
    if (!option || !tree) return unchanged(page);
    const evidence = { games: option.games, confidence: option.confidence, source: option.source };
    const lead = `ikincil ${tree} ${percent(option.winRate)} (${option.games} maç)`;
    if (!option.changed)
      return { ...unchanged(page, `${lead} — ikincil ağaç uyumlu.`), ...evidence, fit: "aligned" };
    if (option.value === primaryStyle) return unchanged(page);
    const { importSecondaryPerkIds: _cleared, ...rest } = page;
    void _cleared;
    return {
      value: { ...rest, secondaryTree: tree },
      changed: true,
      note: `${lead} — ikincil ağaç soft-nudge.`,
      ...evidence,
      fit: "adapted",
    };
  };
  const secondaryPair: RuneStep = (page) => {
    const option = optionFor(inputs, "secondaryPair", null);
    const pair = option ? secondaryPairFromCode(option.value) : null;
    if (!option || !pair || option.confidence < 0.35 || option.games < 4) return unchanged(page);
    if (!isValidSecondaryPair(page.secondaryTree, pair)) return unchanged(page);
    return {
      value: { ...page, importSecondaryPerkIds: [...pair] },
      changed: true,
      note: `ikincil rün çifti ${percent(option.winRate)} (${option.games} maç) — import'a işlendi.`,
      games: option.games,
      confidence: option.confidence,
      source: option.source,
      fit: null,
    };
  };
  const shard =
    (row: 0 | 1 | 2): RuneStep =>
    (page) => {
      const shards = page.shards ?? [...DEFAULT_SHARDS];
      const current = shardIdByName(shards[row] ?? DEFAULT_SHARDS[row], row);
      const option = optionFor(inputs, SHARD_SLOTS[row], current, undefined, 0.05, 0.38);
      if (!option) return unchanged(page);
      const label = SHARD_LABELS[row];
      const name = shardNameById(option.value);
      if (!option.changed)
        return option.games >= 4
          ? unchanged(page, `${label} motorla uyumlu (${option.games} maç).`)
          : unchanged(page);
      if (!name) return unchanged(page);
      const next = [...shards] as [string, string, string];
      next[row] = name;
      const ids = (
        page.importShardIds ?? next.map((shardName, index) => shardIdByName(shardName, index) ?? 0)
      ).slice();
      ids[row] = option.value;
      return {
        value: { ...page, shards: next, importShardIds: ids.every((id) => id > 0) ? ids : undefined },
        changed: true,
        note: `${label}: ${name} ${percent(option.winRate)} (${option.games} maç).`,
        games: option.games,
        confidence: option.confidence,
        source: option.source,
        fit: null,
      };
    };
  const minor =
    (row: 0 | 1 | 2): RuneStep =>
    (page) => {
      const current = page.importPrimaryPerkIds?.[row] || null;
      const option = optionFor(inputs, MINOR_SLOTS[row], current);
      if (!option || option.confidence < 0.35 || option.games < 4) return unchanged(page);
      // A page without import minors has no engine choice to beat: the learned minor fills the row.
      if (secondaryRowOf(page.primaryTree, option.value) !== row || option.value === current)
        return unchanged(page);
      const ids = [...(page.importPrimaryPerkIds ?? [0, 0, 0])];
      ids[row] = option.value;
      return {
        value: { ...page, importPrimaryPerkIds: ids },
        changed: true,
        note: `ana rün satır ${row + 1} ${percent(option.winRate)} (${option.games} maç) — import'a işlendi.`,
        games: option.games,
        confidence: option.confidence,
        source: option.source,
        fit: null,
      };
    };
  return [
    (page) => keystoneStep(page, inputs),
    secondaryTree,
    secondaryPair,
    shard(0),
    shard(1),
    shard(2),
    minor(0),
    minor(1),
    minor(2),
  ];
}

export function adaptKeystone(page: RunePage, inputs: AdaptInputs): StepResult<RunePage> {
  const steps: Array<StepResult<RunePage>> = [];
  let current = page;
  for (const step of runeSteps(inputs)) {
    const result = step(current);
    steps.push(result);
    current = result.value;
  }
  const first = steps.find((step) => step.note !== null)?.note ?? null;
  const changed = steps.some((step) => step.changed);
  const lead = steps.filter((step) => step.fit !== null).sort((a, b) => b.games - a.games)[0];
  return {
    value:
      changed && first
        ? { ...current, matchupReason: `${first} ${page.matchupReason}`, dataSource: "curated" }
        : current,
    changed,
    note: first,
    games: lead?.games ?? 0,
    confidence: lead?.confidence ?? 0,
    source: lead?.source ?? null,
    fit: lead?.fit ?? null,
  };
}

const flashFirst = (names: [string, string]): [string, string] =>
  names[1] === "Flash" ? [names[1], names[0]] : names;

export function adaptSummonerSpells(
  spells: [string, string],
  inputs: AdaptInputs & { mode?: string | null },
): StepResult<[string, string]> {
  const option = recommendSlot(inputs.learned, inputs.champion, "spellPair", {
    context: inputs.context,
    laneOpponent: inputs.laneOpponent,
    heuristic: spellPairCode(SUMMONER_SPELL_IDS[spells[0] as never], SUMMONER_SPELL_IDS[spells[1] as never]),
    minEdge: 0.05,
    minConfidence: 0.35,
    community: inputs.community,
    localCommunity: inputs.localCommunity,
    role: inputs.role,
  });
  if (!option?.changed) return unchanged(spells);
  const pair = spellPairFromCode(option.value);
  const names = pair?.map((id) => SPELL_NAMES.get(id) ?? null);
  if (!names || names.some((name) => name === null || name === "Snowball")) return unchanged(spells);
  const jungle = inputs.role === "Jungle";
  if (jungle !== names.includes("Smite")) return unchanged(spells);
  const ordered = flashFirst(names as [string, string]);
  const { scope, tail } = sourcePhrases(option.source);
  const style = option.personalStyle ? spellPairFromCode(option.personalStyle.value) : null;
  const styleNames = style
    ? flashFirst(style.map((id) => SPELL_NAMES.get(id) ?? "") as [string, string])
    : null;
  const styleText =
    option.personalStyle && styleNames?.every(Boolean)
      ? ` Senin tarzın: ${styleNames.join(" + ")} — ${percent(option.personalStyle.winRate)} (${option.personalStyle.games} maç).`
      : "";
  return {
    value: ordered,
    changed: true,
    note: `${inputs.champion}: ${scope} ${ordered[0]} + ${ordered[1]} — ${percent(option.winRate)} (${option.games} maç, ${tail}).${styleText}`,
    games: option.games,
    confidence: option.confidence,
    source: option.source,
    fit: "adapted",
  };
}

const SKILL_DIGITS: Readonly<Record<string, string>> = { Q: "1", W: "2", E: "3", R: "4" };
const codeOf = (letters: readonly string[]) =>
  Number(letters.map((letter) => SKILL_DIGITS[letter] ?? "0").join(""));

interface SkillPick {
  letters: string;
  part: string;
  games: number;
  winRate: number;
  confidence: number;
  source: StepSource | null;
}

function laneOpponentPick(options: readonly LearnedOption[], current: number): LearnedOption | null {
  const usable = options.filter((option) => option.games >= 5 && option.confidence >= 0.45);
  const best = [...usable].sort((a, b) => b.winRate - a.winRate || b.games - a.games)[0];
  const currentRate = options.find((option) => option.value === current)?.winRate ?? 0.5;
  return best && best.value !== current && best.winRate - currentRate >= 0.04 - 1e-9 ? best : null;
}

function sharePick(options: readonly LearnedOption[]): { option: LearnedOption; share: number } | null {
  const weight = options.reduce((sum, option) => sum + option.weight, 0);
  const games = options.reduce((sum, option) => sum + option.games, 0);
  const best = [...options].sort((a, b) => b.weight - a.weight)[0];
  if (!best || !(weight > 0) || games < 4 || best.games < 3 || best.weight / weight < 0.6) return null;
  return { option: best, share: best.weight / weight };
}

const COMMUNITY_SKILL_GAMES = 8;
const COMMUNITY_SKILL_RATE = 0.45;

function entryByName<T>(table: Record<string, T> | null | undefined, name: string): T | null {
  if (!table) return null;
  if (Object.hasOwn(table, name)) return table[name] ?? null;
  const lower = name.toLowerCase();
  const key = Object.keys(table).find((entry) => entry.toLowerCase() === lower);
  return key ? (table[key] ?? null) : null;
}

/** The most played community skill max with enough games and a fair win ratio. */
function communitySkillMax(inputs: AdaptInputs): SkillPick | null {
  const pick = (
    list: ReadonlyArray<{ value: number; games: number; winRate: number }>,
    source: StepSource,
  ): SkillPick | null => {
    const total = list.reduce((sum, option) => sum + option.games, 0);
    const best = [...list]
      .filter((option) => option.games >= COMMUNITY_SKILL_GAMES && option.winRate >= COMMUNITY_SKILL_RATE)
      .sort((a, b) => b.games - a.games)[0];
    const letters = best ? skillMaxLetters(best.value) : null;
    if (!best || !letters || !(total > 0)) return null;
    return {
      letters,
      part: `${arrows(letters)} max ${best.games} maçta baskın (%${roundHalfUp((best.games / total) * 100)})`,
      games: best.games,
      winRate: best.winRate,
      confidence: best.games / (best.games + 6),
      source,
    };
  };
  const community = communityOptions(inputs.community, inputs.champion, "skillMax", inputs.role ?? null)
    .filter((option) => Number.isFinite(option.games) && option.games > 0 && Number.isFinite(option.wins))
    .map((option) => ({ value: option.value, games: option.games, winRate: option.wins / option.games }));
  const fromCommunity = pick(community, "community");
  if (fromCommunity) return fromCommunity;
  const local = entryByName(inputs.localCommunity?.byChampion, inputs.champion);
  const bucket = (inputs.role ? local?.byRole?.[inputs.role] : undefined) ?? local;
  const rows = (bucket?.skillMax ?? [])
    .filter((option) => Number.isFinite(option.rows) && Number.isFinite(option.winRate))
    .map((option) => ({ value: option.value, games: option.rows, winRate: option.winRate }));
  return pick(rows, "local-community");
}

function skillPick(
  inputs: AdaptInputs,
  field: "skillMax" | "skillStarts",
  current: number,
  decode: (code: unknown) => string | null,
  label: (letters: string) => string,
): SkillPick | null {
  const entry = inputs.learned?.byChampion?.[inputs.champion];
  const fromCommunity = () => (field === "skillMax" ? communitySkillMax(inputs) : null);
  if (!entry) return fromCommunity();
  const opponent = inputs.laneOpponent ? entry.byLaneOpponent?.[inputs.laneOpponent] : undefined;
  const fromLane = opponent ? laneOpponentPick(opponent[field] ?? [], current) : null;
  const laneLetters = fromLane ? decode(fromLane.value) : null;
  if (fromLane && laneLetters) {
    return {
      letters: laneLetters,
      part: `${inputs.laneOpponent} eşleşmesinde ${label(laneLetters)} ${percent(fromLane.winRate)} WR (${fromLane.games} maç)`,
      games: fromLane.games,
      winRate: fromLane.winRate,
      confidence: fromLane.confidence,
      source: null,
    };
  }
  const table: LearnedBucket | undefined = (inputs.context && entry.byContext?.[inputs.context]) || entry;
  const shared = sharePick(table[field] ?? []);
  const letters = shared ? decode(shared.option.value) : null;
  if (!shared || !letters) return fromCommunity();
  return {
    letters,
    part: `${label(letters)} ${shared.option.games} maçta baskın (%${roundHalfUp(shared.share * 100)})`,
    games: shared.option.games,
    winRate: shared.option.winRate,
    confidence: shared.option.confidence,
    source: null,
  };
}

const arrows = (letters: string) => letters.split("").join("›");

/** Skill max and first six levels from the lane-opponent table, else the context or champion table. */
export function adaptSkillOrder(order: SkillOrder, inputs: AdaptInputs): StepResult<SkillOrder> {
  const max = skillPick(
    inputs,
    "skillMax",
    codeOf(order.priority),
    skillMaxLetters,
    (letters) => `${arrows(letters)} max`,
  );
  const start = skillPick(
    inputs,
    "skillStarts",
    codeOf(order.firstSix),
    skillStartLetters,
    (letters) => `1-6 ${arrows(letters)}`,
  );
  const newMax = max && max.letters !== order.priority.join("") ? max : null;
  const newStart = start && start.letters !== order.firstSix.join("") ? start : null;
  if (!newMax && !newStart) return unchanged(order);
  const outside = [newMax, newStart].find((pick) => pick?.source != null)?.source ?? null;
  const { scope, tail } = sourcePhrases(outside);
  const heading = `${inputs.champion}: ${scope.charAt(0).toLocaleUpperCase("tr")}${scope.slice(1)} ${[
    newMax,
    newStart,
  ]
    .filter((pick): pick is SkillPick => pick !== null)
    .map((pick) => pick.part)
    .join(" · ")}`;
  const lead = [newMax, newStart]
    .filter((pick): pick is SkillPick => pick !== null)
    .sort((a, b) => b.games - a.games)[0];
  return {
    value: {
      ...order,
      priority: newMax ? (newMax.letters.split("") as SkillOrder["priority"]) : order.priority,
      firstSix: newStart ? (newStart.letters.split("") as SkillOrder["firstSix"]) : order.firstSix,
      note: `${heading}. ${order.note}`,
    },
    changed: true,
    note: `${heading} — ${tail} güncellendi.`,
    games: lead?.games ?? 0,
    confidence: lead?.confidence ?? 0,
    source: outside ?? "champion",
    fit: null,
  };
}

function gamesWeight(games: number): number {
  if (!(games > 0)) return 0;
  if (games < 4) return 0.5;
  if (games < 10) return 1;
  if (games < 20) return 2;
  return 2.5;
}

const fitPoints = (step: StepResult<unknown>, adapted: number, aligned: number) =>
  (step.fit === "adapted" ? adapted : step.fit === "aligned" ? aligned : 0) * gamesWeight(step.games);

export interface PersonaliseOptions {
  role?: string | null;
  isAram?: boolean;
  mode?: string | null;
  patch?: string | null;
}

/** Community tables count only for the package's own mode and the draft's patch. */
function sameScope(
  table: { mode?: string | null; patch?: string | null } | null | undefined,
  mode: string,
  patch: string | null | undefined,
): boolean {
  if (!table) return false;
  if (table.mode && table.mode !== mode) return false;
  return !patch || !table.patch || samePatch(table.patch, patch);
}

export function personaliseLoadouts(
  packages: readonly LoadoutPackage[] | null | undefined,
  learned: LearnedBuilds | null | undefined,
  champion: string,
  context: string | null,
  laneOpponent: string | null,
  community: CommunityAggregate | null,
  localCommunity: LocalCommunityAggregate | null,
  options: PersonaliseOptions = {},
): PersonalisedPackage[] {
  const list = Array.isArray(packages) ? packages : [];
  const gated = options.role && options.mode && options.patch;
  const matches =
    !learned ||
    !gated ||
    (learned.role === options.role && learned.gameMode === options.mode && learned.patch === options.patch);
  const table = matches ? learned : null;
  const scopedCommunity = options.role
    ? (scopeCommunityToRole(community, champion, options.role) ?? null)
    : community;
  const adapted = list.map((entry) => {
    const inputs: AdaptInputs = {
      learned: table,
      champion,
      context,
      laneOpponent: entry.mode === "sr" ? laneOpponent : null,
      community: sameScope(scopedCommunity, entry.mode, options.patch) ? scopedCommunity : null,
      localCommunity: sameScope(localCommunity, entry.mode, options.patch) ? localCommunity : null,
      role: options.role ?? null,
    };
    const build = adaptItemPath(entry.build, inputs);
    const rune = adaptKeystone(entry.rune, inputs);
    const spells =
      options.isAram || !gameModeProfile(entry.mode)
        ? unchanged(entry.summoners)
        : adaptSummonerSpells(entry.summoners, { ...inputs, mode: entry.mode });
    const skills = adaptSkillOrder(entry.skillOrder, inputs);
    const steps = [build, rune, skills, spells];
    const fit = roundHalfUp(fitPoints(build, 3, 6) + fitPoints(rune, 2, 4) + fitPoints(spells, 2, 0));
    const retag = build.changed || rune.changed || spells.changed;
    return {
      ...entry,
      build: build.value,
      rune: rune.value,
      summoners: spells.value,
      skillOrder: skills.value,
      tags: retag ? packageTags(rune.value, spells.value, build.value) : entry.tags,
      personalFit: fit,
      personalNotes: steps.map((step) => step.note).filter((note): note is string => note !== null),
      personalNoteSources: steps.filter((step) => step.note !== null).map((step) => step.source),
    };
  });
  const lowest = adapted.length > 1 ? Math.min(...adapted.map((entry) => entry.personalFit)) : 0;
  return adapted
    .map((entry) => ({ ...entry, personalFit: entry.personalFit - lowest }))
    .map((entry) => ({ ...entry, score: clamp(entry.score + entry.personalFit, 0, 100) }))
    .sort((a, b) => b.score - a.score || a.rank - b.rank)
    .map((entry, rank) => ({ ...entry, rank }));
}

/** A note when the player's build is right but finished late: fast finishes win clearly more. */
export function itemTempoNote(learned: LearnedBuilds | null | undefined, champion: string): string | null {
  const insight = timingInsight(learned, champion, 0.08);
  if (!insight || insight.fastWinRate === null || insight.slowWinRate === null) return null;
  return (
    `${itemLabel(insight.itemId)}'i ${insight.medianMinute}. dakikadan ÖNCE bitirdiğin maçlarda ${percent(insight.fastWinRate)}, ` +
    `sonra bitirdiklerinde ${percent(insight.slowWinRate)} (${insight.samples} maç). Build'in doğru — tempo eksik.`
  );
}
