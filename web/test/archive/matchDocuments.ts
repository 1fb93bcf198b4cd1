// Small match and timeline documents in the statistics service's form, for record tests and the
// sync's fake provider.
type Doc = Record<string, unknown>;

export interface PlayerDescription {
  puuid: string;
  champion: string;
  championId?: number;
  team: 100 | 200;
  position: string;
  win?: boolean;
  kills?: number;
  extra?: Doc;
}

export function participant(player: PlayerDescription, index: number): Doc {
  return {
    participantId: index + 1,
    puuid: player.puuid,
    championName: player.champion,
    championId: player.championId ?? 100 + index,
    teamId: player.team,
    teamPosition: player.position,
    win: player.win ?? player.team === 100,
    kills: player.kills ?? index,
    deaths: 2,
    assists: 3,
    totalMinionsKilled: 150,
    neutralMinionsKilled: 10,
    goldEarned: 11000,
    item0: 3153,
    item1: 0,
    item2: 3006,
    item6: 3340,
    summoner1Id: 4,
    summoner2Id: 7,
    perks: {
      statPerks: { offense: 5005, flex: 5008, defense: 5011 },
      styles: [
        { description: "primaryStyle", style: 8000, selections: [{ perk: 8008 }, { perk: 9111 }] },
        { description: "subStyle", style: 8100, selections: [{ perk: 8139 }] },
      ],
    },
    ...player.extra,
  };
}

export const DUO_PLAYERS: PlayerDescription[] = [
  { puuid: "me", champion: "Jinx", championId: 222, team: 100, position: "BOTTOM", win: true, kills: 7 },
  { puuid: "ally", champion: "Thresh", championId: 412, team: 100, position: "UTILITY", win: true, kills: 1 },
  { puuid: "foe-adc", champion: "Caitlyn", championId: 51, team: 200, position: "BOTTOM", win: false },
  { puuid: "foe-sup", champion: "Lux", championId: 99, team: 200, position: "UTILITY", win: false },
];

export function matchDocument(
  matchId: string,
  options: { players?: PlayerDescription[]; info?: Doc; creation?: number } = {},
): Doc {
  const players = options.players ?? DUO_PLAYERS;
  return {
    metadata: { matchId, participants: players.map((player) => player.puuid) },
    info: {
      gameCreation: options.creation ?? 1_760_000_000_000,
      gameDuration: 1800,
      gameVersion: "16.16.532.1234",
      queueId: 420,
      participants: players.map(participant),
      teams: [
        { teamId: 100, bans: [{ championId: 55 }, { championId: -1 }] },
        { teamId: 200, bans: [{ championId: 157 }] },
      ],
      ...options.info,
    },
  };
}

export const purchase = (participantId: number, itemId: number, minute: number) => ({
  type: "ITEM_PURCHASED",
  participantId,
  itemId,
  timestamp: minute * 60_000,
});
export const undo = (participantId: number, beforeId: number) => ({
  type: "ITEM_UNDO",
  participantId,
  beforeId,
});
export const skill = (participantId: number, skillSlot: number) => ({
  type: "SKILL_LEVEL_UP",
  participantId,
  skillSlot,
});
export const kill = (killerId: number, victimId: number) => ({ type: "CHAMPION_KILL", killerId, victimId });

export function timelineDocument(
  matchId: string,
  events: Doc[],
  options: { puuids?: string[]; frames?: number } = {},
): Doc {
  const puuids = options.puuids ?? DUO_PLAYERS.map((player) => player.puuid);
  const frameCount = options.frames ?? 2;
  const frames = Array.from({ length: frameCount }, (_, index) => ({
    timestamp: index * 60_000,
    participantFrames: Object.fromEntries(
      puuids.map((_, pid) => [
        String(pid + 1),
        {
          minionsKilled: index * (pid + 5),
          jungleMinionsKilled: index,
          totalGold: 500 + index * 100 * (pid + 1),
        },
      ]),
    ),
    events: index === frameCount - 1 ? events : [],
  }));
  return { metadata: { matchId, participants: puuids }, info: { frames } };
}
