// The kit heuristics of the pick score: team fit, enemy risk, the lane matchup with and without a
// known opponent, the draft impact of the enemy scan and the duo bonus of personal records.
import type { Role } from "../data/champions/catalogue";
import { heuristicCounters } from "./counterTable";
import { measuredDuo, type MeasuredDuoScore } from "./duoSynergy";
import type { DuoRecords, WinCount } from "./duo";
import { enemyChampions, scanEnemyDraft, type DraftRecord } from "./enemyScan";
import { laneCandidates, type StatRow } from "../evidence/statsMerge";
import { matchupOffset, type MatchupTable } from "../evidence/matchupTable";
import { patchStrengthOf } from "./patchStrength";
import { clamp, roundHalfUp } from "../util/rounding";
import { WIDER_ANTI_TANK } from "./scoringTables";
import { tagSet, traitsOf } from "./traits";

export function teamCompFitHeuristic(
  champion: string,
  allyTags: readonly string[] | null | undefined,
  enemyTags: readonly string[] | null | undefined,
): number {
  const c = traitsOf(champion);
  const A = tagSet(allyTags);
  const E = tagSet(enemyTags);
  if (!(allyTags?.length ?? 0) && !(enemyTags?.length ?? 0)) return 68;
  let fit = 68;
  if (A("front-to-back") && c.has("front-to-back", "scaling")) fit += 8;
  if (A("engage") && c.has("burst", "front-to-back")) fit += 7;
  if (A("peel") && c.immobile) fit += 10;
  if (A("dive") && c.has("dive", "assassins")) fit += 6;
  if (E("tanks") && c.has("scaling", "front-to-back")) fit += 7;
  if (E("tanks") && WIDER_ANTI_TANK.has(champion)) fit += 8;
  if (E("assassins") && c.immobile && !A("peel")) fit -= 8;
  return clamp(fit, 48, 96);
}

export function enemyCompRiskHeuristic(
  champion: string,
  enemyTags: readonly string[] | null | undefined,
): number {
  if (!(enemyTags?.length ?? 0)) return 75;
  const c = traitsOf(champion);
  const E = tagSet(enemyTags);
  let risk = 75;
  if (E("poke") && c.immobile && c.has("scaling")) risk -= 12;
  if (E("assassins") && c.immobile) risk -= 11;
  if (E("dive") && c.immobile) risk -= 9;
  if (E("burst") && !c.has("sustain", "peel")) risk -= 6;
  if (E("tanks") && c.has("scaling", "front-to-back")) risk += 5;
  if (E("tanks") && WIDER_ANTI_TANK.has(champion)) risk += 8;
  if (c.has("poke", "peel") && E("dive")) risk += 4;
  return clamp(risk, 40, 92);
}

type Preset = readonly [poke: number, engage: number, other: number];
const ADC_PRESETS: ReadonlyMap<string, Preset> = new Map([
  ["ashe", [78, 74, 74]],
  ["jhin", [73, 70, 80]],
  ["miss-fortune", [67, 79, 76]],
  ["jinx", [60, 64, 78]],
  ["smolder", [58, 70, 70]],
]);

function adcPreset(champion: string, poke: boolean, engage: boolean): number | null {
  const row = ADC_PRESETS.get(champion);
  if (!row) return null;
  // Miss Fortune reads the engage lane first; the others the poke lane.
  if (champion === "miss-fortune") return engage ? row[1] : poke ? row[0] : row[2];
  return poke ? row[0] : engage ? row[1] : row[2];
}

/** The lane matchup of a champion against the enemy laner and the enemy partner-lane champion. */
export function laneMatchupHeuristic(
  champion: string,
  laner: string | null,
  partner: string | null,
  role: Role,
  table: MatchupTable | null = null,
): number {
  const c = traitsOf(champion);
  const L = laner ? traitsOf(laner) : null;
  const S = partner ? traitsOf(partner) : null;
  const poke =
    laner === "caitlyn" ||
    laner === "ezreal" ||
    partner === "lux" ||
    partner === "karma" ||
    !!L?.has("poke") ||
    !!S?.has("poke");
  const engage =
    laner === "draven" ||
    ["nautilus", "rell", "leona"].includes(partner ?? "") ||
    !!S?.has("engage") ||
    !!L?.has("burst", "dive");
  const preset = role === "ADC" ? adcPreset(champion, poke, engage) : null;
  if (preset !== null && !laner) return preset;
  if (preset === null && !laner && !partner) return 65;
  let score = preset ?? 66;
  if (preset === null) {
    if (poke) {
      if (c.has("poke") || !c.immobile) score += 8;
      if (c.immobile && c.has("scaling")) score -= 10;
      if (c.has("sustain", "peel")) score += 4;
    }
    if (engage) {
      if (c.immobile) score -= 12;
      if (c.has("burst", "dive", "assassins")) score += 6;
      if (c.has("peel", "sustain")) score += 5;
    }
  }
  if (laner && L) {
    if (L.has("tanks") && c.has("scaling", "front-to-back")) score += 5;
    if (L.has("assassins") && c.immobile) score -= 6;
    const measured = matchupOffset(table, champion, laner, role);
    if (measured) score += measured.offset;
    else {
      const beats = heuristicCounters(laner).find((entry) => entry.id === champion);
      const loses = heuristicCounters(champion).find((entry) => entry.id === laner);
      if (beats && beats.score > 0) score += roundHalfUp(beats.score * 0.4);
      if (loses) score -= roundHalfUp(loses.score * 0.4);
    }
  }
  return clamp(score, 42, 92);
}

export function blindLaneBase(champion: string): number {
  const c = traitsOf(champion);
  let score = 68;
  if (c.has("front-to-back")) score += 8;
  if (c.has("sustain", "peel")) score += 5;
  if (c.has("scaling")) score += 4;
  if (!c.immobile) score += 5;
  if (c.has("assassins")) score -= 8;
  if (c.has("poke") && !c.has("front-to-back")) score -= 4;
  if (c.immobile) score -= 6;
  return clamp(score, 40, 92);
}

/** Every champion that is banned or already picked on either side. */
export function takenChampions(draft: DraftRecord | null | undefined): Set<string> {
  const taken = new Set<string>();
  const add = (name: unknown) => typeof name === "string" && name !== "" && taken.add(name);
  for (const seat of [...(draft?.allyTeam ?? []), ...(draft?.enemyTeam ?? [])]) add(seat?.champion);
  for (const list of [draft?.bans, draft?.unassignedAllyChampions, draft?.unassignedEnemyChampions])
    for (const name of list ?? []) add(name);
  return taken;
}

const strongestCache = new WeakMap<object, Map<string, { stats: unknown; list: string[] }>>();

/** The strongest free lane candidates by patch strength (ties by key), cached per draft and lane. */
export function strongestLaneCandidates(
  draft: DraftRecord | null | undefined,
  lane: Role,
  stats: readonly StatRow[] | null | undefined,
): string[] {
  const held = draft ? strongestCache.get(draft)?.get(lane) : undefined;
  if (held && held.stats === stats) return held.list;
  const taken = takenChampions(draft);
  const list = laneCandidates(lane, stats)
    .filter((champion) => !taken.has(champion))
    .map((champion) => ({ champion, value: patchStrengthOf(champion, stats ?? null, lane).value }))
    .sort((a, b) => b.value - a.value || (a.champion < b.champion ? -1 : a.champion > b.champion ? 1 : 0))
    .slice(0, 8)
    .map((entry) => entry.champion);
  if (draft) {
    const byLane = strongestCache.get(draft) ?? new Map();
    byLane.set(lane, { stats, list });
    strongestCache.set(draft, byLane);
  }
  return list;
}

export function likelyLaneOpponents(
  draft: DraftRecord | null | undefined,
  lane: Role,
  stats: readonly StatRow[] | null | undefined,
  n = 4,
): string[] {
  if (draft?.enemyTeam?.some((seat) => seat?.lane === lane && seat.champion)) return [];
  return strongestLaneCandidates(draft, lane, stats).slice(0, Math.max(0, n));
}

export function blindLaneScore(
  champion: string,
  draft: DraftRecord | null | undefined,
  role: Role,
  stats: readonly StatRow[] | null | undefined,
  table: MatchupTable | null,
): number {
  const base = blindLaneBase(champion);
  if (!table) return base;
  const offsets = strongestLaneCandidates(draft, role, stats)
    .filter((opponent) => opponent !== champion)
    .map((opponent) => matchupOffset(table, champion, opponent, role)?.offset)
    .filter((offset): offset is number => typeof offset === "number");
  if (offsets.length < 3) return base;
  const mean = offsets.reduce((sum, value) => sum + value, 0) / offsets.length;
  return clamp(roundHalfUp(base + mean * 0.5), 40, 92);
}

export interface ImpactReason {
  key: string;
  delta: number;
}

export interface DraftImpact {
  delta: number;
  reasons: ImpactReason[];
}

function otherLaneAllies(draft: DraftRecord | null | undefined, role: Role, withIntent: boolean): string[] {
  const allies: string[] = [];
  for (const seat of draft?.allyTeam ?? []) {
    if (!seat || seat.lane === role) continue;
    const champion = seat.champion || (withIntent ? seat.intentChampion : null);
    if (champion) allies.push(champion);
  }
  for (const name of draft?.unassignedAllyChampions ?? []) if (name) allies.push(name);
  return allies;
}

function impactWith(
  champion: string,
  draft: DraftRecord | null | undefined,
  allies: readonly string[],
): DraftImpact {
  const enemies = enemyChampions(draft);
  if (enemies.length === 0 && allies.length === 0) return { delta: 0, reasons: [] };
  const c = traitsOf(champion);
  const scan = scanEnemyDraft(draft);
  const reasons: ImpactReason[] = [];
  if (scan.tankCount >= 2) {
    if (WIDER_ANTI_TANK.has(champion))
      reasons.push({ key: "draftImpact.antiTank", delta: Math.min(16, 5 * scan.tankCount) });
    else if (c.has("burst") && !c.has("front-to-back"))
      reasons.push({ key: "draftImpact.burstIntoTanks", delta: -Math.min(8, 2 * scan.tankCount) });
  }
  const divers = enemies.filter((enemy) => {
    const e = traitsOf(enemy);
    return !e.tanky && e.has("dive", "assassins", "burst");
  }).length;
  if (c.immobile && divers >= 2) {
    const peeled = allies.some((ally) => traitsOf(ally).has("peel"));
    const loss = -Math.min(14, 3 * divers);
    reasons.push(
      peeled
        ? { key: "draftImpact.divePeeled", delta: roundHalfUp(loss / 2) }
        : { key: "draftImpact.diveExposed", delta: loss },
    );
  }
  if (allies.length >= 2) {
    const damage = allies.map((ally) => traitsOf(ally).damage);
    const hasAp = damage.some((type) => type === "AP" || type === "Mixed");
    const hasAd = damage.some((type) => type === "AD" || type === "Mixed");
    if (!hasAp && c.damage === "AP") reasons.push({ key: "draftImpact.fillsMagic", delta: 8 });
    else if (!hasAd && c.damage === "AD") reasons.push({ key: "draftImpact.fillsPhysical", delta: 6 });
  }
  if (c.immobile && scan.ccIndex >= 6)
    reasons.push({ key: "draftImpact.chainCc", delta: -Math.min(8, scan.ccIndex - 2) });
  const sum = reasons.reduce((total, reason) => total + reason.delta, 0);
  return { delta: clamp(sum, -20, 20), reasons };
}

export function draftImpactFor(
  champion: string,
  draft: DraftRecord | null | undefined,
  role: Role,
): DraftImpact {
  const impact = impactWith(champion, draft, otherLaneAllies(draft, role, false));
  const intended = (draft?.allyTeam ?? []).some(
    (seat) => seat && seat.lane !== role && !seat.champion && seat.intentChampion,
  );
  if (!intended) return impact;
  const withIntent = impactWith(champion, draft, otherLaneAllies(draft, role, true));
  const shift = clamp(roundHalfUp((withIntent.delta - impact.delta) / 2), -6, 6);
  if (shift === 0) return impact;
  return {
    delta: impact.delta + shift,
    reasons: [...impact.reasons, { key: "draftImpact.allyIntent", delta: shift }],
  };
}

export type DuoArchetype = "protect" | "allin" | "dive" | "frontline";

export interface DuoBonus {
  bonus: number;
  source: "personal" | "archetype";
  partner: string;
  archetype?: DuoArchetype;
  delta?: number;
  games?: number;
}

const ARCHETYPE_RANK: Readonly<Record<DuoArchetype, number>> = {
  protect: 4,
  allin: 3,
  dive: 2,
  frontline: 1,
};

function archetypeOf(champion: string, ally: string): DuoArchetype | null {
  const c = traitsOf(champion);
  const a = traitsOf(ally);
  const found: DuoArchetype[] = [];
  if (a.has("engage", "dive") && c.has("dive", "burst", "assassins")) found.push("dive");
  if (a.has("tanks", "engage") && c.has("front-to-back", "peel")) found.push("frontline");
  if (a.has("poke") && c.has("engage", "dive")) found.push("allin");
  if (a.has("peel", "sustain") && c.has("scaling")) found.push("protect");
  return found.sort((x, y) => ARCHETYPE_RANK[y] - ARCHETYPE_RANK[x])[0] ?? null;
}

function countOf(table: Record<string, WinCount> | undefined, key: string): WinCount | null {
  const entry = table && Object.hasOwn(table, key) ? table[key] : undefined;
  return entry && Number.isFinite(entry.games) && Number.isFinite(entry.wins) && entry.games > 0
    ? entry
    : null;
}

export function duoBonusFor(
  champion: string,
  draft: DraftRecord | null | undefined,
  role: Role,
  records: DuoRecords | null | undefined,
  synergyTable: unknown,
  scorer?: MeasuredDuoScore | null,
): DuoBonus | null {
  const allies = (draft?.allyTeam ?? []).filter(
    (seat): seat is typeof seat & { champion: string } => !!seat?.champion && seat.lane !== role,
  );
  if (allies.length === 0) return null;
  if (records && records.games > 0) {
    const overall = Number.isFinite(records.overall) ? records.overall : 0.5;
    const mine = countOf(records.own, champion);
    const own = mine ? (mine.wins + 6 * overall) / (mine.games + 6) : overall;
    let best: { ally: string; lane: Role | null; delta: number; games: number } | null = null;
    for (const seat of allies) {
      const pair = countOf(records.pairs?.[champion], seat.champion);
      if (!pair || pair.games < 3) continue;
      const delta = (pair.wins + 6 * own) / (pair.games + 6) - own;
      if (delta >= 0.04 && (!best || delta > best.delta))
        best = { ally: seat.champion, lane: seat.lane ?? null, delta, games: pair.games };
    }
    if (best) {
      const measured = best.lane
        ? measuredDuo(synergyTable, role, champion, best.lane, best.ally, scorer)
        : null;
      return {
        bonus: measured ? 0 : clamp(roundHalfUp(best.delta * 100 * 0.6), 2, 8),
        source: "personal",
        partner: best.ally,
        delta: best.delta,
        games: best.games,
      };
    }
  }
  let pick: DuoBonus | null = null;
  for (const seat of allies) {
    const archetype = archetypeOf(champion, seat.champion);
    if (archetype && (!pick || ARCHETYPE_RANK[archetype] > ARCHETYPE_RANK[pick.archetype as DuoArchetype]))
      pick = { bonus: 0, source: "archetype", partner: seat.champion, archetype };
  }
  return pick;
}
