// The fake statistics service's ladder answers: a tier list mixing live, curated and mock rows,
// and community statistics for the meta page's patch changes and the ARAM and Arena ladders.

const confidence = (level: string, score: number, sampleSize: number) => ({ level, score, sampleSize });

// Rows name roles and champions the way the tier list does (ADC, "Miss Fortune"); the community
// documents below use the service's role names and the game's names (BOTTOM, MissFortune).
const TIER_ROWS = [
  {
    championId: 21,
    championName: "Miss Fortune",
    role: "ADC",
    tier: "S+",
    winRate: 0.551,
    adjustedWinRate: 0.546,
    pickRate: 0.14,
    banRate: 0.06,
    games: 20_000,
    roleShare: 0.97,
    source: "live",
    confidence: confidence("high", 96, 20_000),
  },
  {
    championId: 222,
    championName: "Jinx",
    role: "ADC",
    tier: "S",
    winRate: 0.53,
    adjustedWinRate: 0.53,
    pickRate: 0.11,
    banRate: 0.04,
    games: 0,
    roleShare: 0.92,
    source: "curated",
    confidence: confidence("medium", 60, 0),
  },
  {
    championId: 99,
    championName: "Lux",
    role: "ADC",
    tier: "B",
    winRate: 0.49,
    adjustedWinRate: 0.495,
    pickRate: 0.02,
    banRate: 0.01,
    games: 900,
    roleShare: 0.2,
    source: "mock",
    confidence: confidence("low", 30, 900),
  },
  {
    championId: 115,
    championName: "Ziggs",
    role: "ADC",
    tier: "A",
    winRate: 0.52,
    adjustedWinRate: 0.505,
    pickRate: 0.01,
    banRate: 0.002,
    games: 29,
    roleShare: 0.6,
    source: "live",
    confidence: confidence("low", 12, 29),
  },
];

export function tierListAnswer(role: string, params: URLSearchParams) {
  return {
    patch: params.get("patch") ?? "",
    rows: TIER_ROWS.map((row, index) => ({
      rank: index + 1,
      ...row,
      role: role === "BOTTOM" ? row.role : role,
    })),
    metadata: {
      source: "mixed",
      quality: "high",
      stale: false,
      eligibleMatches: 48_210,
      communityGames: 30_000,
      methodology: { priorGames: 500, weights: { winRate: 0.6, pickRate: 0.25, banRate: 0.15 } },
    },
  };
}

// Win rates per patch: Miss Fortune moves from 0.52 to 0.55 over 10,000 games each (a proven
// change of +3.0), Jinx the same over 1,000 games each (not proven).
const SR_PATCHES: Record<string, Record<string, { games: number; wins: number }>> = {
  "16.16": { MissFortune: { games: 10_000, wins: 5_500 }, Jinx: { games: 1_000, wins: 550 } },
  "16.15": { MissFortune: { games: 10_000, wins: 5_200 }, Jinx: { games: 1_000, wins: 520 } },
};

function summonersRift(patch: string | null) {
  const champions = SR_PATCHES[patch ?? ""];
  if (!champions) return { patch, mode: "sr", champions: {} };
  return {
    patch,
    mode: "sr",
    champions: Object.fromEntries(
      Object.entries(champions).map(([name, stats]) => [name, { ...stats, byRole: { BOTTOM: stats } }]),
    ),
  };
}

const MODE_CHAMPIONS: Record<string, Record<string, { games: number; wins: number; rawGames: number }>> = {
  aram: {
    Jinx: { games: 400, wins: 224, rawGames: 410 },
    MonkeyKing: { games: 300, wins: 159, rawGames: 300 },
    Lux: { games: 250, wins: 120, rawGames: 260 },
  },
  arena: {
    Kayn: { games: 200, wins: 110, rawGames: 200 },
  },
};

export function globalMetaAnswer(params: URLSearchParams) {
  const mode = params.get("mode") ?? "sr";
  if (mode === "sr") return summonersRift(params.get("patch"));
  const champions = MODE_CHAMPIONS[mode] ?? {};
  const rawRows = Object.values(champions).reduce((sum, entry) => sum + entry.rawGames, 0);
  return {
    mode,
    currentPatch: params.get("currentPatch"),
    champions,
    rawRows,
    poolWinRate: 0.5,
    patches: [{ patch: params.get("currentPatch") ?? "", weight: 1, rows: rawRows }],
  };
}
