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

export function recommendBans(
  draft: DraftRecord | null | undefined,
  intended: string | null | undefined,
  n = 5,
  stats?: readonly StatRow[] | null,
  threats?: readonly PersonalThreat[] | null,
  extraExcluded?: readonly string[] | null,
  matchupTable?: MatchupTable | null,
): BanRecommendation[] {
  const role: Role = draft?.playerRole ?? "ADC";
  const partner: Role | null = role === "ADC" || role === "Support" ? partnerLane(role) : null;
  const excluded = takenChampions(draft);
  for (const name of extraExcluded ?? []) excluded.add(name);
  const k = intended || null;
  if (k) excluded.add(k);
  const lanePool = new Set(laneCandidates(role, stats));
  const partnerPool = new Set(partner ? championsForRole(partner) : []);
  const personal = indexThreats(threats);
  const patch = draft?.patchVersion ?? null;
  const seat = laneToPosition(role);
  const banContext = { minSample: 30, activePatch: patch, seatPosition: seat };

  const strengths = new Map<string, { value: number; entry: BanEvidence }>();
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

  const kInfo = k ? traitsOf(k) : null;
  const kImmobile = !!kInfo?.immobile;
  const allies = (draft?.allyTeam ?? []).filter((entry) => entry?.champion);
  const allyPeel = allies.some((entry) => traitsOf(entry.champion as string).has("peel"));
  const allyPeelOrSustain = allies.some((entry) => traitsOf(entry.champion as string).has("peel", "sustain"));
  const pickCounters = k ? countersFor(k, role, matchupTable) : [];
  // Each picked ally's counters, once: the candidate loop only looks them up.
  const allyCounters = allies
    .filter((ally) => ally.champion !== k)
    .map(
      (ally) =>
        new Map(
          countersFor(ally.champion as string, ally.lane ?? null, matchupTable).map((entry) => [
            entry.id,
            entry,
          ]),
        ),
    );

  const results: BanRecommendation[] = [];
  for (const record of championCatalogue()) {
    const champion = record.id;
    if (excluded.has(champion)) continue;
    const c = traitsOf(champion);
    const row = countingRow(stats, champion);
    const threat = personal.get(champion);
    const banCounts = banRateCounts(row, banContext);
    const candidate =
      lanePool.has(champion) ||
      partnerPool.has(champion) ||
      (threat !== undefined && threat.threatScore >= 55) ||
      (!!k && c.has("assassins", "dive", "engage", "poke", "burst")) ||
      EARLY_GANK_JUNGLERS.has(champion) ||
      banCounts;
    if (!candidate) continue;

    const roles = rolesOf(champion);
    const playsRole = roles.has(role) || lanePool.has(champion);
    const playsPartner = !!partner && (roles.has(partner) || partnerPool.has(champion));
    const roleEntries: BanEvidence[] = [];
    if (playsRole) {
      const measured = isViableInRole(row, role);
      roleEntries.push({
        kind: "role-fit",
        source: measured ? "measured" : "heuristic",
        provider: measured ? providerOf(row) : "catalog",
        scope: "player-role",
        points: 32,
      });
    } else if (playsPartner) {
      roleEntries.push({
        kind: "role-fit",
        source: "heuristic",
        provider: "catalog",
        scope: "paired-role",
        points: 16,
      });
    }
    const earlyGank = EARLY_GANK_JUNGLERS.has(champion);
    if (earlyGank && !playsRole)
      roleEntries.push({
        kind: "map-pressure",
        source: "heuristic",
        provider: "jungler-style",
        scope: "map",
        points: 4,
      });

    const intentEntries: BanEvidence[] = [];
    const pickCounter = pickCounters.find((entry) => entry.id === champion) ?? null;
    if (k) {
      if (pickCounter) {
        intentEntries.push({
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
        intentEntries.push({
          kind: "kit-risk",
          source: "heuristic",
          provider: "kit-tags",
          scope: "pick-intent",
          points: Math.min(18, kit),
        });
      if (allyPeelOrSustain && c.has("dive", "assassins"))
        intentEntries.push({
          kind: "peel-mitigation",
          source: "heuristic",
          provider: "kit-tags",
          scope: "team",
          points: -3,
        });
    }

    const personalEntries: BanEvidence[] = [];
    if (threat && threat.shrunk >= 55) {
      const bonus = sameLane(threat.lane, role) ? 6 : sameLane(threat.lane, partner) ? 3 : 0;
      personalEntries.push({
        kind: "personal-matchup",
        source: "measured",
        provider: threat.source === "archive" ? "personal-archive" : "personal-service",
        scope: "player",
        points: Math.min(38, 10 + (threat.shrunk - 50) * 0.85 + bonus),
        sampleSize: threat.games,
        value: threat.shrunk / 100,
      });
    }

    const strength = strengths.get(champion) as { value: number; entry: BanEvidence };
    const metaEntries: BanEvidence[] = [strength.entry];
    const roleScopedBan = banCounts && row?.banRateScope === "role";
    if (banCounts && row && finite(row.banRate)) {
      metaEntries.push({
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

    let allyCounter: CounterPick | null = null;
    for (const counters of allyCounters) {
      const found = counters.get(champion);
      if (found && found.score >= 30 && (!allyCounter || found.score > allyCounter.score))
        allyCounter = found;
    }
    const teamEntries: BanEvidence[] = allyCounter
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

    const breakdown = {
      role: group(roleEntries),
      pickIntent: group(intentEntries),
      personalCounter: group(personalEntries),
      meta: group(metaEntries),
      teamProtection: group(teamEntries),
      rawTotal: 0,
    };
    breakdown.rawTotal = round1(
      breakdown.role.points +
        breakdown.pickIntent.points +
        breakdown.personalCounter.points +
        breakdown.meta.points +
        breakdown.teamProtection.points,
    );
    const measuredBan = breakdown.meta.evidence.some(
      (entry) => entry.kind === "ban-rate" && (entry.value ?? 0) > 0,
    );
    const kept =
      breakdown.role.points >= 16 ||
      breakdown.pickIntent.points > 0 ||
      breakdown.personalCounter.points > 0 ||
      breakdown.teamProtection.points > 0 ||
      measuredBan;
    if (!kept) continue;

    const reasons: string[] = [];
    if (pickCounter) reasons.push("ban.reason.countersPick");
    if (threat && threat.shrunk >= 65) reasons.push("ban.reason.personal");
    if (allyCounter) reasons.push("ban.reason.countersAlly");
    if (breakdown.pickIntent.points > 0) {
      if (c.has("dive") && kImmobile) reasons.push("ban.reason.dive");
      if (c.has("assassins")) reasons.push("ban.reason.assassin");
      if (c.has("poke") && kImmobile) reasons.push("ban.reason.pokeImmobile");
      if (c.has("engage", "burst") && !!kInfo?.has("scaling")) reasons.push("ban.reason.engageScaling");
    }
    if (playsRole || playsPartner) reasons.push("ban.reason.laneThreat");
    if (earlyGank) reasons.push("ban.reason.earlyGank");
    if (championInfo(champion).role === "Support" && (c.has("engage", "poke") || ccWeight(champion) >= 2))
      reasons.push("ban.reason.supportThreat");
    if (k && kImmobile && !allyPeel && c.has("dive", "assassins")) reasons.push("ban.reason.noPeel");
    if (strength.value >= threshold) reasons.push("ban.reason.meta");
    const unique = [...new Set(reasons)].slice(0, 3);

    const focus: Role = playsRole ? role : playsPartner && partner ? partner : championInfo(champion).role;
    const recommendation: BanRecommendation = {
      champion,
      score: banScore(breakdown.rawTotal),
      breakdown,
      reasons: unique.length > 0 ? unique : ["ban.reason.default"],
      personal: personalEntries.length > 0,
      laneFocus: (focus ? focus.toLowerCase() : "other") as LaneFocus,
      metaStrength: roundHalfUp(strength.value),
      lane: playsRole || playsPartner,
    };
    if (roleScopedBan && row) {
      recommendation.banRate = row.banRate;
      recommendation.banRateSample = row.banSampleSize;
      recommendation.banRateScope = "role";
    }
    if (pickCounter) recommendation.pickCounterEvidence = counterEvidence(pickCounter);
    if (allyCounter) recommendation.allyCounterEvidence = counterEvidence(allyCounter);
    results.push(recommendation);
  }
  results.sort(
    (a, b) =>
      b.breakdown.rawTotal - a.breakdown.rawTotal ||
      b.score - a.score ||
      b.metaStrength - a.metaStrength ||
      (a.champion < b.champion ? -1 : a.champion > b.champion ? 1 : 0),
  );
  return results.slice(0, Math.max(0, n));
}
