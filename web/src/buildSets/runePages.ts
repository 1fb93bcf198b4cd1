// The rune page of a champion for a draft, and its variant for each item path.
import { championInfo, type Role } from "../data/champions/catalogue";
import {
  AP_ARCHETYPES,
  UTILITY_SUPPORT_ARCHETYPES,
  archetypeFor,
  isMelee,
  type Archetype,
  type PathName,
} from "../builds/dynamicBuilds";
import { laneEnemies, laneThreatProfile, scanEnemyDraft, type DraftRecord } from "./enemyScan";
import { treeOfKeystone, type RuneTree } from "../data/runeIds";
import { ADC_RUNES, ARCHETYPE_RUNES, SENNA_RUNES, TOP_MELEE_TANK_RUNES, type RuneRow } from "./runeTables";
import { clamp } from "../util/rounding";

export interface RunePage {
  primaryTree: RuneTree;
  keystone: string;
  secondaryTree: RuneTree;
  shards: [string, string, string];
  alternatives: string[];
  matchupReason: string;
  confidence: number;
  dataSource: "demo" | "curated";
  keystoneLocked: boolean;
  importPrimaryPerkIds?: number[];
  importSecondaryPerkIds?: number[];
  importShardIds?: number[];
}

const MAX_ALTERNATIVES = 3;
const ADAPTIVE_BONUS_SET: ReadonlySet<Archetype> = new Set(["crit_as", "crit_utility", "onhit", "hybrid"]);

export const modeOfDraft = (draft: DraftRecord | null | undefined): string =>
  draft?.modeKey ?? (draft?.isAram ? "aram" : "sr");

export const roleOfDraft = (draft: DraftRecord | null | undefined): Role => draft?.playerRole ?? "ADC";

const heldConfidence = (value: number) => clamp(value, 20, 96);

function pageOf(row: RuneRow): RunePage {
  return {
    primaryTree: row.primaryTree,
    keystone: row.keystone,
    secondaryTree: row.secondaryTree,
    shards: [...row.shards],
    alternatives: [...row.alternatives],
    matchupReason: row.reason,
    confidence: row.confidence,
    dataSource: "demo",
    keystoneLocked: false,
  };
}

function baseRow(champion: string, role: Role): RuneRow {
  if (role === "ADC") {
    const row = Object.hasOwn(ADC_RUNES, champion) ? ADC_RUNES[champion] : undefined;
    if (row) return row;
    if (championInfo(champion).damageType === "AP") {
      return {
        primaryTree: "Sorcery",
        keystone: "Arcane Comet",
        secondaryTree: "Inspiration",
        shards: ["Adaptive Force", "Adaptive Force", "Health"],
        confidence: 60,
        alternatives: ["First Strike for gold", "Phase Rush vs divers"],
        reason: "Ability damage from range keeps Comet on cooldown.",
      };
    }
    return ADC_RUNES.jinx as RuneRow;
  }
  const archetype = archetypeFor(champion, role);
  if (archetype === "tank_engage" && role === "Top" && isMelee(champion)) return TOP_MELEE_TANK_RUNES;
  if (archetype === "marksman_support" && champion === "senna") return SENNA_RUNES;
  return ARCHETYPE_RUNES[archetype];
}

/** Tags of the certain enemy laners the player meets. */
function laneTags(draft: DraftRecord): Set<string> {
  return new Set(laneEnemies(draft).flatMap((champion) => championInfo(champion).tags));
}

export function runePageFor(champion: string, draft?: DraftRecord | null): RunePage {
  const role = roleOfDraft(draft);
  const page = pageOf(baseRow(champion, role));
  if (!draft) return page;
  const mode = modeOfDraft(draft);
  if (mode === "brawl") {
    return {
      ...page,
      alternatives: [],
      matchupReason:
        "Brawl rün sayfası yalnız şampiyon arketipinden gelir; sentetik rol slotları koridor kanıtı veya kazanma oranı sayılmaz.",
      keystoneLocked: false,
      dataSource: "curated",
    };
  }
  if (mode === "arena" || mode === "classic") {
    return {
      ...page,
      alternatives: [],
      matchupReason: "Mod-yerel rün motoru hazır değil; bu sayfa import veya performans önerisi değildir.",
      confidence: 0,
      keystoneLocked: false,
      dataSource: "curated",
    };
  }
  const scan = scanEnemyDraft(draft);
  const archetype = archetypeFor(champion, role);
  const ap = AP_ARCHETYPES.has(archetype);
  const tags = laneTags(draft);
  const reasons: string[] = [];
  let locked = false;
  const alternative = (text: string) => page.alternatives.unshift(text);
  const swap = (keystone: string, primary: RuneTree, secondary: RuneTree | null, bonus: number) => {
    page.keystone = keystone;
    page.primaryTree = primary;
    if (secondary) page.secondaryTree = secondary;
    page.confidence += bonus;
    locked = true;
  };
  if (archetype === "assassin_ad" && scan.tankCount >= 3) {
    if (page.keystone !== "Conqueror") alternative(`${page.keystone} - burst against squishy targets`);
    swap("Conqueror", "Precision", "Resolve", 5);
    reasons.push(`${scan.tankCount} tanks: Conqueror for extended fights and frontline damage`);
  }
  if (!ap && tags.has("poke") && (page.keystone === "Lethal Tempo" || page.keystone === "Press the Attack")) {
    alternative(`${page.keystone} — düşman poke azalırsa`);
    swap("Fleet Footwork", "Precision", null, 3);
    reasons.push("poke lane: Fleet Footwork sustain keystone'a geçildi");
  } else if (
    !ap &&
    scan.tankCount >= 2 &&
    page.keystone === "Fleet Footwork" &&
    ADAPTIVE_BONUS_SET.has(archetype)
  ) {
    alternative("Fleet Footwork — koridor zorlaşırsa");
    swap("Lethal Tempo", "Precision", null, 3);
    reasons.push(`${scan.tankCount} tank: uzun savaş DPS keystone'u (Lethal Tempo)`);
  }
  const heavy = scan.burstCount >= 2 || scan.diveCount >= 2;
  if ((archetype === "enchanter" || archetype === "catcher") && heavy) {
    if (page.keystone !== "Guardian") alternative(`${page.keystone} — güvenli/poke varyantı`);
    swap("Guardian", "Resolve", "Inspiration", 4);
    reasons.push("ağır dive: Guardian anti-burst sayfasına geçildi");
  }
  if (heavy) {
    page.shards = [page.shards[0], page.shards[1], "Health"];
    reasons.push(`${Math.max(scan.burstCount, scan.diveCount)} burst/dive tehdidi: Health shard`);
  }
  if (scan.ccIndex >= 6) {
    alternative("Legend: Tenacity — rakip CC indeksi yüksek");
    reasons.push(`CC indeksi ${scan.ccIndex}: tenacity/temizlik değerli`);
  }
  page.alternatives = page.alternatives.slice(0, MAX_ALTERNATIVES);
  if (reasons.length > 0) page.matchupReason += ` · ${reasons.join(" · ")}`;
  page.keystoneLocked = locked;
  page.confidence = heldConfidence(page.confidence);
  page.dataSource = "curated";
  return page;
}

function consistentTrees(page: RunePage): RunePage {
  const primary = treeOfKeystone(page.keystone) ?? page.primaryTree;
  const secondary =
    page.secondaryTree === primary
      ? primary === "Inspiration"
        ? "Resolve"
        : "Inspiration"
      : page.secondaryTree;
  return { ...page, primaryTree: primary, secondaryTree: secondary };
}

export function runePageForPath(
  champion: string,
  draft: DraftRecord | null | undefined,
  path: PathName,
  base: RunePage = runePageFor(champion, draft),
): RunePage {
  const page: RunePage = { ...base, shards: [...base.shards], alternatives: [...base.alternatives] };
  const role = roleOfDraft(draft);
  const archetype = archetypeFor(champion, role);
  const ap = AP_ARCHETYPES.has(archetype);
  const utility = UTILITY_SUPPORT_ARCHETYPES.has(archetype);
  const scan = scanEnemyDraft(draft);
  const lane = laneThreatProfile(draft);
  const d = scan.burstCount >= 2 || scan.diveCount >= 2 || lane?.burst === true;
  const f = scan.tankCount >= 2;
  const p = d || scan.ccIndex >= 6 || (lane?.cc ?? 0) >= 3;
  let bonus = 0;
  let sentence: string;
  const setKeystone = (keystone: string, primary: RuneTree, secondary: RuneTree, condition: boolean) => {
    if (keystone !== page.keystone) page.keystoneLocked = base.keystoneLocked || condition;
    page.keystone = keystone;
    page.primaryTree = primary;
    page.secondaryTree = secondary;
  };
  if (path === "Anti-Tank") {
    if (role !== "ADC") {
      if (utility) {
        if (scan.tankCount >= 2 || scan.sustainCount >= 2) bonus += 4;
        sentence = " · Draft Adapt path keeps role-valid utility while the item order reacts.";
      } else {
        if (archetype === "bruiser" || archetype === "juggernaut" || archetype === "battlemage")
          setKeystone("Conqueror", "Precision", "Resolve", f);
        if (f) bonus += 4;
        sentence = " · Draft Adapt path favors repeat damage into durable targets.";
      }
    } else if (ap) {
      setKeystone("Arcane Comet", "Sorcery", "Inspiration", f);
      if (f) bonus += 4;
      sentence = " · Anti-Tank path: Comet + burn into frontline.";
    } else {
      if (page.keystone === "Fleet Footwork" && ADAPTIVE_BONUS_SET.has(archetype))
        setKeystone("Lethal Tempo", "Precision", page.secondaryTree, f);
      page.secondaryTree = "Sorcery";
      if (f) bonus += 4;
      sentence = " · Anti-Tank path: extended-fight DPS into armor.";
    }
  } else if (path === "Survive Burst / Anti-Assassin") {
    if (d) bonus += 5;
    if (role !== "ADC") {
      if (archetype === "enchanter" || archetype === "catcher") {
        setKeystone("Guardian", "Resolve", "Inspiration", p);
        page.shards = ["Ability Haste", "Scaling Health", "Health"];
        sentence = " · Survive path switches to Guardian and defensive shards.";
      } else if (archetype === "bruiser" || archetype === "juggernaut") {
        setKeystone("Grasp of the Undying", "Resolve", "Precision", p);
        page.shards = ["Adaptive Force", "Scaling Health", "Health"];
        sentence = " · Survive path trades ceiling for lane health and short trades.";
      } else if (ap && !utility) {
        page.secondaryTree = "Resolve";
        page.shards = ["Adaptive Force", "Scaling Health", "Health"];
        sentence = " · Survive path adds Resolve and health scaling into dive.";
      } else if (!utility && archetype !== "assassin_ad") {
        setKeystone("Fleet Footwork", "Precision", "Resolve", p);
        page.shards = ["Attack Speed", "Adaptive Force", "Health"];
        sentence = " · Survive path adds sustain and defensive shards.";
      } else {
        page.secondaryTree = page.primaryTree === "Resolve" ? "Inspiration" : "Resolve";
        sentence = " · Survive path preserves the keystone and adds a defensive secondary.";
      }
    } else if (ap) {
      setKeystone("Arcane Comet", "Sorcery", "Resolve", p);
      page.shards = ["Adaptive Force", "Scaling Health", "Health"];
      sentence = " · Survive path: Resolve secondary + HP shard into dive.";
    } else {
      setKeystone("Fleet Footwork", "Precision", scan.ccIndex >= 6 ? "Inspiration" : "Resolve", p);
      page.shards = ["Attack Speed", "Adaptive Force", "Health"];
      sentence = " · Survive path: Fleet sustain + defensive shards.";
    }
  } else {
    if (scan.tankCount < 2 && scan.burstCount < 2) bonus += 3;
    sentence =
      role === "ADC"
        ? " · Max DPS path: highest damage ceiling for this draft."
        : " · Core path keeps the highest role-specific ceiling.";
  }
  page.matchupReason += sentence;
  page.confidence = heldConfidence(page.confidence + bonus);
  if (draft) page.dataSource = "curated";
  return consistentTrees(page);
}
