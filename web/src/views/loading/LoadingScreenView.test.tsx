import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { LINKED_ACCOUNT_KEY } from "../../account/accountBook";
import { appendMatchRecords } from "../../archive/matchStore";
import type { MatchRecord } from "../../archive/recordTypes";
import type { DraftState } from "../../draft/types";
import ViewSlot from "../../frame/ViewSlot";
import { LOADING_SNAPSHOT_KEY } from "../../sharedRecords/sessionRecords";
import { RiotDataProvider } from "../../stats/RiotDataProvider";
import { openArchiveWindow, type ArchiveWindow } from "../../../test/archive/archiveWindow";
import { render, waitFor, type Rendered } from "../../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../../test/stats/fakeStatsService";
import { draft, slot } from "../../../test/loadingScreen/scoutDraft";
import { LoadingScreenView } from "./LoadingScreenView";
import { resetRankScout } from "../../loadingScreen/rankScout";

const NOW = Date.now();
const snapshotText = (patch: Record<string, unknown> = {}, draftPatch: Partial<DraftState> = {}) =>
  JSON.stringify({
    schemaVersion: 2,
    finalized: true,
    draft: draft(draftPatch),
    sessionId: "s-1",
    createdAt: NOW - 60_000,
    ...patch,
  });

describe("loading screen view", () => {
  let shown: Rendered | null = null;
  let archive: ArchiveWindow | null = null;
  let fake: FakeStatsService;
  let client: RiotDataProvider;

  beforeAll(async () => {
    fake = await startFakeStatsService();
    client = new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4));
  });
  afterEach(() => {
    shown?.unmount();
    shown = null;
    archive?.close();
    archive = null;
    localStorage.clear();
    fake.reset();
    resetRankScout();
  });
  afterAll(async () => {
    await fake.close();
  });

  it.each([
    ["31 minutes old", snapshotText({ createdAt: NOW - 31 * 60_000 })],
    ["schema 1", snapshotText({ schemaVersion: 1 })],
    ["an empty ally team", snapshotText({}, { allyTeam: [] })],
    ["player role Bottom", snapshotText({}, { playerRole: "Bottom" as DraftState["playerRole"] })],
    ["unreadable JSON", "{"],
  ])("removes a snapshot with %s and waits", async (_name, text) => {
    localStorage.setItem(LOADING_SNAPSHOT_KEY, text);
    shown = await render(<ViewSlot view="loading" />);
    expect(shown.container.querySelector(".lv-load-waiting")?.textContent).toBe(
      "Waiting for the finished champion select…",
    );
    expect(localStorage.getItem(LOADING_SNAPSHOT_KEY)).toBeNull();
  });

  const riotLookups = () => fake.calls().filter((call) => call.path.startsWith("/riot/account/"));

  it("shows both teams in role order, scouts each Riot ID once per page and asks for the coach's notes", async () => {
    localStorage.setItem(
      LOADING_SNAPSHOT_KEY,
      snapshotText({}, { allyTeam: [...draft().allyTeam].reverse() }),
    );
    shown = await render(<LoadingScreenView client={client} />);
    const container = shown.container;
    const lanes = Array.from(container.querySelectorAll("[data-side=ally] .lv-load-card"), (card) =>
      card.getAttribute("data-lane"),
    );
    expect(lanes).toEqual(["Top", "Jungle", "Mid", "ADC", "Support"]);
    expect(container.querySelector(".lv-load-card[data-local=true] .lv-load-champion")?.textContent).toBe(
      "AHRI",
    );
    await waitFor(() => expect(container.querySelector(".lv-load-scanning")).toBeNull());
    expect(container.querySelector("[data-lane=Mid] .lv-load-rank")?.textContent).toBe("GOLD II · %56 (18)");
    expect(container.querySelector("[data-side=enemy] [data-lane=Top] .lv-load-rank")).toBeNull();
    expect(
      riotLookups()
        .map((call) => decodeURIComponent(call.path))
        .sort(),
    ).toEqual([
      "/riot/account/Ally One/TR1",
      "/riot/account/Ally Three/TR1",
      "/riot/account/Ally Two/TR1",
      "/riot/account/Enemy Bot/EUW",
      "/riot/account/Enemy Mid/EUW",
      "/riot/account/Enemy Sup/EUW",
    ]);
    await waitFor(() =>
      expect(container.querySelector(".lv-load-notes")?.getAttribute("data-status")).toBe("ready"),
    );
    const request = fake.calls().find((call) => call.path === "/stats/coach-prematch");
    expect(JSON.parse(request!.body)).toMatchObject({ playerChampion: "ahri", playerRole: "Mid" });
    expect(container.querySelector(".lv-load-plan")?.textContent).toMatch(/^Lane plan: /);

    // A new view in the same page asks for none of them again.
    shown.unmount();
    shown = await render(<LoadingScreenView client={client} />);
    expect(shown.container.querySelector(".lv-load-scanning")).toBeNull();
    expect(riotLookups()).toHaveLength(6);
  });

  it("caches a failed lookup as no rank and never asks for it again", async () => {
    fake.script("/riot/account/Enemy%20Mid/EUW", { status: 500 });
    localStorage.setItem(
      LOADING_SNAPSHOT_KEY,
      snapshotText({}, { allyTeam: [slot("Mid", "ahri")], enemyTeam: [slot("Mid", "lux", "Enemy Mid#EUW")] }),
    );
    shown = await render(<LoadingScreenView client={client} />);
    await waitFor(() =>
      expect(shown!.container.querySelector(".lv-load-rank")?.textContent).toBe("No ranked data"),
    );
    shown.unmount();
    shown = await render(<LoadingScreenView client={client} />);
    expect(shown.container.querySelector(".lv-load-rank")?.textContent).toBe("No ranked data");
    expect(riotLookups()).toHaveLength(1);
  });

  it("shows an ARAM draft's goal but no lane plan and sends no pre-match request", async () => {
    localStorage.setItem(LOADING_SNAPSHOT_KEY, snapshotText({}, { modeKey: "aram", isAram: true }));
    localStorage.setItem(
      "lumenvault-match-focus-v1",
      JSON.stringify({
        kind: "deaths_max",
        target: 6,
        textKey: "focus.deathsMax",
        params: { n: 6 },
        role: null,
        mode: "aram",
        createdAt: Date.now(),
      }),
    );
    shown = await render(<LoadingScreenView client={client} />);
    await waitFor(() => expect(shown!.container.querySelector(".focus-card")).not.toBeNull());
    expect(shown.container.querySelector(".lv-load-plan")).toBeNull();
    expect(shown.container.querySelector(".lv-load-notes")?.textContent).toContain("No coach notes");
    expect(fake.calls().some((call) => call.path === "/stats/coach-prematch")).toBe(false);
  });

  // Each case its own account: the memory archive lives as long as the test file.
  const match = (owner: string, index: number, win: boolean): MatchRecord =>
    ({
      v: 6,
      matchId: `TR1_${owner}_${index}`,
      owner,
      ts: NOW - index * 3_600_000,
      patch: "16.1",
      queueId: 420,
      duration: 1800,
      win,
      champion: "Ahri",
      championId: 103,
      role: "Mid",
      kills: 5,
      deaths: 3,
      assists: 7,
      cs: 200,
      gold: 11000,
    }) as MatchRecord;

  it.each([
    [8, "63% · 8 games"],
    [7, null],
  ])("shows the local record with %i archived games: %s", async (games, text) => {
    archive = openArchiveWindow("memory");
    const owner = `me-${games}`;
    localStorage.setItem(
      LINKED_ACCOUNT_KEY,
      JSON.stringify({ puuid: owner, gameName: "Me", tagLine: "TR1" }),
    );
    await appendMatchRecords(Array.from({ length: games }, (_, index) => match(owner, index, index < 5)));
    localStorage.setItem(LOADING_SNAPSHOT_KEY, snapshotText());
    shown = await render(<LoadingScreenView client={null} />);
    if (text)
      await waitFor(() => expect(shown!.container.querySelector(".lv-load-record")?.textContent).toBe(text));
    else {
      await waitFor(() => expect(shown!.container.querySelector(".focus-card")).not.toBeNull());
      expect(shown.container.querySelector(".lv-load-record")).toBeNull();
    }
  });

  it.each([
    ["the linked Riot ID over the seat's You label", { gameName: "Me", tagLine: "TR1" }, "You", "Me#TR1"],
    ["the seat's Riot ID without a linked account", null, "Mid Self#EUW", "Mid Self#EUW"],
    ["no line when only the You label is known", null, "You", null],
  ])("gives the local card %s, and says You once", async (_name, linked, seatLabel, line) => {
    if (linked) localStorage.setItem(LINKED_ACCOUNT_KEY, JSON.stringify({ puuid: "me", ...linked }));
    const allyTeam = draft().allyTeam.map((seat) =>
      seat.lane === "Mid" ? { ...seat, playerLabel: seatLabel } : seat,
    );
    localStorage.setItem(LOADING_SNAPSHOT_KEY, snapshotText({}, { allyTeam }));
    shown = await render(<LoadingScreenView client={null} />);
    const card = shown.container.querySelector(".lv-load-card[data-local=true]")!;
    expect(card.querySelector(".lv-load-player")?.textContent ?? null).toBe(line);
    expect(card.textContent!.match(/You/g)).toHaveLength(1);
  });
});
