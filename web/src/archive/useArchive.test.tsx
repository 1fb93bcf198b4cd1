import { act, useEffect } from "react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { DUO_PLAYERS, matchDocument } from "../../test/archive/matchDocuments";
import { render, waitFor, type Rendered } from "../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { realClock, type SyncClock } from "./requestPacer";
import { archiveBackend } from "./backends";
import { MATCHES_FILE, STATE_FILE } from "./files";
import { clearArchive } from "./front";
import type { MatchRecord } from "./recordTypes";
import type { ArchiveSyncProvider } from "./accountSync";
import { accountsKeyOf } from "./archiveView";
import { useArchive, type UseArchiveResult } from "./useArchive";

let window_: ArchiveWindow;
let rendered: Rendered | null = null;
let latest: UseArchiveResult | null = null;

beforeEach(() => {
  window_ = openArchiveWindow("indexeddb");
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  window_.close();
  vi.restoreAllMocks();
});

function fakeProvider(history: Record<string, string[]>, calls: string[] = []): ArchiveSyncProvider {
  const provider: ArchiveSyncProvider = {
    getRegion: () => "euw1",
    forRegion: (region) => {
      calls.push(`region:${region}`);
      return provider;
    },
    getRecentMatchIds: async (puuid, count, start = 0) => (history[puuid] ?? []).slice(start, start + count),
    getMatch: async (matchId) => {
      calls.push(`match:${matchId}`);
      await new Promise((resolve) => setTimeout(resolve, 5));
      const owner = Object.keys(history).find((puuid) => history[puuid]?.includes(matchId)) ?? "me";
      return matchDocument(matchId, {
        players: DUO_PLAYERS.map((p, i) => (i === 0 ? { ...p, puuid: owner } : p)),
      });
    },
    getMatchTimeline: async () => ({ info: { frames: [] } }),
  };
  return provider;
}

function Probe(props: Parameters<typeof useArchive>[0]) {
  const result = useArchive({
    syncDelayMs: 20,
    fetchLcuHistory: null,
    clock: realClock,
    paced: false,
    ...props,
  });
  useEffect(() => {
    latest = result;
  });
  return null;
}

const idsOf = (records: MatchRecord[] | undefined) => (records ?? []).map((record) => record.matchId);

describe("archive hook", () => {
  it("shows the synced matches, and nothing once any window clears the archive", async () => {
    const provider = fakeProvider({ me: ["TR1_2", "TR1_1"] });
    rendered = await render(<Probe provider={provider} puuid="me" enabled />);
    await waitFor(() => expect(idsOf(latest?.matches)).toEqual(["TR1_2", "TR1_1"]));
    expect(latest?.result?.stop).toBe("complete");
    const before = latest?.clearToken ?? -1;
    await act(() => clearArchive());
    await waitFor(() => expect(latest?.matches).toEqual([]));
    expect(latest?.clearToken).toBeGreaterThan(before);
  });

  it("adopts a raw client account's records and purges demo records on load", async () => {
    const lines = [
      { v: 6, matchId: "TR1_5", owner: "lcu_77", ts: 5 },
      { v: 6, matchId: "TR1_MOCK_1", owner: "lcu_77", ts: 6 },
    ].map((row) => `${JSON.stringify(row)}\n`);
    await archiveBackend().write(MATCHES_FILE, lines.join(""), null);
    rendered = await render(<Probe provider={null} puuid="me" enabled={false} />);
    await waitFor(() => expect(idsOf(latest?.matches)).toEqual(["TR1_5"]));
    await waitFor(async () => expect(await archiveBackend().read(MATCHES_FILE)).not.toContain("MOCK"));
    expect(latest?.matches[0]?.owner).toBe("me");
  });

  it("syncs the other accounts with their own region after the player", async () => {
    const calls: string[] = [];
    const provider = fakeProvider({ me: ["TR1_1"], second: ["EUW1_9"] }, calls);
    const accounts = [
      { puuid: "me", region: "euw1" },
      { puuid: "second", region: "kr" },
    ];
    rendered = await render(<Probe provider={provider} puuid="me" enabled accounts={accounts} />);
    await waitFor(() =>
      expect(latest?.allMatches.map((record) => record.owner).sort()).toEqual(["me", "second"]),
    );
    expect(calls).toEqual(["region:kr", "match:TR1_1", "match:EUW1_9"]);
    expect(accountsKeyOf(accounts, "me")).toBe("me:euw1|second:kr");
  });

  it("a clear aborts a running sync", async () => {
    const provider = fakeProvider({ me: Array.from({ length: 40 }, (_, index) => `TR1_${index + 1}`) });
    rendered = await render(<Probe provider={provider} puuid="me" enabled />);
    await waitFor(() => expect(latest?.syncing).toBe(true));
    await act(() => clearArchive());
    await waitFor(() => expect(latest?.syncing).toBe(false));
    expect(latest?.result?.stop).toBe("cancelled");
    expect(await archiveBackend().read(MATCHES_FILE)).toBe("");
  });
});

describe("archive sync against the statistics service", () => {
  let service: FakeStatsService;
  let now = 1_000_000;
  // Sleeps move the clock at once, so the paced run costs no real time.
  const clock: SyncClock = {
    now: () => now,
    sleep: async (ms) => {
      now += ms;
    },
  };

  beforeAll(async () => {
    service = await startFakeStatsService({ now: () => now });
  });
  afterAll(async () => {
    await service.close();
  });

  function serveHistory(owner: string, matchIds: string[]): void {
    service.setHistory(owner, matchIds);
    const players = DUO_PLAYERS.map((player, index) => (index === 0 ? { ...player, puuid: owner } : player));
    for (const matchId of matchIds) service.setMatch(matchId, matchDocument(matchId, { players }));
  }

  it("fills the archive for two accounts at the paced rate and keeps both checkpoints", async () => {
    serveHistory("me", ["EUW1_2", "EUW1_1"]);
    serveHistory("second", ["KR_9"]);
    const provider = new RiotDataProvider(service.base, "0123456789abcdef".repeat(4));
    provider.setRegion("euw1");
    const accounts = [
      { puuid: "me", region: "euw1" },
      { puuid: "second", region: "kr" },
    ];
    rendered = await render(
      <Probe provider={provider} puuid="me" enabled paced clock={clock} accounts={accounts} />,
    );
    await waitFor(() => expect(idsOf(latest?.allMatches).sort()).toEqual(["EUW1_1", "EUW1_2", "KR_9"]));
    await waitFor(() => expect(latest?.syncing).toBe(false));
    expect(idsOf(latest?.matches)).toEqual(["EUW1_2", "EUW1_1"]);

    const state = JSON.parse(await archiveBackend().read(STATE_FILE)).byOwner;
    expect(state.me).toMatchObject({ deepOffset: 2, exhausted: true });
    expect(state.second).toMatchObject({ deepOffset: 1, exhausted: true });

    // Each account's run asks its own region, the player's first; the pace holds across the switch.
    const calls = service.calls();
    const platforms = calls.map((call) => new URL(call.url, service.base).searchParams.get("platform"));
    const switchAt = platforms.indexOf("kr");
    expect(switchAt).toBeGreaterThan(1);
    expect(platforms.slice(0, switchAt).every((platform) => platform === "euw1")).toBe(true);
    expect(platforms.slice(switchAt).every((platform) => platform === "kr")).toBe(true);
    const gaps = calls.slice(1).map((call, index) => call.at - calls[index]!.at);
    expect(Math.min(...gaps)).toBeGreaterThanOrEqual(1300);
  });
});
