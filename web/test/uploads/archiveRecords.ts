// Archived match records in the record format the archive writes (version 6), small enough to
// read at a glance: a full ten-player roster and the player's own fields.
import type { MatchRecord, RosterEntry } from "../../src/archive/recordTypes";

const ROLES = ["Top", "Jungle", "Mid", "ADC", "Support"] as const;
export const WINNERS = ["Darius", "LeeSin", "Ahri", "Jinx", "Thresh"];
export const LOSERS = ["Garen", "Vi", "Zed", "Caitlyn", "Lux"];

export function rosterEntry(
  c: string,
  r: RosterEntry["r"],
  w: boolean,
  extra: Partial<RosterEntry> = {},
): RosterEntry {
  return {
    c,
    r,
    w,
    k: 8005,
    p: 0,
    pt: 8000,
    st: 8400,
    pk: [8005, 9111, 9104, 8014, 8444, 8473],
    sh: [5005, 5008, 5011],
    sp: [4, 7],
    i: 3031,
    i2: 3094,
    i3: 3036,
    b: 3006,
    s: 132,
    ...extra,
  };
}

export function fullRoster(): RosterEntry[] {
  return [
    ...WINNERS.map((c, index) => rosterEntry(c, ROLES[index] as RosterEntry["r"], true)),
    ...LOSERS.map((c, index) => rosterEntry(c, ROLES[index] as RosterEntry["r"], false)),
  ];
}

export function archiveRecord(overrides: Partial<MatchRecord> = {}): MatchRecord {
  return {
    v: 6,
    matchId: "TR1_100",
    owner: "puuid-me",
    ts: 1_760_000_000_000,
    patch: "16.16",
    queueId: 420,
    duration: 1800,
    win: true,
    champion: "Jinx",
    championId: 222,
    role: "ADC",
    kills: 7,
    deaths: 2,
    assists: 5,
    cs: 200,
    gold: 12000,
    items: [3031, 3094, 3006],
    trinket: 3363,
    spells: [4, 7],
    perks: { primaryTree: 8000, subTree: 8400, selected: [8005, 9111, 9104, 8014, 8444, 8473] },
    laneOpponent: "Caitlyn",
    laneOpponentPid: 9,
    ownPid: 4,
    allies: ["Darius", "LeeSin", "Ahri", "Thresh"],
    enemies: LOSERS,
    roster: fullRoster(),
    tl: {
      purchases: [
        [1055, 0],
        [3031, 11],
        [3094, 17],
      ],
      skills: [],
      cs: [],
      gold: [],
      killsBy: [],
    },
    ...overrides,
  };
}
