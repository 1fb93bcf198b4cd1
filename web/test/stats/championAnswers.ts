// The statistics service's champion answers: Jinx with community statistics and a month of trends,
// Ashe with a single day that had games, everyone else without data.
const DAY_MS = 86_400_000;
const SINCE = Date.UTC(2026, 10, 16);
const isoDay = (offset: number) => new Date(SINCE + offset * DAY_MS).toISOString().slice(0, 10);

export function championStatsAnswer(params: URLSearchParams) {
  const name = params.get("name");
  if (name !== "Jinx") return { name, games: 0 };
  const roleStats = (games: number) => ({
    games,
    rawGames: games,
    itemSets: [
      {
        items: ["6672", "3031", "3094"],
        games: Math.round(games * 0.4),
        wins: Math.round(games * 0.22),
        rawGames: 0,
      },
    ],
    spellPairs: [
      { value: "4007", games: Math.round(games * 0.8), wins: Math.round(games * 0.42), rawGames: 0 },
    ],
    boots: [{ value: "3006", games: Math.round(games * 0.7), wins: Math.round(games * 0.37), rawGames: 0 }],
  });
  return {
    games: 12_400,
    wins: 6_450,
    roleTotal: 12_400,
    roles: [
      { role: "ADC", games: 12_000, wins: 6_250 },
      { role: "Mid", games: 400, wins: 200 },
    ],
    computedAt: Date.now() - 5 * 60_000,
    byRole: { ADC: roleStats(12_000), Mid: roleStats(400) },
  };
}

export function championTrendsAnswer(params: URLSearchParams) {
  const name = params.get("name");
  if (name === "Ashe") {
    return {
      since: isoDay(0),
      days: [
        { day: isoDay(0), games: 0, wins: 0, totalGames: 0, bans: null },
        { day: isoDay(1), games: 120, wins: 64, totalGames: 3_000, bans: 40 },
      ],
    };
  }
  if (name !== "Jinx") return { since: null, days: [] };
  return {
    since: isoDay(0),
    days: Array.from({ length: 30 }, (_, day) => ({
      day: isoDay(day),
      games: 400 + day,
      wins: 200 + (day % 7) * 3,
      totalGames: 4_000,
      bans: 300 - day,
    })),
  };
}
