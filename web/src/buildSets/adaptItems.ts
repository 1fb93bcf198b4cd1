// The item path adapted step by step: first item, second and third, boots, starter, then trinket.
import { recommendSlot, timingInsight, type LearnedBuilds } from "../builds/buildLearning";
import { firstRecallFor, isBootsItem, itemNormalForm } from "../builds/dynamicBuilds";
import { BAKED_BOOTS, BAKED_LEGENDARY_ITEMS, BAKED_LETHALITY_ITEMS } from "../staticData/bakedItems";
import { itemIdNumberByName, itemName } from "../staticData/lookups";
import { type ItemPath } from "./packages";
import {
  type AdaptInputs,
  type StepResult,
  unchanged,
  sourcePhrases,
  percent,
  styleSentence,
  optionFor,
} from "./adaptStep";

const LEGENDARY: ReadonlySet<number> = new Set(BAKED_LEGENDARY_ITEMS);
const BOOTS: ReadonlySet<number> = new Set(BAKED_BOOTS);
const LETHALITY: ReadonlySet<number> = new Set(BAKED_LETHALITY_ITEMS);
const OFF_PATH_GAMES = 6;
const OFF_PATH_CONFIDENCE = 0.5;

const itemLabel = (id: number) => itemName(id) ?? `#${id}`;
const sameItem = (a: string | null | undefined, b: string | null | undefined) =>
  !!a && !!b && itemNormalForm(a) === itemNormalForm(b);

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

/** A note when the player's build is right but finished late: fast finishes win clearly more. */
export function itemTempoNote(learned: LearnedBuilds | null | undefined, champion: string): string | null {
  const insight = timingInsight(learned, champion, 0.08);
  if (!insight || insight.fastWinRate === null || insight.slowWinRate === null) return null;
  return (
    `${itemLabel(insight.itemId)}'i ${insight.medianMinute}. dakikadan ÖNCE bitirdiğin maçlarda ${percent(insight.fastWinRate)}, ` +
    `sonra bitirdiklerinde ${percent(insight.slowWinRate)} (${insight.samples} maç). Build'in doğru — tempo eksik.`
  );
}
