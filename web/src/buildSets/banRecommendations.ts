// Ban proposals for the ban phase: how much a champion threatens the player's lane, the intended
// pick and the picked allies, how the player fares against it, and its patch strength and ban rate.
import {
  championCatalogue,
  championIdByKey,
  championInfo,
  championsForRole,
  type Role,
} from "../data/champions/catalogue";
import { resolveChampionKey } from "../data/champions/championKeys";
import { ccWeight, type DraftRecord } from "./enemyScan";
import { laneToPosition, partnerLane } from "../draft/lanes";
import type { MatchupTable } from "../evidence/matchupTable";
import { countingRow, patchStrengthOf } from "./patchStrength";
import { countersFor, type CounterPick } from "./pickExplanations";
import { takenChampions } from "./pickHeuristics";
import { roundHalfUp } from "../util/rounding";
import { EARLY_GANK_JUNGLERS, junglerStyle } from "./scoringTables";
import { banRateCounts, isViableInRole, laneCandidates, roleScopedRow, type StatRow } from "../evidence/statsMerge";
import { traitsOf } from "./traits";

export interface BanEvidence {
  kind: string;
  source: "measured" | "heuristic";
  provider: string;
  scope: string;
  points: number;
  sampleSize?: number;
  patch?: string | null;
  winRate?: number;
  value?: number;
  cohortId?: string;
  window?: string;
  measuredRole?: string;
  queueFamily?: string;
}

export interface EvidenceGroup {
  points: number;
  evidence: BanEvidence[];
}

export interface BanBreakdown {
  role: EvidenceGroup;
  pickIntent: EvidenceGroup;
  personalCounter: EvidenceGroup;
  meta: EvidenceGroup;
  teamProtection: EvidenceGroup;
  rawTotal: number;
}

export interface CounterEvidence {
  source: string;
  sampleSize?: number;
  patch?: string | null;
  winRate?: number;
}

export type LaneFocus = "top" | "mid" | "support" | "jungle" | "adc" | "other";

export interface BanRecommendation {
  champion: string;
  score: number;
  breakdown: BanBreakdown;
  reasons: string[];
  personal: boolean;
  laneFocus: LaneFocus;
  metaStrength: number;
  lane: boolean;
  banRate?: number;
  banRateSample?: number;
  banRateScope?: "role";
  pickCounterEvidence?: CounterEvidence;
  allyCounterEvidence?: CounterEvidence;
}

export interface PersonalThreat {
  championName?: string;
  championId?: number | string;
  games: number;
  threatScore: number;
  lane?: string | null;
  source?: string;
}

const round1 = (value: number) => Math.round(value * 10) / 10;
const finite = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);

function group(entries: BanEvidence[]): EvidenceGroup {
  const evidence = entries
    .map((entry) => ({ ...entry, points: round1(entry.points) }))
    .filter((entry) => Number.isFinite(entry.points) && entry.points !== 0);
  return { points: round1(evidence.reduce((sum, entry) => sum + entry.points, 0)), evidence };
}

export function shrunkThreat(threat: PersonalThreat): number {
  const games = Math.max(0, threat.games);
  return 50 + ((threat.threatScore - 50) * games) / (games + 4);
}

/** The ban score of a raw total: linear up to 74, then flattening towards 96. */
export function banScore(rawTotal: number): number {
  if (rawTotal <= 74) return Math.max(20, roundHalfUp(rawTotal));
  return Math.min(96, roundHalfUp(74 + 22 * (1 - Math.exp(-(rawTotal - 74) / 26))));
}

const providerOf = (row: StatRow | null): string =>
  row?.source === "archive" || row?.source === "community" ? row.source : "live";

function indexThreats(threats: readonly PersonalThreat[] | null | undefined) {
  const byChampion = new Map<string, PersonalThreat & { shrunk: number }>();
  for (const threat of Array.isArray(threats) ? threats : []) {
    if (!threat || !finite(threat.games) || threat.games < 0 || !finite(threat.threatScore)) continue;
    const champion = resolveChampionKey(threat.championName) ?? championIdByKey(threat.championId ?? null);
    if (!champion) continue;
    const shrunk = shrunkThreat(threat);
    const held = byChampion.get(champion);
    if (!held || shrunk > held.shrunk || (shrunk === held.shrunk && threat.games > held.games))
      byChampion.set(champion, { ...threat, shrunk });
  }
  return byChampion;
}

const sameLane = (position: string | null | undefined, role: Role | null) =>
  !!role && !!position && (position === role || position.toUpperCase() === laneToPosition(role));

function rolesOf(champion: string): Set<Role> {
  const info = championInfo(champion);
  const roles = new Set<Role>([info.role]);
  if (info.botlaneViable) roles.add("ADC");
  if (junglerStyle(champion)) roles.add("Jungle");
  return roles;
}

const counterEvidence = (pick: CounterPick): CounterEvidence => ({
  source: pick.source,
  sampleSize: pick.sampleSize,
  patch: pick.patch,
  winRate: pick.winRate,
});

/** What every candidate is weighed against: the seat, the intended pick, the allies and the figures. */
interface BanSetting {
  role: Role;
  partner: Role | null;
  intended: string | null;
  excluded: Set<string>;
  lanePool: Set<string>;
  partnerPool: Set<string>;
  personal: ReturnType<typeof indexThreats>;
  stats: readonly StatRow[] | null | undefined;
  banContext: { minSample: number; activePatch: string | null; seatPosition: string };
  intendedTraits: ReturnType<typeof traitsOf> | null;
  intendedImmobile: boolean;
  allyPeel: boolean;
  allyPeelOrSustain: boolean;
  pickCounters: CounterPick[];
  allyCounters: Map<string, CounterPick>[];
}

type Strength = { value: number; entry: BanEvidence };

function banSetting(
  draft: DraftRecord | null | undefined,
  intendedPick: string | null | undefined,
  stats: readonly StatRow[] | null | undefined,
  threats: readonly PersonalThreat[] | null | undefined,
  extraExcluded: readonly string[] | null | undefined,
  matchupTable: MatchupTable | null | undefined,
): BanSetting {
  const role: Role = draft?.playerRole ?? "ADC";
  const partner: Role | null = role === "ADC" || role === "Support" ? partnerLane(role) : null;
  const excluded = takenChampions(draft);
  for (const name of extraExcluded ?? []) excluded.add(name);
  const intended = intendedPick || null;
  if (intended) excluded.add(intended);
  const intendedTraits = intended ? traitsOf(intended) : null;
  const allies = (draft?.allyTeam ?? []).filter((entry) => entry?.champion);
  return {
    role,
    partner,
    intended,
    excluded,
    lanePool: new Set(laneCandidates(role, stats)),
    partnerPool: new Set(partner ? championsForRole(partner) : []),
    personal: indexThreats(threats),
    stats,
    banContext: {
      minSample: 30,
      activePatch: draft?.patchVersion ?? null,
      seatPosition: laneToPosition(role),
    },
    intendedTraits,
    intendedImmobile: !!intendedTraits?.immobile,
    allyPeel: allies.some((entry) => traitsOf(entry.champion as string).has("peel")),
    allyPeelOrSustain: allies.some((entry) => traitsOf(entry.champion as string).has("peel", "sustain")),
    pickCounters: intended ? countersFor(intended, role, matchupTable) : [],
    // Each picked ally's counters, once: the candidate loop only looks them up.
    allyCounters: allies
      .filter((ally) => ally.champion !== intended)
      .map(
        (ally) =>
          new Map(
            countersFor(ally.champion as string, ally.lane ?? null, matchupTable).map((entry) => [
              entry.id,
              entry,
            ]),
          ),
      ),
  };
}

/** Every champion's patch strength in the lane it would threaten, and the top decile's threshold. */
function patchStrengths(setting: BanSetting): { strengths: Map<string, Strength>; threshold: number } {
  const { role, partner, lanePool, partnerPool, stats } = setting;
  const strengths = new Map<string, Strength>();
  for (const record of championCatalogue()) {
    const champion = record.id;
    const lane = lanePool.has(champion) ? role : partner && partnerPool.has(champion) ? partner : null;
    const strength = patchStrengthOf(champion, stats, lane, { withBans: false });
    const row = strength.row;
    const value = lane ? strength.value : Math.min(72, strength.value);
    const scoped = row && lane ? roleScopedRow(row, lane) : null;
    const entry: BanEvidence = row
      ? {
          kind: "population-strength",
          source: "measured",
          provider: providerOf(row),
          scope: scoped ? (lane === role ? "player-role" : "paired-role") : "overall",
          points: value * 0.35,
          sampleSize: (scoped ?? row).sampleSize,
          patch: row.sourcePatch ?? row.patch ?? null,
          winRate: (scoped ?? row).winRate,
          value,
        }
      : {
          kind: "population-strength",
          source: "heuristic",
          provider: "patch-table",
          scope: "overall",
          points: value * 0.35,
          value,
        };
    strengths.set(champion, { value, entry });
  }
  const sorted = [...strengths.values()].map((entry) => entry.value).sort((a, b) => a - b);
  const count = sorted.length;
  const threshold = sorted[Math.min(count - 1, Math.floor(0.9 * count))] ?? Infinity;
  return { strengths, threshold };
}

/** One champion under consideration, with what is known about it. */
interface BanCandidate {
  champion: string;
  traits: ReturnType<typeof traitsOf>;
  row: StatRow | null;
  threat: (PersonalThreat & { shrunk: number }) | undefined;
  banCounts: boolean;
}

function candidateOf(setting: BanSetting, champion: string): BanCandidate | null {
  if (setting.excluded.has(champion)) return null;
  const traits = traitsOf(champion);
  const row = countingRow(setting.stats, champion);
  const threat = setting.personal.get(champion);
  const banCounts = banRateCounts(row, setting.banContext);
  const considered =
    setting.lanePool.has(champion) ||
    setting.partnerPool.has(champion) ||
    (threat !== undefined && threat.threatScore >= 55) ||
    (!!setting.intended && traits.has("assassins", "dive", "engage", "poke", "burst")) ||
    EARLY_GANK_JUNGLERS.has(champion) ||
    banCounts;
  return considered ? { champion, traits, row, threat, banCounts } : null;
}

function roleEvidence(setting: BanSetting, { champion, row }: BanCandidate) {
  const { role, partner, lanePool, partnerPool } = setting;
  const roles = rolesOf(champion);
  const playsRole = roles.has(role) || lanePool.has(champion);
  const playsPartner = !!partner && (roles.has(partner) || partnerPool.has(champion));
  const entries: BanEvidence[] = [];
  if (playsRole) {
    const measured = isViableInRole(row, role);
    entries.push({
      kind: "role-fit",
      source: measured ? "measured" : "heuristic",
      provider: measured ? providerOf(row) : "catalog",
      scope: "player-role",
      points: 32,
    });
  } else if (playsPartner) {
    entries.push({
      kind: "role-fit",
      source: "heuristic",
      provider: "catalog",
      scope: "paired-role",
      points: 16,
    });
  }
  const earlyGank = EARLY_GANK_JUNGLERS.has(champion);
  if (earlyGank && !playsRole)
    entries.push({
      kind: "map-pressure",
      source: "heuristic",
      provider: "jungler-style",
      scope: "map",
      points: 4,
    });
  return { entries, playsRole, playsPartner, earlyGank };
}

/** How the candidate threatens the intended pick: a measured or generated counter, then its kit. */
function intentEvidence(setting: BanSetting, { champion, traits: c, row }: BanCandidate) {
  const { intended, intendedImmobile: kImmobile, allyPeel, allyPeelOrSustain } = setting;
  const entries: BanEvidence[] = [];
  const pickCounter = setting.pickCounters.find((entry) => entry.id === champion) ?? null;
  if (!intended) return { entries, pickCounter };
  if (pickCounter) {
    entries.push({
      kind: "counter",
      source: pickCounter.source,
      provider: pickCounter.source === "measured" ? providerOf(row) : "generated-counter",
      scope: "player-role",
      points: 20 + Math.min(14, pickCounter.score * 0.22),
      sampleSize: pickCounter.sampleSize,
      patch: pickCounter.patch,
      winRate: pickCounter.winRate,
    });
  }
  let kit = 0;
  if (c.has("assassins", "dive")) kit += kImmobile ? 10 : 5;
  if (c.has("poke") && kImmobile) kit += 6;
  if (c.has("engage")) kit += kImmobile ? 5 : 2;
  if (c.has("burst")) kit += 3;
  if (ccWeight(champion) >= 2) kit += 2;
  if (kImmobile && !allyPeel && c.has("dive", "assassins")) kit += 6;
  if (kit > 0)
    entries.push({
      kind: "kit-risk",
      source: "heuristic",
      provider: "kit-tags",
      scope: "pick-intent",
      points: Math.min(18, kit),
    });
  if (allyPeelOrSustain && c.has("dive", "assassins"))
    entries.push({
      kind: "peel-mitigation",
      source: "heuristic",
      provider: "kit-tags",
      scope: "team",
      points: -3,
    });
  return { entries, pickCounter };
}

function personalEvidence(setting: BanSetting, { threat }: BanCandidate): BanEvidence[] {
  if (!threat || threat.shrunk < 55) return [];
  const { role, partner } = setting;
  const bonus = sameLane(threat.lane, role) ? 6 : sameLane(threat.lane, partner) ? 3 : 0;
  return [
    {
      kind: "personal-matchup",
      source: "measured",
      provider: threat.source === "archive" ? "personal-archive" : "personal-service",
      scope: "player",
      points: Math.min(38, 10 + (threat.shrunk - 50) * 0.85 + bonus),
      sampleSize: threat.games,
      value: threat.shrunk / 100,
    },
  ];
}

/** The patch strength, and the measured ban rate when it counts; a ban rate of the seat weighs more. */
function metaEvidence(strength: Strength, { row, banCounts }: BanCandidate) {
  const entries: BanEvidence[] = [strength.entry];
  const roleScopedBan = banCounts && row?.banRateScope === "role";
  if (banCounts && row && finite(row.banRate)) {
    entries.push({
      kind: "ban-rate",
      source: "measured",
      provider: row.banRateSource ?? "live",
      scope: roleScopedBan ? "player-role" : "overall",
      points: roleScopedBan
        ? Math.min(7, Math.sqrt(row.banRate) * 8)
        : Math.min(4, Math.sqrt(row.banRate) * 6),
      sampleSize: row.banSampleSize,
      patch: row.banRateSourcePatch ?? null,
      value: row.banRate,
      cohortId: row.banRateCohortId,
      window: row.banRateWindow,
      measuredRole: row.banRateRole,
      queueFamily: row.banRateQueueFamily,
    });
  }
  return { entries, roleScopedBan };
}

/** The strongest counter of a picked ally among the candidate's, when it is strong enough. */
function teamEvidence(setting: BanSetting, { champion, row }: BanCandidate) {
  let allyCounter: CounterPick | null = null;
  for (const counters of setting.allyCounters) {
    const found = counters.get(champion);
    if (found && found.score >= 30 && (!allyCounter || found.score > allyCounter.score)) allyCounter = found;
  }
  const entries: BanEvidence[] = allyCounter
    ? [
        {
          kind: "ally-counter",
          source: allyCounter.source,
          provider: allyCounter.source === "measured" ? providerOf(row) : "generated-counter",
          scope: "team",
          points: 8 + Math.min(8, allyCounter.score * 0.12),
          sampleSize: allyCounter.sampleSize,
          patch: allyCounter.patch,
          winRate: allyCounter.winRate,
        },
      ]
    : [];
  return { entries, allyCounter };
}

function breakdownOf(groups: Omit<BanBreakdown, "rawTotal">): BanBreakdown {
  const rawTotal = round1(
    groups.role.points +
      groups.pickIntent.points +
      groups.personalCounter.points +
      groups.meta.points +
      groups.teamProtection.points,
  );
  return { ...groups, rawTotal };
}

/** A candidate stays when it plays the lane or the partner's, or any other group speaks against it. */
function worthBanning(breakdown: BanBreakdown): boolean {
  const measuredBan = breakdown.meta.evidence.some(
    (entry) => entry.kind === "ban-rate" && (entry.value ?? 0) > 0,
  );
  return (
    breakdown.role.points >= 16 ||
    breakdown.pickIntent.points > 0 ||
    breakdown.personalCounter.points > 0 ||
    breakdown.teamProtection.points > 0 ||
    measuredBan
  );
}

interface ReasonFacts {
  pickCounter: CounterPick | null;
  allyCounter: CounterPick | null;
  playsLane: boolean;
  earlyGank: boolean;
  metaTop: boolean;
}

/** Up to three reason keys, strongest first. */
function banReasons(
  setting: BanSetting,
  candidate: BanCandidate,
  breakdown: BanBreakdown,
  facts: ReasonFacts,
) {
  const { champion, traits: c, threat } = candidate;
  const { intended: k, intendedImmobile: kImmobile, intendedTraits: kInfo, allyPeel } = setting;
  const reasons: string[] = [];
  if (facts.pickCounter) reasons.push("ban.reason.countersPick");
  if (threat && threat.shrunk >= 65) reasons.push("ban.reason.personal");
  if (facts.allyCounter) reasons.push("ban.reason.countersAlly");
  if (breakdown.pickIntent.points > 0) {
    if (c.has("dive") && kImmobile) reasons.push("ban.reason.dive");
    if (c.has("assassins")) reasons.push("ban.reason.assassin");
    if (c.has("poke") && kImmobile) reasons.push("ban.reason.pokeImmobile");
    if (c.has("engage", "burst") && !!kInfo?.has("scaling")) reasons.push("ban.reason.engageScaling");
  }
  if (facts.playsLane) reasons.push("ban.reason.laneThreat");
  if (facts.earlyGank) reasons.push("ban.reason.earlyGank");
  if (championInfo(champion).role === "Support" && (c.has("engage", "poke") || ccWeight(champion) >= 2))
    reasons.push("ban.reason.supportThreat");
  if (k && kImmobile && !allyPeel && c.has("dive", "assassins")) reasons.push("ban.reason.noPeel");
  if (facts.metaTop) reasons.push("ban.reason.meta");
  const unique = [...new Set(reasons)].slice(0, 3);
  return unique.length > 0 ? unique : ["ban.reason.default"];
}

/** The candidate's recommendation with its evidence, or null when nothing speaks for banning it. */
function recommendationFor(
  setting: BanSetting,
  candidate: BanCandidate,
  strength: Strength,
  threshold: number,
): BanRecommendation | null {
  const { champion, row } = candidate;
  const role = roleEvidence(setting, candidate);
  const intent = intentEvidence(setting, candidate);
  const personal = personalEvidence(setting, candidate);
  const meta = metaEvidence(strength, candidate);
  const team = teamEvidence(setting, candidate);
  const breakdown = breakdownOf({
    role: group(role.entries),
    pickIntent: group(intent.entries),
    personalCounter: group(personal),
    meta: group(meta.entries),
    teamProtection: group(team.entries),
  });
  if (!worthBanning(breakdown)) return null;

  const playsLane = role.playsRole || role.playsPartner;
  const reasons = banReasons(setting, candidate, breakdown, {
    pickCounter: intent.pickCounter,
    allyCounter: team.allyCounter,
    playsLane,
    earlyGank: role.earlyGank,
    metaTop: strength.value >= threshold,
  });
  const focus: Role = role.playsRole
    ? setting.role
    : role.playsPartner && setting.partner
      ? setting.partner
      : championInfo(champion).role;
  const recommendation: BanRecommendation = {
    champion,
    score: banScore(breakdown.rawTotal),
    breakdown,
    reasons,
    personal: personal.length > 0,
    laneFocus: (focus ? focus.toLowerCase() : "other") as LaneFocus,
    metaStrength: roundHalfUp(strength.value),
    lane: playsLane,
  };
  if (meta.roleScopedBan && row) {
    recommendation.banRate = row.banRate;
    recommendation.banRateSample = row.banSampleSize;
    recommendation.banRateScope = "role";
  }
  if (intent.pickCounter) recommendation.pickCounterEvidence = counterEvidence(intent.pickCounter);
  if (team.allyCounter) recommendation.allyCounterEvidence = counterEvidence(team.allyCounter);
  return recommendation;
}

const byBanWeight = (a: BanRecommendation, b: BanRecommendation) =>
  b.breakdown.rawTotal - a.breakdown.rawTotal ||
  b.score - a.score ||
  b.metaStrength - a.metaStrength ||
  (a.champion < b.champion ? -1 : a.champion > b.champion ? 1 : 0);

export function recommendBans(
  draft: DraftRecord | null | undefined,
  intended: string | null | undefined,
  n = 5,
  stats?: readonly StatRow[] | null,
  threats?: readonly PersonalThreat[] | null,
  extraExcluded?: readonly string[] | null,
  matchupTable?: MatchupTable | null,
): BanRecommendation[] {
  const setting = banSetting(draft, intended, stats, threats, extraExcluded, matchupTable);
  const { strengths, threshold } = patchStrengths(setting);
  const results: BanRecommendation[] = [];
  for (const record of championCatalogue()) {
    const candidate = candidateOf(setting, record.id);
    if (!candidate) continue;
    const recommendation = recommendationFor(setting, candidate, strengths.get(record.id)!, threshold);
    if (recommendation) results.push(recommendation);
  }
  return results.sort(byBanWeight).slice(0, Math.max(0, n));
}
