// The item set written to the League client for a recommended build, and the fingerprint that
// names exactly what a push wrote.
import type { ItemSetBlock, ItemSetPayload, RunePagePayload } from "../api/imports";
import { buildRunePagePayload } from "../data/runeIds";
import { championInfo } from "../data/champions/catalogue";
import { SUMMONER_SPELL_IDS } from "../data/gameModes";
import { orderSpellsForFlashKey } from "../prefs/userPrefs";
import { itemIdNumberByName } from "../staticData/lookups";
import { fnv1a32Units, hex32 } from "../util/fnv1a32";

export interface RecommendedBuild {
  name?: string;
  startingItems?: readonly string[];
  firstRecallTarget?: string;
  buildOrder?: readonly string[];
  coreItems?: readonly string[];
  boots?: string;
  situationalItems?: readonly string[];
}

export interface SkillOrderInput {
  priority?: readonly string[];
  firstSix?: readonly string[];
}

export interface OpDiscovery {
  itemId?: number;
  firstItemId?: number;
  secondItemId?: number;
  order?: readonly number[];
  games?: number;
}

export interface RuneChoice {
  keystone?: string;
  secondaryTree?: string;
  shards?: readonly string[];
  importPrimaryPerkIds?: readonly number[];
  importSecondaryPerkIds?: readonly number[];
  importShardIds?: readonly number[];
}

export interface BuildSections {
  starting: string[];
  core: string[];
  situational: string[];
  fullBuild: string[];
}

const normalForm = (name: string) =>
  name
    .trim()
    .toLowerCase()
    .replace(/[\u2018\u2019]/g, "'");

function cleanNames(names: readonly unknown[] | null | undefined): string[] {
  const seen = new Set<string>();
  const out: string[] = [];
  for (const raw of names ?? []) {
    if (typeof raw !== "string") continue;
    const name = raw.trim();
    const form = normalForm(name);
    if (name === "" || seen.has(form)) continue;
    seen.add(form);
    out.push(name);
  }
  return out;
}

export function splitBuildSections(
  build: RecommendedBuild,
  extraSituational: readonly string[] = [],
): BuildSections {
  const order = cleanNames(build.buildOrder);
  const core = cleanNames(build.coreItems);
  const boots = typeof build.boots === "string" ? build.boots.trim() : "";
  const fullBuild = order.length > 0 ? order : cleanNames([core[0], boots, ...core.slice(1)]);
  const coreForms = new Set([...core, boots].filter((name) => name !== "").map(normalForm));
  const coreOfFull = fullBuild.filter((name) => coreForms.has(normalForm(name)));
  const fullForms = new Set(fullBuild.map(normalForm));
  return {
    starting: cleanNames(build.startingItems),
    core: coreOfFull.length > 0 ? coreOfFull : fullBuild.slice(0, 3),
    situational: cleanNames([...extraSituational, ...(build.situationalItems ?? [])]).filter(
      (name) => !fullForms.has(normalForm(name)),
    ),
    fullBuild,
  };
}

function idsOf(names: readonly string[], missing?: string[]): number[] {
  const ids: number[] = [];
  for (const entry of names) {
    let mapped = false;
    for (const part of entry.split(/ or /i)) {
      const id = itemIdNumberByName(part.trim());
      if (id === null) continue;
      mapped = true;
      if (!ids.includes(id)) ids.push(id);
    }
    if (!mapped && missing && !missing.includes(entry)) missing.push(entry);
  }
  return ids;
}

function skillTitle(skills: SkillOrderInput | null | undefined): string | null {
  const priority = (skills?.priority ?? []).filter((key) => typeof key === "string" && key !== "");
  if (priority.length === 0) return null;
  const firstSix = (skills?.firstSix ?? []).filter((key) => typeof key === "string" && key !== "");
  const head = `Skills · ${priority.join(" > ")}`;
  return firstSix.length > 0 ? `${head} · 1-6: ${firstSix.slice(0, 6).join("")}` : head;
}

export function itemSetPayload(
  champion: string,
  championKey: number,
  build: RecommendedBuild,
  skills?: SkillOrderInput | null,
  priorities?: ReadonlyArray<{ item?: string }> | null,
  discovery?: OpDiscovery | null,
  pathName?: string | null,
): { payload: ItemSetPayload; missing: string[] } | null {
  const sections = splitBuildSections(
    build,
    (priorities ?? []).map((entry) => entry?.item).filter((name): name is string => typeof name === "string"),
  );
  const missing: string[] = [];
  const blocks: ItemSetBlock[] = [];
  const add = (title: string, items: number[]) => {
    if (items.length > 0) blocks.push({ title, items });
  };
  add("▶ Starting", idsOf(sections.starting));
  const recall = typeof build.firstRecallTarget === "string" ? build.firstRecallTarget : "";
  add("▶ First Recall", idsOf(cleanNames(recall.split(/ or |\+|,/i))));
  const coreIds = idsOf(sections.core, missing);
  if (discovery && typeof discovery.itemId === "number" && !coreIds.includes(discovery.itemId)) {
    const order = discovery.order?.length
      ? discovery.order
      : [discovery.firstItemId, discovery.secondItemId, discovery.itemId];
    const items = [...new Set(order.filter((id): id is number => typeof id === "number" && id > 0))];
    add(`🔥 OP Keşif · ${discovery.games ?? 0} maç`, items);
  }
  add("★ Core Build", coreIds);
  add("◇ Situational", idsOf(sections.situational.slice(0, 6)));
  add("✔ Full Build · Late Game", idsOf(sections.fullBuild, missing));
  const title = skillTitle(skills);
  if (title) blocks.push({ title, items: [] });
  if (blocks.length === 0) return null;
  const display = championInfo(champion).name;
  return {
    payload: {
      title: `Lumenvault · ${display} · ${pathName || build.name || ""}`,
      associatedChampions: [championKey],
      blocks,
      missingItems: missing,
    },
    missing,
  };
}

export function runeSignature(page: RunePagePayload | null | undefined): string {
  if (!page) return "r:-";
  return `r:${page.primaryStyleId ?? 0}:${page.subStyleId ?? 0}:${(page.selectedPerkIds ?? []).join(".")}`;
}

export function championKeyNumber(champion: string): number | null {
  const key = Number(championInfo(champion).key);
  return Number.isSafeInteger(key) && key > 0 ? key : null;
}

export function runePageFor(champion: string, rune: RuneChoice | null | undefined): RunePagePayload | null {
  if (!rune) return null;
  const info = championInfo(champion);
  return buildRunePagePayload(
    `Lumenvault · ${info.name}`,
    rune.keystone,
    rune.secondaryTree,
    info.damageType === "AP",
    rune.shards,
    {
      primaryPerkIds: rune.importPrimaryPerkIds ?? null,
      secondaryPerkIds: rune.importSecondaryPerkIds ?? null,
      shardIds: rune.importShardIds ?? null,
    },
  );
}

export interface LoadoutLike {
  champion: string;
  build?: RecommendedBuild | null;
  rune?: RuneChoice | null;
  skillOrder?: SkillOrderInput | null;
  itemPriorities?: ReadonlyArray<{ item?: string }> | null;
  opDiscovery?: OpDiscovery | null;
  summoners?: readonly [string, string] | null;
  flashKey?: string | null;
}

/** FNV-1a over UTF-16 code units, as 8 hexadecimal digits. */
export const fnv1a = (text: string): string => hex32(fnv1a32Units(text));

export function loadoutFingerprint(request: LoadoutLike): string | null {
  const key = championKeyNumber(request.champion);
  const page = runePageFor(request.champion, request.rune);
  const set =
    key !== null && request.build
      ? itemSetPayload(
          request.champion,
          key,
          request.build,
          request.skillOrder,
          request.itemPriorities,
          request.opDiscovery,
        )
      : null;
  if (key === null || !page || !set) return null;
  const spells = request.summoners
    ? orderSpellsForFlashKey(
        [request.summoners[0], request.summoners[1]],
        request.flashKey === "D" ? "D" : "F",
      )
    : [];
  const spellIds = spells.map((name) => (SUMMONER_SPELL_IDS as Record<string, number>)[name] ?? 0);
  const items = (set.payload.blocks ?? []).flatMap((block) =>
    block.items.filter((id) => Number.isInteger(id) && id > 0),
  );
  const text = [
    `c:${key}`,
    runeSignature(page),
    `i:${items.join(".")}`,
    `s:${spellIds.join(".")}`,
    `k:${(request.skillOrder?.priority ?? []).join("")}`,
  ].join("|");
  return fnv1a(text);
}
