// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  DEMO_DRAFTS,
  champSelectPhaseState,
  champSelectSessionKey,
  defaultDemoDraft,
  draftFromSession,
  draftSignature,
  finalBuildReadiness,
  inferTeamSeats,
  isBanTurn,
  isIdlePhase,
  isInGamePhase,
  isLoadingPhase,
  mergeLiveRoster,
  phaseSecondsLeft,
  phaseStateSignature,
  visibleSummonerIds,
  type DraftState,
} from ".";

// Champion ids of the client: Ahri 103, Caitlyn 51, Garen 86, Jinx 222, Lee Sin 64, Leona 89,
// Lulu 117, Ornn 516, Thresh 412, Yasuo 157.
type Member = Record<string, unknown>;
const ally = (cellId: number, assignedPosition: string, extra: Member = {}): Member => ({
  cellId,
  assignedPosition,
  championId: 0,
  ...extra,
});

function session(overrides: Record<string, unknown> = {}) {
  return {
    gameId: 0,
    localPlayerCellId: 3,
    myTeam: [ally(0, "top"), ally(1, "jungle"), ally(2, "middle"), ally(3, "bottom"), ally(4, "utility")],
    theirTeam: [ally(5, ""), ally(6, ""), ally(7, ""), ally(8, ""), ally(9, "")],
    actions: [],
    bans: { myTeamBans: [], theirTeamBans: [] },
    timer: { phase: "BAN_PICK", adjustedTimeLeftInPhase: 27_400 },
    ...overrides,
  };
}

const pick = (actorCellId: number, championId: number, completed: boolean, isInProgress = false) => ({
  type: "pick",
  actorCellId,
  championId,
  completed,
  isInProgress,
});
const ban = (actorCellId: number, championId: number, completed: boolean, isInProgress = false) => ({
  ...pick(actorCellId, championId, completed, isInProgress),
  type: "ban",
});

describe("demo drafts", () => {
  it("are the three built-in drafts, the first being the default", () => {
    expect(DEMO_DRAFTS.map((demo) => demo.id)).toEqual([
      "front-to-back-vs-poke",
      "hard-engage-vs-draven",
      "scaling-enchanter-mirror",
    ]);
    const first = defaultDemoDraft();
    expect(first).toMatchObject({
      patchVersion: "26.13",
      dataSource: "demo",
      mode: "Demo Draft Simulation",
      playerRole: "ADC",
    });
    expect(first.allyTeam.map((slot) => slot.champion)).toEqual(["ornn", "vi", "orianna", null, "lulu"]);
    expect(first.allyTeam[3]).toEqual({ lane: "ADC", champion: null, playerLabel: "You" });
    expect(first.enemyTeam.map((slot) => slot.champion)).toEqual([
      "ksante",
      "rengar",
      "syndra",
      "caitlyn",
      "lux",
    ]);
  });

  it("hands out copies", () => {
    defaultDemoDraft().allyTeam[0]!.champion = "garen";
    expect(defaultDemoDraft().allyTeam[0]!.champion).toBe("ornn");
  });

  it.each(DEMO_DRAFTS.map((demo) => [demo.id, demo.draft] as const))(
    "%s seats five lanes a side in lane order",
    (_id, draft) => {
      for (const team of [draft.allyTeam, draft.enemyTeam]) {
        expect(team.map((slot) => slot.lane)).toEqual(["Top", "Jungle", "Mid", "ADC", "Support"]);
      }
    },
  );
});

describe("seat inference", () => {
  it("seats fixed lanes first and infers the rest by lane fit", () => {
    const result = inferTeamSeats([
      { key: "a", champion: "jinx", lane: null, locked: true },
      { key: "b", champion: "garen", lane: "Top", locked: true },
      { key: "c", champion: "thresh", lane: null, locked: true },
    ]);
    expect(result.overflow).toEqual([]);
    expect(result.seats).toContainEqual({
      key: "b",
      champion: "garen",
      lane: "Top",
      inferred: false,
      confidence: "confirmed",
    });
    expect(result.seats.find((seat) => seat.key === "a")).toMatchObject({
      lane: "ADC",
      inferred: true,
      confidence: "high",
    });
    expect(result.seats.find((seat) => seat.key === "c")).toMatchObject({ lane: "Support", inferred: true });
  });

  it("seats the first member per fixed lane and infers a second one elsewhere", () => {
    const result = inferTeamSeats([
      { key: "a", champion: "garen", lane: "Top", locked: true },
      { key: "b", champion: "ahri", lane: "Top", locked: true },
    ]);
    expect(result.seats.find((seat) => seat.key === "a")?.lane).toBe("Top");
    expect(result.seats.find((seat) => seat.key === "b")).toMatchObject({ lane: "Mid", inferred: true });
  });

  it("leaves champions unplaced when no lane is free and marks hovered ones estimated", () => {
    const fixed = ["Top", "Jungle", "Mid", "ADC"].map((lane, index) => ({
      key: `f${index}`,
      champion: null,
      lane: lane as never,
      locked: false,
    }));
    const result = inferTeamSeats([
      ...fixed,
      { key: "h", champion: "leona", lane: null, locked: false },
      { key: "x", champion: "jinx", lane: null, locked: true },
    ]);
    expect(result.seats.find((seat) => seat.key === "x")).toMatchObject({ lane: "Support" });
    expect(result.overflow).toEqual(["h"]);
  });
});

describe("draftFromSession", () => {
  it("yields nothing without my team", () => {
    expect(draftFromSession(session({ myTeam: [] }), "16.16.1")).toBeNull();
    expect(draftFromSession(null, "16.16.1")).toBeNull();
    expect(champSelectPhaseState(session({ myTeam: [] }))).toBeNull();
  });

  it("keeps a hovered champion as intent, never as a pick", () => {
    const draft = draftFromSession(session({ actions: [[pick(3, 222, false, true)]] }), "16.16.1", {
      youLabel: "Me",
    });
    expect(draft?.allyTeam[3]).toMatchObject({
      lane: "ADC",
      champion: null,
      intentChampion: "jinx",
      playerLabel: "Me",
      pickOrder: 1,
    });
    expect(draft?.localIntentChampion).toBe("jinx");
    expect(finalBuildReadiness(draft, null)).toMatchObject({ readyForFinalBuild: false, missingPicks: 10 });
  });

  it("reads locks, labels, bans, the bench and the role", () => {
    const raw = session({
      myTeam: [
        ally(0, "top", { gameName: "Ada", tagLine: "EUW" }),
        ally(1, "jungle", { summonerName: "Old Name" }),
        ally(2, "middle", { summonerId: 44 }),
        ally(3, "bottom"),
        ally(4, "utility", { gameName: "Hidden", nameVisibilityType: "HIDDEN" }),
      ],
      actions: [[ban(0, 157, true)], [pick(0, 86, true), pick(3, 222, true)], [pick(4, 89, false)]],
      bans: { myTeamBans: [157], theirTeamBans: [64, 0, 999999] },
      benchChampions: [{ championId: 103 }, 51, 999999],
    });
    const draft = draftFromSession(raw, "16.16.1", { names: { 44: "Named#TR1" } }) as DraftState;
    expect(draft.allyTeam.map((slot) => slot.champion)).toEqual(["garen", null, null, "jinx", null]);
    expect(draft.allyTeam.map((slot) => slot.playerLabel)).toEqual([
      "Ada#EUW",
      "Old Name",
      "Named#TR1",
      "You",
      undefined,
    ]);
    expect(draft.allyTeam[4]).toMatchObject({ intentChampion: "leona", laneConfidence: "confirmed" });
    expect(draft.bans).toEqual(["yasuo", "lee-sin"]);
    expect(draft.benchChampions).toEqual(["ahri", "caitlyn"]);
    expect(draft).toMatchObject({
      playerRole: "ADC",
      playerRoleSource: "riot-position",
      isAram: true,
      mode: "Live Champ Select",
    });
    expect(visibleSummonerIds(raw)).toEqual([44]);
  });

  it("infers enemy lanes and takes the role from the champion when no position is assigned", () => {
    const raw = session({
      myTeam: [ally(0, ""), ally(3, "")],
      theirTeam: [
        ally(5, "", { championId: 412 }),
        ally(6, "", { championId: 222 }),
        ally(7, "", { championId: 86 }),
      ],
      actions: [[pick(3, 103, true)]],
    });
    const draft = draftFromSession(raw, "p") as DraftState;
    expect(draft.playerRoleSource).toBe("champion");
    expect(draft.playerRole).toBe("Mid");
    expect(draft.enemyTeam.map((slot) => slot.champion)).toEqual(["garen", null, null, "jinx", "thresh"]);
    expect(draft.enemyTeam.every((slot) => !slot.champion || slot.laneInferred)).toBe(true);
  });

  it("lists a second member with the same lane that cannot be seated as unassigned", () => {
    const raw = session({
      myTeam: [
        ally(0, "top"),
        ally(1, "jungle"),
        ally(2, "middle"),
        ally(3, "bottom"),
        ally(4, "utility"),
        ally(10, "top"),
      ],
      actions: [[pick(0, 86, true), pick(10, 516, true)]],
    });
    const draft = draftFromSession(raw, "p") as DraftState;
    expect(draft.allyTeam[0]?.champion).toBe("garen");
    expect(draft.unassignedAllyChampions).toEqual(["ornn"]);
  });

  it.each([
    [450, false, undefined, true, "aram"],
    [420, true, [1], false, "sr"],
    [999, true, undefined, true, undefined],
    [undefined, false, [], false, undefined],
  ])(
    "queue %s with bench enabled %s reads ARAM as expected",
    (queueId, benchEnabled, bench, isAram, modeKey) => {
      const draft = draftFromSession(session({ benchEnabled, benchChampions: bench ?? [] }), "p", {
        queueId,
      });
      expect(draft?.isAram).toBe(isAram);
      expect(draft?.modeKey).toBe(modeKey);
    },
  );
});

describe("phase state", () => {
  it.each([
    ["FINALIZATION", [], "finalization"],
    ["GAME_STARTING", [], "finalization"],
    ["PLANNING", [ban(3, 0, false, true)], "planning"],
    ["", [ban(1, 0, false, true)], "ban"],
    ["", [pick(1, 0, false, true)], "pick"],
    ["BAN_PICK", [], "ban"],
    ["BAN_PICK", [pick(1, 86, true)], "pick"],
    ["BANS", [], "ban"],
    ["SOMETHING", [], "pick"],
    ["", [], "unknown"],
  ])("timer phase %j with actions %j reads as %s", (phase, actions, expected) => {
    expect(champSelectPhaseState(session({ timer: { phase }, actions: [actions] }))?.phase).toBe(expected);
  });

  it("reads the local turn, bans per side and active lanes", () => {
    const state = champSelectPhaseState(
      session({
        myTeam: [ally(0, "top"), ally(1, "top"), ally(3, "bottom")],
        actions: [
          [ban(0, 157, true), ban(5, 64, true)],
          [pick(3, 222, false, true), pick(1, 0, false, true), pick(0, 0, false, true)],
        ],
        bans: { myTeamBans: [157, 86], theirTeamBans: [] },
      }),
    );
    expect(state).toMatchObject({
      isMyTurn: true,
      turnKind: "pick",
      hasBanActions: true,
      allyBans: ["yasuo", "garen"],
      enemyBans: ["lee-sin"],
      localLocked: false,
      activeAllyLanes: ["ADC", "Top"],
      activeEnemyLanes: [],
    });
  });

  it("counts a local member with a champion but no pick action as locked", () => {
    const state = champSelectPhaseState(session({ myTeam: [ally(3, "bottom", { championId: 222 })] }));
    expect(state?.localLocked).toBe(true);
  });

  it("reads the seconds left and the session key", () => {
    expect(phaseSecondsLeft(session())).toBe(27);
    expect(phaseSecondsLeft(session({ timer: { adjustedTimeLeftInPhase: -400 } }))).toBe(0);
    expect(phaseSecondsLeft(session({ timer: {} }))).toBeNull();
    expect(champSelectSessionKey({ gameId: 0, sessionId: " abc ", id: 5 })).toBe("lcu-sessionId-abc");
    expect(champSelectSessionKey({ gameId: 7.9 })).toBe("lcu-gameId-7");
    expect(champSelectSessionKey({ id: "" })).toBeNull();
  });

  it("signs the phase state field by field", () => {
    const state = champSelectPhaseState(session({ actions: [[ban(3, 0, false, true)]] }));
    expect(state && phaseStateSignature(state)).toBe("ban|BAN_PICK|1|ban|ban-actions|0|||ADC||5,5");
    expect(isBanTurn(state)).toBe(true);
  });
});

describe("signatures and readiness", () => {
  it("ignores the order of tags, bans and bench", () => {
    const draft = defaultDemoDraft();
    const reordered = {
      ...draft,
      allyTags: [...draft.allyTags].reverse(),
      bans: ["b", "a"],
      benchChampions: ["y", "x"],
    };
    expect(draftSignature({ ...draft, bans: ["a", "b"], benchChampions: ["x", "y"] })).toBe(
      draftSignature(reordered),
    );
    expect(draftSignature(draft)).not.toBe(draftSignature({ ...draft, playerRole: "Mid" }));
    expect(draftSignature(draft)).toContain("ally:Top:ornn:-:::known,");
  });

  it("is ready with five confirmed picks a side", () => {
    const full = defaultDemoDraft();
    full.allyTeam[3]!.champion = "jinx";
    const settled = champSelectPhaseState(
      session({ timer: { phase: "FINALIZATION" }, myTeam: [ally(3, "bottom", { championId: 222 })] }),
    );
    expect(finalBuildReadiness(full, settled)).toMatchObject({
      readyForFinalBuild: true,
      reason: "confirmed-5v5",
      source: "confirmed-picks",
      missingPicks: 0,
      lcuPhaseSettled: true,
    });
    expect(finalBuildReadiness(defaultDemoDraft(), null)).toMatchObject({
      reason: "draft-incomplete",
      missingPicks: 1,
      confirmedAllyPicks: 4,
    });
    expect(finalBuildReadiness(null, null)).toMatchObject({ reason: "missing-draft", missingPicks: 10 });
  });

  it.each([
    ["InProgress", true, false],
    ["GameStart", true, false],
    [null, false, true],
    ["Lobby", false, true],
    ["ChampSelect", false, false],
  ])("phase %s: in game %s, idle %s", (phase, inGame, idle) => {
    expect(isInGamePhase(phase)).toBe(inGame);
    expect(isIdlePhase(phase)).toBe(idle);
  });

  it("reads loading while the clock is absent or zero", () => {
    expect(isLoadingPhase("InProgress", null)).toBe(true);
    expect(isLoadingPhase("InProgress", 0)).toBe(true);
    expect(isLoadingPhase("InProgress", 3)).toBe(false);
  });
});

describe("mergeLiveRoster", () => {
  const players = [
    { team: "CHAOS", is_local: true, position: "BOTTOM", champion: "Jinx" },
    { team: "CHAOS", position: "utility", champion: "Thresh" },
    { team: "ORDER", position: "TOP", champion: "Garen" },
  ];

  it("keeps the draft without players", () => {
    const draft = defaultDemoDraft();
    expect(mergeLiveRoster(draft, [])).toBe(draft);
  });

  it("fills lanes from the local player's team", () => {
    const merged = mergeLiveRoster(defaultDemoDraft(), players);
    expect(merged.allyTeam.map((slot) => slot.champion)).toEqual(["ornn", "vi", "orianna", "jinx", "thresh"]);
    expect(merged.allyTeam[3]?.playerLabel).toBe("You");
    expect(merged.enemyTeam[0]?.champion).toBe("garen");
    expect(merged).toMatchObject({ mode: "Live Champ Select", dataSource: "computed" });
  });

  it("lists live champions without positions as unassigned", () => {
    const unplaced = players.map((player) => ({ ...player, position: "" }));
    const merged = mergeLiveRoster(defaultDemoDraft(), unplaced);
    expect(merged.allyTeam.map((slot) => slot.champion)).toEqual(["ornn", "vi", "orianna", null, "lulu"]);
    expect(merged.unassignedAllyChampions).toEqual(["jinx", "thresh"]);
    expect(merged.unassignedEnemyChampions).toEqual(["garen"]);
  });
});

describe("mergeLiveRoster in any client language", () => {
  it.each([
    ["a Chinese client, by key", { champion: "暗夜猎手", champion_key: "Vayne" }, "vayne"],
    ["a Brazilian client, by key", { champion: "Bardo", champion_key: "Bard" }, "bard"],
    ["a key unlike the name", { champion: "Wukong", champion_key: "MonkeyKing" }, "monkey-king"],
    ["no key: the name", { champion: "Nunu & Willump" }, "nunu"],
    ["an empty key: the name", { champion: "Jinx", champion_key: "" }, "jinx"],
    ["a key the catalogue lacks, never the name", { champion: "Jinx", champion_key: "Nobody" }, null],
  ])("%s", (_name, named, expected) => {
    const merged = mergeLiveRoster(defaultDemoDraft(), [
      { team: "ORDER", is_local: true, position: "BOTTOM", ...named },
    ]);
    expect(merged.allyTeam[3]?.champion ?? null).toBe(expected);
  });
});
