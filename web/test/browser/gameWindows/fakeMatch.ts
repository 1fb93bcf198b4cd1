// One fixed match for the pictures of the game windows: the same teams in champion select, on
// the loading board and in the live game, at a fixed game time, with items the test CDN knows.
export const MATCH_TIME = Date.UTC(2026, 2, 14, 18, 30);

const slot = (lane: string, champion: string, playerLabel: string) => ({ lane, champion, playerLabel });

export const loadingSnapshot = () =>
  JSON.stringify({
    schemaVersion: 2,
    finalized: true,
    sessionId: "pictures",
    createdAt: MATCH_TIME - 60_000,
    draft: {
      patchVersion: "16.1",
      dataSource: "computed",
      mode: "Live Champ Select",
      playerRole: "Mid",
      playerRoleSource: "riot-position",
      localIntentChampion: null,
      championPool: [],
      allyTeam: [
        slot("Top", "garen", "Stonewall#EUW"),
        slot("Jungle", "lee-sin", "Quiet Step#EUW"),
        slot("Mid", "ahri", "Me#1"),
        slot("ADC", "jinx", "Rocket Girl#EUW"),
        slot("Support", "thresh", "Lantern#EUW"),
      ],
      enemyTeam: [
        slot("Top", "darius", "Axe#EUW"),
        slot("Jungle", "viego", "Mist#EUW"),
        slot("Mid", "lux", "Prism#EUW"),
        slot("ADC", "caitlyn", "Piltover#EUW"),
        slot("Support", "leona", "Dawn#EUW"),
      ],
      unassignedAllyChampions: [],
      unassignedEnemyChampions: [],
      allyTags: [],
      enemyTags: [],
      benchChampions: [],
      bans: [],
      isAram: false,
      modeKey: "sr",
    },
  });

export const relicContext = () =>
  JSON.stringify({
    champion: "Jinx",
    mode: "mayhemClassic",
    planItems: [3031, 6672],
    planIsAp: false,
    ts: 1,
  });

export const storedSkins = () => {
  const names = ["Arcade Ahri", "Dynasty Ahri", "K/DA Ahri", "Spirit Blossom Ahri", "Star Guardian Ahri"];
  return JSON.stringify({
    v: 2,
    owner: "anon",
    ids: names.map((_, index) => 103001 + index),
    at: MATCH_TIME,
    records: names.map((name, index) => ({
      id: 103001 + index,
      championId: 103,
      name,
      isBase: false,
      rarity: index === 3 ? "kLegendary" : "kEpic",
    })),
  });
};

const player = (team: string, position: string, champion: string, extra: Record<string, unknown> = {}) => ({
  team,
  is_local: false,
  is_bot: false,
  position,
  champion,
  cs: 80,
  level: 9,
  kills: 2,
  deaths: 1,
  assists: 3,
  item_ids: [1036, 3111],
  ...extra,
});

/** The live game twelve and a half minutes in, as the game's endpoint reports it to the overlays. */
export const liveMatch = () => ({
  overlay: {
    in_game: true,
    game_time: 754,
    champion: "Ahri",
    level: 10,
    cs: 96,
    kills: 3,
    deaths: 1,
    assists: 4,
    q_level: 5,
    w_level: 1,
    e_level: 2,
    r_level: 1,
    trinket_item_id: 3340,
    trinket_ready: true,
    trinket_count: 2,
    game_mode: "CLASSIC",
    own_items: [3089, 3111],
  },
  roster: {
    in_game: true,
    game_mode: "CLASSIC",
    game_time: 754,
    players: [
      player("ORDER", "TOP", "Garen"),
      player("ORDER", "JUNGLE", "LeeSin"),
      player("ORDER", "MIDDLE", "Ahri", { is_local: true, cs: 96, item_ids: [3089, 3111] }),
      player("ORDER", "BOTTOM", "Jinx"),
      player("ORDER", "UTILITY", "Thresh"),
      player("CHAOS", "TOP", "Darius", { item_ids: [6672, 1038] }),
      player("CHAOS", "JUNGLE", "Viego"),
      player("CHAOS", "MIDDLE", "Lux", { cs: 88 }),
      player("CHAOS", "BOTTOM", "Caitlyn"),
      player("CHAOS", "UTILITY", "Leona"),
    ],
  },
  objectives: [{ kind: "dragon", subtype: "Fire", team: "ORDER", game_time: 400 }],
});

/** Champion select of the same teams, the player on bottom with Jinx, as the client reports it. */
export const champSelect = () => {
  const cell = (cellId: number, assignedPosition: string, championId: number) => ({
    cellId,
    assignedPosition,
    championId,
  });
  return {
    gameId: 9002,
    localPlayerCellId: 3,
    myTeam: [
      cell(0, "top", 86),
      cell(1, "jungle", 64),
      cell(2, "middle", 103),
      cell(3, "bottom", 222),
      cell(4, "utility", 412),
    ],
    theirTeam: [
      cell(5, "top", 122),
      cell(6, "jungle", 234),
      cell(7, "middle", 99),
      cell(8, "bottom", 51),
      cell(9, "utility", 89),
    ],
    actions: [[{ type: "pick", actorCellId: 3, championId: 222, completed: true, isInProgress: false }]],
    timer: { phase: "FINALIZATION", adjustedTimeLeftInPhase: 10_000 },
  };
};
