// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  DUO_PLAYERS,
  kill,
  matchDocument,
  purchase,
  skill,
  timelineDocument,
  undo,
  type PlayerDescription,
} from "../../test/archive/matchDocuments";
import { communityChannelOf, poolChannelOf } from "./channels";
import { buildClientMatchRecord, recordsFromClientHistory } from "./clientRecord";
import { recordFromMatch } from "./matchRecord";
import { enrichRoster, timelineForOwner } from "./timeline";

const withPlayer = (index: number, change: Partial<PlayerDescription>) =>
  DUO_PLAYERS.map((player, at) => (at === index ? { ...player, ...change } : player));

const ROSTER_PERKS = `"k":8008,"p":%P,"pt":8000,"st":8100,"pk":[8008,9111,8139],"sh":[5005,5008,5011],"sp":[4,7]`;
const rosterEntry = (champion: string, role: string, win: boolean, pid: number) =>
  `{"c":"${champion}","r":"${role}","w":${win},${ROSTER_PERKS.replace("%P", String(pid))}}`;

const GOLDEN =
  '{"v":6,"bans":[55,157],"matchId":"TR1_42","owner":"me","ts":1760000000000,"patch":"16.16","queueId":420,' +
  '"duration":1800,"win":true,"champion":"Jinx","championId":222,"role":"ADC","kills":7,"deaths":2,"assists":3,' +
  '"cs":160,"gold":11000,"stats":{"vs":31,"wp":0,"wk":0,"cw":0,"tt":0,"tl":0,"it":0,"il":0,"dk":0,"bk":0,"os":0,' +
  '"dobj":0,"dtur":0,"dt":0,"td":0,"cc":0,"heal":0,"fb":1,"ft":0,"ejg":0},"ch":{"kp":0.6,"kda":5,"soloKills":2},' +
  '"penta":1,"damage":{"physical":20000,"magic":0,"true":0},"items":[3153,3006],"trinket":3340,"spells":[4,7],' +
  '"perks":{"primaryTree":8000,"subTree":8100,"selected":[8008,9111,8139],"shards":[5005,5008,5011]},' +
  '"laneOpponent":"Caitlyn","laneOpponentPid":3,"ownPid":1,"teamKills":8,"allies":["Thresh"],' +
  '"enemies":["Caitlyn","Lux"],"roster":[' +
  [
    rosterEntry("Jinx", "ADC", true, 1),
    rosterEntry("Thresh", "Support", true, 2),
    rosterEntry("Caitlyn", "ADC", false, 3),
    rosterEntry("Lux", "Support", false, 4),
  ].join(",") +
  "]}";

describe("recordFromMatch", () => {
  it("writes the record with every key in its fixed order", () => {
    const players = withPlayer(0, {
      extra: {
        visionScore: 31,
        firstBloodKill: true,
        pentaKills: 1,
        physicalDamageDealtToChampions: 20000,
        challenges: { kda: 5, killParticipation: 0.6, soloKills: 2, unknownFigure: 1, dragonTakedowns: "3" },
      },
    });
    expect(JSON.stringify(recordFromMatch(matchDocument("TR1_42", { players }), "me"))).toBe(GOLDEN);
  });

  it.each([
    ["the owner did not play", matchDocument("TR1_1"), "stranger"],
    ["a demo id in lower case", matchDocument("tr1_mock_7"), "me"],
    ["a demo id in mixed case", matchDocument("TR1_Mock_7"), "me"],
    ["no champion name", matchDocument("TR1_1", { players: withPlayer(0, { champion: "" }) }), "me"],
  ])("gives no record when %s", (_name, document, owner) => {
    expect(recordFromMatch(document, owner)).toBeNull();
  });

  it.each([
    ["16.16.532.1234", "16.16"],
    ["16", "unknown"],
    [undefined, "unknown"],
  ])("reads the patch of version %s as %s", (version, patch) => {
    expect(recordFromMatch(matchDocument("TR1_1", { info: { gameVersion: version } }), "me")?.patch).toBe(
      patch,
    );
  });

  it("gives a player without a position no role and no lane opponent", () => {
    const record = recordFromMatch(
      matchDocument("TR1_1", { players: withPlayer(0, { position: "" }) }),
      "me",
    );
    expect([record?.role, record?.laneOpponent, record?.laneOpponentPid]).toEqual([null, null, null]);
  });

  it("keeps bans only when both teams list them", () => {
    const info = { teams: [{ teamId: 100, bans: [{ championId: 55 }] }, { teamId: 200 }] };
    expect(recordFromMatch(matchDocument("TR1_1", { info }), "me")).not.toHaveProperty("bans");
  });

  it("reads Arena placement, team count and augments", () => {
    const players = DUO_PLAYERS.map((player, index) => ({
      ...player,
      extra: {
        placement: index === 0 ? 3 : 8 - index,
        playerAugment1: 11,
        playerAugment2: 0,
        playerAugment4: 14,
      },
    }));
    const record = recordFromMatch(matchDocument("TR1_1", { players }), "me");
    expect([record?.placement, record?.teams, record?.augments]).toEqual([3, 7, [11, 14]]);
  });

  it("takes the blue-side bottom player of a demo roster, else the first one", () => {
    const demo = DUO_PLAYERS.map((player, index) => ({ ...player, puuid: `mock_${index}` }));
    expect(recordFromMatch(matchDocument("TR1_1", { players: demo }), "me")?.champion).toBe("Jinx");
    const noBottom = demo.map((player) => ({ ...player, position: "MIDDLE" }));
    expect(recordFromMatch(matchDocument("TR1_1", { players: noBottom.reverse() }), "me")?.champion).toBe(
      "Lux",
    );
  });
});

describe("timelines", () => {
  const events = [
    purchase(1, 1055, 0),
    purchase(1, 3006, 9),
    undo(1, 3006),
    purchase(1, 3153, 14),
    purchase(1, 3006, 15.6),
    purchase(1, 3153, 20),
    skill(1, 1),
    skill(1, 3),
    skill(1, 4),
    skill(1, 5),
    kill(3, 1),
    kill(4, 1),
    kill(3, 1),
    kill(0, 1),
    kill(1, 3),
  ];

  it("gives the owner's purchases with undo, skills, frames, differences and killers", () => {
    const timeline = timelineForOwner(timelineDocument("TR1_1", events), "me", null, 3);
    expect(timeline).toEqual({
      purchases: [
        [1055, 0],
        [3153, 14],
        [3006, 16],
        [3153, 20],
      ],
      skills: [1, 3, 4],
      cs: [0, 6],
      gold: [500, 600],
      csDiff: [0, -2],
      goldDiff: [0, -200],
      killsBy: [
        [3, 2],
        [4, 1],
      ],
    });
    expect(Object.keys(timeline ?? {})).toEqual([
      "purchases",
      "skills",
      "cs",
      "gold",
      "csDiff",
      "goldDiff",
      "killsBy",
    ]);
  });

  it("falls back to the record's own number and has no differences without an opponent", () => {
    const timeline = timelineForOwner(timelineDocument("TR1_1", [], { puuids: ["a", "b"] }), "me", 2, null);
    expect(timeline).toEqual({ purchases: [], skills: [], cs: [0, 7], gold: [500, 700], killsBy: [] });
    expect(timelineForOwner(timelineDocument("TR1_1", [], { puuids: ["a"] }), "me", null, null)).toBeNull();
  });

  it("fills first completed items, boots and skill max into the roster", () => {
    const roster = recordFromMatch(matchDocument("TR1_1"), "me")?.roster ?? [];
    const levels = [1, 2, 1, 3, 1, 4, 1, 2, 1, 2].map((slot) => skill(2, slot));
    const more = [purchase(2, 3153, 10), purchase(2, 3031, 12), purchase(2, 3153, 13), purchase(2, 3009, 14)];
    const enriched = enrichRoster(roster, timelineDocument("TR1_1", [...events, ...levels, ...more]));
    expect(enriched[0]).toMatchObject({ i: 3153, b: 3006 });
    expect(enriched[0]).not.toHaveProperty("i2");
    expect(enriched[1]).toMatchObject({ i: 3153, i2: 3031, b: 3009, s: 123 });
    expect(enriched[2]).not.toHaveProperty("i");
  });

  it("leaves the roster as it was when the timeline has no events", () => {
    const roster = recordFromMatch(matchDocument("TR1_1"), "me")?.roster ?? [];
    expect(enrichRoster(roster, timelineDocument("TR1_1", []))).toEqual(roster);
  });
});

describe("client history records", () => {
  const game = (extra: Record<string, unknown> = {}) => ({
    gameId: 123,
    platformId: "EUW1",
    gameCreation: 1_750_000_000_000,
    gameDuration: 1_834_000,
    gameVersion: "16.15.700.1",
    queueId: 420,
    participantIdentities: [
      { participantId: 1, player: { puuid: "someone" } },
      { participantId: 2, player: { puuid: "me" } },
    ],
    participants: [
      { participantId: 1, teamId: 100, championId: 222, stats: { win: true } },
      {
        participantId: 2,
        teamId: 200,
        championId: 21,
        spell1Id: 4,
        spell2Id: 14,
        timeline: { lane: "BOTTOM", role: "DUO_SUPPORT" },
        stats: {
          win: false,
          kills: 3,
          deaths: 4,
          assists: 5,
          totalMinionsKilled: 30,
          neutralMinionsKilled: 2,
          goldEarned: 7000,
          item0: 3153,
          item1: 0,
          item6: 3364,
          perk0: 8005,
          perk1: 9111,
          perkPrimaryStyle: 8000,
          perkSubStyle: 8300,
          statPerk0: 5005,
          statPerk1: 5008,
          statPerk2: 5011,
        },
      },
    ],
    ...extra,
  });

  it("builds the record with its own keys in order", () => {
    expect(JSON.stringify(buildClientMatchRecord(game(), "me"))).toBe(
      '{"v":6,"matchId":"EUW1_123","owner":"me","ts":1750000000000,"patch":"16.15","queueId":420,"duration":1834,' +
        '"win":false,"champion":"MissFortune","championId":21,"role":"Support","kills":3,"deaths":4,"assists":5,' +
        '"cs":32,"gold":7000,"items":[3153],"trinket":3364,"spells":[4,14],"perks":{"primaryTree":8000,' +
        '"subTree":8300,"selected":[8005,9111],"shards":[5005,5008,5011]},"laneOpponent":null,"laneOpponentPid":null,' +
        '"ownPid":2,"allies":[],"enemies":["Jinx"]}',
    );
  });

  it.each([
    ["gameId 123 on EUW1", {}, { matchId: "EUW1_123", duration: 1834 }],
    ["its own id text", { gameIdString: "KR_9" }, { matchId: "KR_9" }],
    ["no platform", { platformId: undefined }, { matchId: "UNKNOWN_123" }],
    ["no game id", { gameId: 0, matchId: "TR1_5" }, { matchId: "TR1_5" }],
    ["a duration in seconds", { gameDuration: 1834 }, { duration: 1834 }],
    ["a duration of exactly 50,000", { gameDuration: 50_000 }, { duration: 50_000 }],
    ["a duration just above 50,000", { gameDuration: 50_600 }, { duration: 51 }],
  ])("reads %s", (_name, extra, expected) => {
    expect(buildClientMatchRecord(game(extra), "me")).toMatchObject(expected);
  });

  it.each([
    ["DUO_CARRY", "BOTTOM", "ADC"],
    ["SUPPORT", "BOT", "Support"],
    ["SOLO", "MID", "Mid"],
    ["NONE", "JUNGLE", "Jungle"],
  ])("gives the lane %s/%s the role %s", (timelineRole, lane, role) => {
    const base = game();
    const participants = base.participants.map((entry) =>
      entry.participantId === 2 ? { ...entry, timeline: { lane, role: timelineRole } } : entry,
    );
    expect(buildClientMatchRecord({ ...base, participants }, "me")?.role).toBe(role);
  });

  it("finds the game list in each known form and drops repeated ids", () => {
    const one = game();
    for (const payload of [
      { games: { games: [one, one] } },
      { games: [one] },
      { gamesMap: { a: one } },
      [one],
    ]) {
      expect(recordsFromClientHistory(payload, "me").map((record) => record.matchId)).toEqual(["EUW1_123"]);
    }
  });

  it("names an unknown champion by its id and skips a game without the player", () => {
    const unknown = game({
      participantIdentities: [],
      participants: [{ participantId: 1, teamId: 100, championId: 9999, isCurrentPlayer: true, stats: {} }],
    });
    expect(buildClientMatchRecord(unknown, "me")?.champion).toBe("Champ9999");
    expect(buildClientMatchRecord(game({ participantIdentities: [] }), "me")).toBeNull();
  });
});

describe("channels", () => {
  it.each([
    ["all", "sr"],
    ["aram", "aram"],
    ["nonsense", null],
  ])("community channel of %s", (mode, channel) => {
    expect(communityChannelOf(mode)).toBe(channel);
  });

  it("pool channel of a queue id", () => {
    expect(poolChannelOf(420)).toBe("sr");
    expect(poolChannelOf(-5)).toBeNull();
  });
});
