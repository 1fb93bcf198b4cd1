import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import type { DraftState } from "../draft";
import type { ClientPresence } from "./clientPresence";
import {
  createLivePollMemory,
  startLiveClientPoll,
  type GameSession,
  type LiveClientState,
  type LivePollMemory,
} from "./liveClient";

const SESSION = {
  gameId: 4242,
  localPlayerCellId: 3,
  myTeam: [
    { cellId: 0, assignedPosition: "top", championId: 86, summonerId: 11 },
    { cellId: 3, assignedPosition: "bottom", championId: 222, summonerId: 12 },
  ],
  theirTeam: [{ cellId: 5, assignedPosition: "", championId: 412 }],
  actions: [[{ type: "pick", actorCellId: 3, championId: 222, completed: true, isInProgress: false }]],
  timer: { phase: "BAN_PICK", adjustedTimeLeftInPhase: 30_000 },
};

const LANES = ["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"];
const ALLY = ["Garen", "Lee Sin", "Ahri", "Jinx", "Thresh"];
const ENEMY = ["Darius", "Vi", "Zed", "Caitlyn", "Lux"];
const ROSTER = [
  ...ALLY.map((champion, i) => ({
    team: "ORDER",
    is_local: i === 3,
    is_bot: false,
    position: LANES[i],
    champion,
  })),
  ...ENEMY.map((champion, i) => ({
    team: "CHAOS",
    is_local: false,
    is_bot: false,
    position: LANES[i],
    champion,
  })),
];

interface Stage {
  name: string;
  phase: string | null;
  raw?: unknown;
  clock?: number | null;
  roster?: boolean;
}

const CLOSED: Stage = { name: "closed", phase: null };
const WAITING: Stage = { name: "waiting", phase: "Lobby" };
const CHAMP_SELECT: Stage = { name: "champ select", phase: "ChampSelect", raw: SESSION };
const LOADING: Stage = { name: "loading", phase: "InProgress", clock: null };
const IN_GAME: Stage = { name: "in game", phase: "InProgress", clock: 42, roster: true };
const LOBBY: Stage = { name: "lobby", phase: "Lobby" };

interface Story {
  rounds: Array<{ stage: string; delay: number; state: LiveClientState | null; sessionId: string }>;
  pages: string[];
  windowCalls: string[];
  accounts: unknown[];
  sessions: GameSession[];
  drafts: Array<DraftState | null>;
  nameLookups: number;
  /** Every word the loop said to the frame, by setter name (the phase-seconds store aside). */
  notices: string[];
  commands: string[];
}

let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  bridge?.uninstall();
  bridge = null;
  localStorage.clear();
});

/** The desktop's word that no client process runs; the story ends when the loop starts to wait on it. */
const saysNoClient = (finish: () => void): ClientPresence => ({
  current: () => false,
  untilClient: () => {
    finish();
    return new Promise<void>(() => {});
  },
  stop: () => {},
});

async function play(
  script: Stage[],
  memory: LivePollMemory = createLivePollMemory(),
  presence?: (finish: () => void) => ClientPresence,
): Promise<Story> {
  let index = 0;
  let clock = 1_000_000;
  const stage = () => script[Math.min(index, script.length - 1)]!;
  const closedOr = (value: () => unknown) => () => {
    if (stage().phase === null) throw "client not running";
    return value();
  };
  bridge = installFakeBridge({
    answers: {
      get_gameflow_phase: closedOr(() => stage().phase),
      get_champ_select_status: closedOr(() => ({
        connected: true,
        locked_champion_id: stage().raw ? 222 : null,
        cell_id: 3,
        queue_id: 420,
        raw: stage().raw ?? null,
      })),
      get_current_summoner: closedOr(() => ({
        game_name: "Jinxed",
        tag_line: "EUW",
        puuid: "p".repeat(78),
        summoner_id: 1,
      })),
      get_region_locale: closedOr(() => ({ region: "EUW", locale: "en_GB" })),
      resolve_summoner_names: { value: { "11": "Top Player", "12": "Bottom Player" } },
      get_live_overlay_data: () => ({ in_game: stage().clock != null, game_time: stage().clock ?? null }),
      get_live_game_roster: () =>
        stage().roster
          ? { in_game: true, game_mode: "classic", players: ROSTER, game_time: stage().clock }
          : { in_game: false, players: [], game_time: null },
      open_loading_window: { value: null },
      close_loading_window: { value: null },
    },
  });
  const story: Story = {
    rounds: [],
    pages: [],
    windowCalls: [],
    accounts: [],
    sessions: [],
    drafts: [],
    nameLookups: 0,
    notices: [],
    commands: [],
  };
  const notice = (name: string) => story.notices.push(name);
  let state: LiveClientState | null = null;
  let sessionId = "";
  let finish: () => void = () => {};
  const finished = new Promise<void>((resolve) => (finish = resolve));
  const stop = startLiveClientPoll(
    {
      patchVersion: () => "16.16.1",
      youLabel: () => "You",
      setPhase: () => notice("setPhase"),
      setClientState: (next) => {
        notice("setClientState");
        state = next;
      },
      setDraft: (draft) => {
        notice("setDraft");
        story.drafts.push(draft);
      },
      setPhaseState: () => notice("setPhaseState"),
      setSelectedChampion: () => notice("setSelectedChampion"),
      setSessionId: (id) => {
        notice("setSessionId");
        sessionId = id;
      },
      setLobbySessionId: () => notice("setLobbySessionId"),
      setPhaseSeconds: () => {},
      showPage: (page) => {
        notice("showPage");
        story.pages.push(`${stage().name}:${page}`);
      },
      setGameSession: (session) => {
        notice("setGameSession");
        story.sessions.push(session);
      },
      loadingScreenEnabled: () => true,
      onClientAccount: (account) => void story.accounts.push(account),
    },
    {
      now: () => clock,
      ...(presence ? { presence: presence(finish) } : {}),
      sleep: async (ms) => {
        story.rounds.push({ stage: stage().name, delay: ms, state, sessionId });
        clock += ms;
        index += 1;
        if (index >= script.length) finish();
        await new Promise((resolve) => setTimeout(resolve, 0));
      },
    },
    memory,
  );
  await finished;
  stop();
  story.nameLookups = bridge.calls.filter((call) => call.cmd === "resolve_summoner_names").length;
  story.commands = bridge.calls.map((call) => call.cmd);
  bridge.uninstall();
  story.windowCalls = bridge.calls
    .map((call) => call.cmd)
    .filter((cmd) => cmd === "open_loading_window" || cmd === "close_loading_window");
  return story;
}

describe("client poll story", () => {
  it("follows the client from closed through a match back to the lobby", async () => {
    const story = await play([CLOSED, WAITING, CHAMP_SELECT, CHAMP_SELECT, LOADING, IN_GAME, IN_GAME, LOBBY]);
    expect(story.rounds.map(({ stage, delay, state }) => [stage, delay, state])).toEqual([
      ["closed", 6_000, "client-closed"],
      ["waiting", 4_000, "waiting"],
      ["champ select", 2_000, "champ-select"],
      ["champ select", 2_000, "champ-select"],
      ["loading", 4_000, "in-game"],
      ["in game", 8_000, "in-game"],
      ["in game", 8_000, "in-game"],
      ["lobby", 4_000, "waiting"],
    ]);
    const ids = story.rounds.map((round) => round.sessionId);
    expect(ids[0]).toBe("idle-1000000");
    expect(ids[2]).toBe("lcu-gameId-4242");
    expect(ids[6]).toBe("lcu-gameId-4242");
    expect(ids[7]).toMatch(/^idle-\d+$/);
    expect(ids[7]).not.toBe(ids[0]);
    expect(story.pages).toEqual(["champ select:draft", "loading:draft"]);
    // One close at the first idle reset, the open during loading, the close once the clock runs,
    // and the close of the idle reset after the match.
    expect(story.windowCalls).toEqual([
      "close_loading_window",
      "open_loading_window",
      "close_loading_window",
      "close_loading_window",
    ]);
    expect(story.accounts).toEqual([
      { puuid: "p".repeat(78), gameName: "Jinxed", tagLine: "EUW", regionHint: "euw1" },
    ]);
    expect(story.sessions).toEqual([{ mode: "CLASSIC", startUnix: 1_018 - 42 }]);
    const inGameDraft = story.drafts.filter((draft) => draft !== null).at(-1)!;
    expect(inGameDraft.modeKey).toBe("sr");
    expect(inGameDraft.enemyTeam.map((slot) => slot.champion)).toEqual([
      "darius",
      "vi",
      "zed",
      "caitlyn",
      "lux",
    ]);
    expect(story.drafts.at(-1)).toBeNull();
  });

  it("told that no client process runs, tells the frame the client is closed once and asks nothing", async () => {
    const story = await play([CLOSED], createLivePollMemory(), saysNoClient);
    expect(story.rounds).toEqual([]);
    expect(story.notices).toEqual(["setSessionId", "setClientState"]);
    expect(story.commands).toEqual(["close_loading_window"]);
  });

  it("without the desktop's word, with the client closed, rounds every 6 s ask the two status commands and tell the frame nothing new", async () => {
    const story = await play([CLOSED, CLOSED, CLOSED, CLOSED, CLOSED]);
    expect(story.rounds.map((round) => round.delay)).toEqual([6_000, 6_000, 6_000, 6_000, 6_000]);
    // The first round resets the idle state once; the others change nothing the frame draws.
    expect(story.notices).toEqual(["setSessionId", "setClientState"]);
    expect(story.commands.filter((cmd) => cmd !== "close_loading_window").sort()).toEqual(
      Array.from({ length: 5 }, () => ["get_champ_select_status", "get_gameflow_phase"])
        .flat()
        .sort(),
    );
  });

  it("neither routes nor opens the loading window when started during a match", async () => {
    const story = await play([LOADING, IN_GAME, IN_GAME]);
    expect(story.pages).toEqual([]);
    expect(story.windowCalls).toEqual([]);
    expect(story.rounds.map((round) => round.delay)).toEqual([4_000, 8_000, 8_000]);
  });

  it("takes a watched game, which the desktop answers as no match, for no match of the player's", async () => {
    // The game answers a watcher with an error object for the active player; the desktop's live
    // answers then say no game runs, while the client's phase says one does.
    const watching: Stage = { name: "watching", phase: "InProgress", clock: null };
    const story = await play([WAITING, watching, watching, watching]);
    expect(story.drafts.filter((draft) => draft !== null)).toEqual([]);
    expect(story.sessions).toEqual([]);
    expect(story.pages).toEqual([]);
    expect(story.windowCalls).not.toContain("open_loading_window");
  });

  it("carries on after a restart in champion select: no second routing, names not resolved again", async () => {
    const memory = createLivePollMemory();
    const first = await play([CHAMP_SELECT, CHAMP_SELECT], memory);
    const second = await play([CHAMP_SELECT, CHAMP_SELECT], memory);
    expect(first.pages).toEqual(["champ select:draft"]);
    expect(first.nameLookups).toBe(1);
    expect(second.pages).toEqual([]);
    expect(second.nameLookups).toBe(0);
  });
});
