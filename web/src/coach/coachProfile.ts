// The coach's role profile: creep score per phase against a rank-scaled role benchmark, deaths,
// lane gold and kill participation, turned into strengths, weaknesses, goals and a focus line.
import { round1, round2, type MatchSlice, type Phase } from "./matchSlice";

export type CoachMetric =
  | "earlyCsPerMin"
  | "midCsPerMin"
  | "lateCsPerMin"
  | "deathsPerGame"
  | "lossDeathSwing"
  | "laneGoldDiff14"
  | "killParticipation";

export interface CoachInsight {
  metric: CoachMetric;
  value: number;
  benchmark: number;
  delta: number;
  text: string;
}

export interface CoachGoal {
  id: string;
  metric: CoachMetric;
  target: number;
  current: number;
  text: string;
  observed?: number | null;
  met?: boolean | null;
}

export type CoachStatus = "idle" | "loading" | "ready" | "partial" | "empty" | "error" | "unlinked";

interface RoleBenchmark {
  early: number;
  mid: number;
  late: number;
  deaths: number;
  kp: number;
}

const ROLE_BENCHMARKS: Readonly<Record<string, RoleBenchmark>> = {
  ADC: { early: 7, mid: 7.5, late: 7, deaths: 4.5, kp: 0.58 },
  Mid: { early: 6.8, mid: 7.2, late: 6.5, deaths: 4.5, kp: 0.6 },
  Top: { early: 6.5, mid: 6.8, late: 6, deaths: 4.8, kp: 0.5 },
  Jungle: { early: 5.5, mid: 5.8, late: 5.2, deaths: 4.8, kp: 0.65 },
  Support: { early: 1.2, mid: 1.5, late: 1.5, deaths: 5.5, kp: 0.62 },
};

export const TIER_ORDER = [
  "IRON",
  "BRONZE",
  "SILVER",
  "GOLD",
  "PLATINUM",
  "EMERALD",
  "DIAMOND",
  "MASTER",
  "GRANDMASTER",
  "CHALLENGER",
] as const;

const TIER_FACTORS: Readonly<Record<string, readonly [cs: number, deaths: number]>> = {
  IRON: [0.86, 1.18],
  BRONZE: [0.9, 1.12],
  SILVER: [0.94, 1.06],
  GOLD: [1, 1],
  PLATINUM: [1.03, 0.97],
  EMERALD: [1.05, 0.95],
  DIAMOND: [1.07, 0.93],
  MASTER: [1.09, 0.92],
  GRANDMASTER: [1.1, 0.91],
  CHALLENGER: [1.11, 0.9],
};

const PHASE_METRIC: Readonly<Record<Phase, CoachMetric>> = {
  early: "earlyCsPerMin",
  mid: "midCsPerMin",
  late: "lateCsPerMin",
};
const PHASE_LABEL: Readonly<Record<Phase, string>> = {
  early: "ilk 7 dakika",
  mid: "7-14 dakika",
  late: "14. dakika sonrası",
};
export const METRIC_LABEL_TR: Readonly<Record<CoachMetric, string>> = {
  earlyCsPerMin: "İlk 7 dk CS/dk",
  midCsPerMin: "7-14 dk CS/dk",
  lateCsPerMin: "14+ dk CS/dk",
  deathsPerGame: "Maç başına ölüm",
  lossDeathSwing: "Kayıplarda ölüm sıçraması",
  laneGoldDiff14: "14. dk koridor altın farkı",
  killParticipation: "Takım savaşı katılımı",
};

const PHASE_ROLES = new Set(["ADC", "Mid", "Top", "Jungle"]);
const LANE_GOLD_ROLES = new Set(["ADC", "Mid", "Top"]);
const GOAL_METRICS = new Set<CoachMetric>([
  "earlyCsPerMin",
  "midCsPerMin",
  "lateCsPerMin",
  "deathsPerGame",
  "killParticipation",
]);
const LOSS_SWING_LIMIT = 2.5;
const LANE_GOLD_MIN = 150;
const KP_MIN_DELTA = 0.05;

export interface SegmentAverage {
  csPerMin: number | null;
  goldPerMin: number | null;
}

export interface CoachProfile {
  games: number;
  wins: number;
  winRate: number;
  role: string;
  benchmarkSource: "static-role" | "curated-elo-band";
  rankedTier: string | null;
  minGamesMet: boolean;
  mode: "sr" | "aram";
  segmentAverages: Record<Phase, SegmentAverage>;
  segmentBenchmarks: Record<Phase, number>;
  deathsPerGame: number;
  deathsInWins: number | null;
  deathsInLosses: number | null;
  laneGoldDiffAt14: number | null;
  laneCsDiffAt10: number | null;
  killParticipation: number | null;
  impactSampled: number;
  avgKda: { kills: number; deaths: number; assists: number };
  topChampions: Array<{ championName: string; games: number; wins: number; winRate: number }>;
  focusLine: string | null;
  strengths: CoachInsight[];
  weaknesses: CoachInsight[];
  goals: CoachGoal[];
}

const mean = (values: readonly number[]) => values.reduce((sum, value) => sum + value, 0) / values.length;
const meanOrNull = (values: ReadonlyArray<number | null>, round: (value: number) => number) => {
  const known = values.filter((value): value is number => value !== null && Number.isFinite(value));
  return known.length > 0 ? round(mean(known)) : null;
};
const percent = (value: number) => `%${Math.round(value * 100)}`;

export function highestTier(entries: unknown): string | null {
  const list = (Array.isArray(entries) ? entries : []).filter(
    (entry): entry is { queueType?: unknown; tier?: unknown } => typeof entry === "object" && entry !== null,
  );
  const best = (pool: typeof list) => {
    let rank = -1;
    for (const entry of pool) {
      const index = TIER_ORDER.indexOf(String(entry.tier ?? "").toUpperCase() as (typeof TIER_ORDER)[number]);
      if (index > rank) rank = index;
    }
    return rank >= 0 ? TIER_ORDER[rank]! : null;
  };
  return (
    best(
      list.filter((entry) => entry.queueType === "RANKED_SOLO_5x5" || entry.queueType === "RANKED_SOLO_5X5"),
    ) ?? best(list)
  );
}

function insightText(
  metric: CoachMetric,
  strength: boolean,
  value: number,
  benchmark: number,
  phase?: Phase,
): string {
  switch (metric) {
    case "earlyCsPerMin":
    case "midCsPerMin":
    case "lateCsPerMin":
      return strength
        ? `${PHASE_LABEL[phase!]}: ${value} CS/dk — hedef bandın (${benchmark}) üzerindesin, bu temponu koru.`
        : `${PHASE_LABEL[phase!]}: ${value} CS/dk — hedef bant ${benchmark}. Bu dilimde dalga kontrolüne öncelik ver.`;
    case "deathsPerGame":
      return strength
        ? `Maç başına ${value} ölüm — rol ortalamasının (${benchmark}) altında, ölüm disiplinin güçlü.`
        : `Maç başına ${value} ölüm — rol ortalaması ${benchmark}. Kayıp takaslardan sonra geri çekilme penceresini erken seç.`;
    case "lossDeathSwing":
      return `Kayıplarda ölümlerin galibiyetlere göre +${value} artıyor — geride kaldığında oyunu zorlamak yerine tempo düşürüp scaling'e oyna.`;
    case "laneGoldDiff14":
      return strength
        ? `14. dakikada koridor rakibine karşı ortalama +${value} altın öndesin — bu lead'i kule/tempo baskısına çevir.`
        : `14. dakikada koridor rakibine karşı ortalama ${value} altın geridesin — dalga kontrolü ve güvenli farm ile açığı kapat.`;
    case "killParticipation":
      return strength
        ? `Takım savaşı katılımın ${percent(value)} — rol bandının (${percent(benchmark)}) üzerinde, haritada doğru yerlerdesin.`
        : `Takım savaşı katılımın ${percent(value)} — rol bandı ${percent(benchmark)}. Objektif öncesi rotasyonlarda takımla topla.`;
  }
}

export function goalText(metric: CoachMetric, current: number, target: number, benchmark: number): string {
  const shown = (value: number) => (metric === "killParticipation" ? percent(value) : String(value));
  const unit = metric === "killParticipation" ? "" : metric === "deathsPerGame" ? " ölüm" : " CS/dk";
  return `${METRIC_LABEL_TR[metric]}: ${shown(current)} → ${shown(target)}${unit} (bant: ${shown(benchmark)}).`;
}

export function coachProfile(
  slices: readonly MatchSlice[],
  role: string,
  { rankedTier = null, gameMode = "sr" }: { rankedTier?: string | null; gameMode?: string } = {},
): CoachProfile {
  const mode: "sr" | "aram" = gameMode === "aram" ? "aram" : "sr";
  const base = ROLE_BENCHMARKS[role] ?? ROLE_BENCHMARKS.ADC!;
  const factors = rankedTier ? TIER_FACTORS[rankedTier.toUpperCase()] : undefined;
  const [csFactor, deathFactor] = factors ?? [1, 1];
  const scaled = (value: number, factor: number) => (factors ? round1(value * factor) : value);
  const benchmarks: Record<Phase, number> = {
    early: scaled(base.early, csFactor),
    mid: scaled(base.mid, csFactor),
    late: scaled(base.late, csFactor),
  };
  const deathBenchmark = scaled(base.deaths, deathFactor);
  const games = slices.length;
  const wins = slices.filter((slice) => slice.win).length;
  const winsDeaths = slices.filter((slice) => slice.win).map((slice) => slice.deaths);
  const lossDeaths = slices.filter((slice) => !slice.win).map((slice) => slice.deaths);

  const segmentAverages = {} as Record<Phase, SegmentAverage>;
  for (const phase of ["early", "mid", "late"] as const) {
    const found = slices
      .map((slice) => slice.segments.find((segment) => segment.segment === phase))
      .filter((segment) => segment !== undefined && segment.minutes > 0);
    segmentAverages[phase] =
      found.length > 0
        ? {
            csPerMin: round1(mean(found.map((s) => s!.csPerMin))),
            goldPerMin: Math.round(mean(found.map((s) => s!.goldPerMin))),
          }
        : { csPerMin: null, goldPerMin: null };
  }
  const deathsPerGame = games > 0 ? round1(mean(slices.map((slice) => slice.deaths))) : 0;
  const deathsInWins = winsDeaths.length > 0 ? round1(mean(winsDeaths)) : null;
  const deathsInLosses = lossDeaths.length > 0 ? round1(mean(lossDeaths)) : null;
  const laneGoldDiffAt14 =
    mode === "sr"
      ? meanOrNull(
          slices.map((s) => s.laneGoldDiffAt14),
          Math.round,
        )
      : null;
  const laneCsDiffAt10 =
    mode === "sr"
      ? meanOrNull(
          slices.map((s) => s.laneCsDiffAt10),
          round1,
        )
      : null;
  const killParticipation = meanOrNull(
    slices.map((s) => s.killParticipation),
    round2,
  );
  const impactSampled = slices.filter(
    (slice) => (mode === "sr" && slice.laneGoldDiffAt14 !== null) || slice.killParticipation !== null,
  ).length;

  const strengths: CoachInsight[] = [];
  const weaknesses: CoachInsight[] = [];
  const add = (
    metric: CoachMetric,
    strength: boolean,
    value: number,
    benchmark: number,
    delta: number,
    phase?: Phase,
  ) =>
    (strength ? strengths : weaknesses).push({
      metric,
      value,
      benchmark,
      delta,
      text: insightText(metric, strength, value, benchmark, phase),
    });
  if (mode === "sr" && games > 0) {
    if (PHASE_ROLES.has(role)) {
      for (const phase of ["early", "mid", "late"] as const) {
        const average = segmentAverages[phase].csPerMin;
        if (average === null) continue;
        const delta = round1(average - benchmarks[phase]);
        add(PHASE_METRIC[phase], delta >= 0, average, benchmarks[phase], delta, phase);
      }
    }
    const deathDelta = round1(deathsPerGame - deathBenchmark);
    add("deathsPerGame", deathDelta <= 0, deathsPerGame, deathBenchmark, deathDelta);
    if (deathsInWins !== null && deathsInLosses !== null) {
      const swing = round1(deathsInLosses - deathsInWins);
      if (swing >= LOSS_SWING_LIMIT)
        add("lossDeathSwing", false, swing, LOSS_SWING_LIMIT, round1(swing - LOSS_SWING_LIMIT));
    }
    if (
      LANE_GOLD_ROLES.has(role) &&
      laneGoldDiffAt14 !== null &&
      Math.abs(laneGoldDiffAt14) >= LANE_GOLD_MIN
    ) {
      add("laneGoldDiff14", laneGoldDiffAt14 >= 0, laneGoldDiffAt14, 0, laneGoldDiffAt14);
    }
    if (killParticipation !== null) {
      const delta = round2(killParticipation - base.kp);
      if (Math.abs(delta) >= KP_MIN_DELTA - 1e-9)
        add("killParticipation", delta > 0, killParticipation, base.kp, delta);
    }
  }
  const byDelta = (a: CoachInsight, b: CoachInsight) => Math.abs(b.delta) - Math.abs(a.delta);
  strengths.sort(byDelta);
  weaknesses.sort(byDelta);
  const goals = weaknesses
    .filter((insight) => GOAL_METRICS.has(insight.metric))
    .slice(0, 2)
    .map((insight): CoachGoal => {
      const raw = insight.value + (insight.benchmark - insight.value) * 0.4;
      const target = insight.metric === "killParticipation" ? round2(raw) : round1(raw);
      return {
        id: `goal-${insight.metric}`,
        metric: insight.metric,
        target,
        current: insight.value,
        text: goalText(insight.metric, insight.value, target, insight.benchmark),
      };
    });

  const byChampion = new Map<string, { games: number; wins: number }>();
  for (const slice of slices) {
    const entry = byChampion.get(slice.championName) ?? { games: 0, wins: 0 };
    entry.games += 1;
    if (slice.win) entry.wins += 1;
    byChampion.set(slice.championName, entry);
  }
  const topChampions = [...byChampion]
    .map(([championName, entry]) => ({ championName, ...entry, winRate: entry.wins / entry.games }))
    .sort((a, b) => b.games - a.games || b.winRate - a.winRate)
    .slice(0, 4);

  const focusLine = weaknesses[0]
    ? weaknesses[0].text
    : strengths[0]
      ? `Güçlü yönünü koru: ${strengths[0].text}`
      : games > 0
        ? mode === "aram"
          ? "ARAM örneklemi — rol bandı kıyası yok; hedefler kendi tabanından okunur."
          : "Bu örneklemde net bir zayıf sinyal yok — tutarlı maç oynamaya devam et."
        : null;

  return {
    games,
    wins,
    winRate: games > 0 ? wins / games : 0,
    role,
    benchmarkSource: factors ? "curated-elo-band" : "static-role",
    rankedTier: factors ? rankedTier!.toUpperCase() : null,
    minGamesMet: games >= 5,
    mode,
    segmentAverages,
    segmentBenchmarks: benchmarks,
    deathsPerGame,
    deathsInWins,
    deathsInLosses,
    laneGoldDiffAt14,
    laneCsDiffAt10,
    killParticipation,
    impactSampled,
    avgKda: {
      kills: games > 0 ? round1(mean(slices.map((slice) => slice.kills))) : 0,
      deaths: deathsPerGame,
      assists: games > 0 ? round1(mean(slices.map((slice) => slice.assists))) : 0,
    },
    topChampions,
    focusLine,
    strengths: strengths.slice(0, 3),
    weaknesses: weaknesses.slice(0, 3),
    goals,
  };
}

export function observedFor(metric: CoachMetric, slice: MatchSlice): number | null {
  const phase = (["early", "mid", "late"] as const).find((entry) => PHASE_METRIC[entry] === metric);
  if (phase) {
    const segment = slice.segments.find((entry) => entry.segment === phase && entry.minutes > 0);
    return segment ? segment.csPerMin : null;
  }
  if (metric === "deathsPerGame") return slice.deaths;
  if (metric === "laneGoldDiff14") return slice.laneGoldDiffAt14;
  if (metric === "killParticipation") return slice.killParticipation;
  return null;
}

export function goalProgress(goals: readonly CoachGoal[], slice: MatchSlice | null): CoachGoal[] {
  return goals.map((goal) => {
    const observed = slice ? observedFor(goal.metric, slice) : null;
    if (observed === null) return { ...goal, observed: null, met: null };
    const lowerIsBetter = goal.metric === "deathsPerGame" || goal.metric === "lossDeathSwing";
    return { ...goal, observed, met: lowerIsBetter ? observed <= goal.target : observed >= goal.target };
  });
}
