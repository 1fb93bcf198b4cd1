// The rune page adapted: the keystone first, then the page's other rows, shards and secondary tree.
import { recommendSlot, secondaryPairFromCode } from "../builds/buildLearning";
import { isMelee } from "../builds/dynamicBuilds";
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
import type { RunePage } from "./runePages";
import { type AdaptInputs, type StepResult, unchanged, sourcePhrases, percent, optionFor } from "./adaptStep";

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
