import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { CLIENT_PRESENCE_EVENT, followClientPresence, type ClientPresence } from "./clientPresence";
import { startLiveClientPoll, type LiveClientState } from "./liveClient";

const STATUS_COMMANDS = new Set(["get_gameflow_phase", "get_champ_select_status"]);

let bridge: FakeBridgeHandle;
let presence: ClientPresence;
let stopPoll: () => void = () => {};
let phase: string | null = null;
const states: LiveClientState[] = [];

const statusCommands = () => bridge.calls.filter((call) => STATUS_COMMANDS.has(call.cmd)).length;
const say = (running: boolean) => bridge.dispatch(CLIENT_PRESENCE_EVENT, { running });

beforeEach(async () => {
  vi.useFakeTimers();
  phase = null;
  states.length = 0;
  const closedOr = (value: () => unknown) => () => {
    if (phase === null) throw "client not running";
    return value();
  };
  bridge = installFakeBridge({
    answers: {
      get_gameflow_phase: closedOr(() => phase),
      get_champ_select_status: closedOr(() => ({ connected: true, locked_champion_id: null, raw: null })),
      get_current_summoner: { value: null },
      get_region_locale: { value: null },
      close_loading_window: { value: null },
    },
  });
  presence = followClientPresence();
  await vi.waitUntil(() => bridge.calls.some((call) => call.cmd === "plugin:event|listen"));
});

afterEach(() => {
  stopPoll();
  presence.stop();
  bridge.uninstall();
  vi.useRealTimers();
});

function startPoll(): void {
  const ignore = () => {};
  stopPoll = startLiveClientPoll(
    {
      patchVersion: () => "16.16.1",
      youLabel: () => "You",
      setPhase: ignore,
      setClientState: (state) => states.push(state),
      setDraft: ignore,
      setPhaseState: ignore,
      setSelectedChampion: ignore,
      setSessionId: ignore,
      setLobbySessionId: ignore,
      setPhaseSeconds: ignore,
      showPage: ignore,
    },
    { presence },
  );
}

describe("client poll and the desktop's word on the client process", () => {
  it("asks the client nothing while no client process runs, and keeps its pace once one does", async () => {
    say(false);
    startPoll();
    await vi.advanceTimersByTimeAsync(120_000);
    expect(statusCommands()).toBe(0);
    expect(states).toEqual(["client-closed"]);

    // A client in its lobby: the first round at once, then one every 4 s as without the word.
    phase = "Lobby";
    say(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(statusCommands()).toBe(2);
    await vi.advanceTimersByTimeAsync(3_999);
    expect(statusCommands()).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(statusCommands()).toBe(4);
    await vi.advanceTimersByTimeAsync(8_000);
    expect(statusCommands()).toBe(8);
    expect(states).toEqual(["client-closed", "waiting"]);

    // The client ends: once the round under way has had its wait, the loop rests again.
    phase = null;
    say(false);
    await vi.advanceTimersByTimeAsync(4_000);
    const asked = statusCommands();
    await vi.advanceTimersByTimeAsync(120_000);
    expect(statusCommands()).toBe(asked);
    expect(states).toEqual(["client-closed", "waiting", "client-closed"]);
  });

  it("polls every 6 s as before while the desktop has said nothing", async () => {
    startPoll();
    await vi.advanceTimersByTimeAsync(0);
    expect(statusCommands()).toBe(2);
    await vi.advanceTimersByTimeAsync(5_999);
    expect(statusCommands()).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(statusCommands()).toBe(4);
    expect(presence.current()).toBeNull();
  });

  it("reads only a yes or no from the event, and ends its wait when stopped", async () => {
    bridge.dispatch(CLIENT_PRESENCE_EVENT, { running: "yes" });
    expect(presence.current()).toBeNull();
    say(false);
    expect(presence.current()).toBe(false);
    const waited = presence.untilClient();
    presence.stop();
    await expect(waited).resolves.toBeUndefined();
    expect(bridge.calls.filter((call) => call.cmd === "plugin:event|unlisten")).toHaveLength(1);
  });
});
