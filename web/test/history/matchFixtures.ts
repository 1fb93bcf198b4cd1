// A small match detail and timeline of the statistics service: the player (participant 1) on team
// 100, a lane opponent, and three deaths with and without assists.
export const OWN_PUUID = "me-puuid";

const participant = (index: number, change: Record<string, unknown>) => ({
  puuid: `p-${index}`,
  teamId: index <= 5 ? 100 : 200,
  teamPosition: ["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"][(index - 1) % 5],
  championName: "Garen",
  riotIdGameName: `Player ${index}`,
  kills: 1,
  deaths: 1,
  assists: 1,
  goldEarned: 9000,
  totalMinionsKilled: 150,
  neutralMinionsKilled: 0,
  totalDamageDealtToChampions: 10000,
  visionScore: 20,
  wardsPlaced: 8,
  wardsKilled: 2,
  firstBloodKill: false,
  item0: 3078,
  item6: 3340,
  ...change,
});

export function matchDetail(matchId: string) {
  return {
    metadata: { matchId },
    info: {
      queueId: 420,
      participants: [
        participant(1, {
          puuid: OWN_PUUID,
          championName: "Ahri",
          riotIdGameName: "<b>Me</b>",
          teamPosition: "MIDDLE",
          kills: 6,
          totalDamageDealtToChampions: 24000,
          firstBloodKill: true,
        }),
        ...[2, 3, 4, 5].map((index) => participant(index, {})),
        participant(6, { championName: "Zed", teamPosition: "MIDDLE", totalMinionsKilled: 130 }),
        ...[7, 8, 9, 10].map((index) => participant(index, {})),
      ],
    },
  };
}

export function matchTimeline(matchId: string) {
  return {
    metadata: {
      matchId,
      participants: [OWN_PUUID, "p-2", "p-3", "p-4", "p-5", "p-6", "p-7", "p-8", "p-9", "p-10"],
    },
    info: {
      frames: [
        {
          events: [
            {
              type: "CHAMPION_KILL",
              victimId: 1,
              killerId: 6,
              assistingParticipantIds: [],
              position: { x: 7435, y: 7435 },
              timestamp: 300_000,
              bounty: 300,
            },
            {
              type: "CHAMPION_KILL",
              victimId: 6,
              killerId: 1,
              position: { x: 100, y: 100 },
              timestamp: 400_000,
            },
          ],
        },
        {
          events: [
            {
              type: "CHAMPION_KILL",
              victimId: 1,
              killerId: 0,
              position: { x: 14870, y: 0 },
              timestamp: 1_600_000,
            },
            {
              type: "CHAMPION_KILL",
              victimId: 1,
              killerId: 7,
              assistingParticipantIds: [8, 9, 10],
              position: { x: 0, y: 14870 },
              timestamp: 900_000,
            },
            { type: "CHAMPION_KILL", victimId: 1, killerId: 7, position: { x: "1" }, timestamp: 950_000 },
          ],
        },
      ],
    },
  };
}
