import { act, Suspense, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { record } from "../../test/personal/records";
import { render, waitFor, type Rendered } from "../../test/render";
import type { OwnedSkinDetail } from "../api/leagueClient";
import type { LpSample } from "../archive/recordTypes";
import { PAGE_COMPONENTS } from "../frame/pages";
import { ProfileView } from "./ProfileView";
import { CHAMPION_POOL_KEY, type ChampionPool } from "../sharedRecords";
import { SKINS_STORAGE_KEY, skinCollection } from "../skins";
import { lpPoints, lpQueueOf } from "./lpHistory";
import { readPlaystyle, tiltOf } from "./playstyle";
import { startOwnedSkinsLoop, startRankedLoop, type LoopTimers, type OwnedSkinsState } from "./profileLoops";
import { readClientRanked, shownWinRate } from "./rankedRows";
import { builtInPrice, idsSummary } from "./skinValue";

const DAY = 86_400_000;

describe("profile figures", () => {
  it("prices plain skin ids from the built-in table", () => {
    const cases: Array<[number, number | null]> = [
      [103086, 3250],
      [22008, 1820],
      [103007, 1350],
      [103002, 975],
      [103000, null],
      [0, null],
    ];
    for (const [id, price] of cases) expect(builtInPrice(id), String(id)).toBe(price);
    expect(idsSummary([103086, 103007, 103002, 103000])).toMatchObject({
      totalSkins: 3,
      ultimateCount: 1,
      epicCount: 1,
      standardCount: 1,
      unknownCount: 0,
      estimatedRp: 3250 + 1350 + 975,
    });
  });

  it("reads ranked rows from queues or the queue map, and shows win rates from five games", () => {
    expect(readClientRanked({ queues: [{ queueType: "RANKED_SOLO_5x5", tier: "NONE" }] })).toEqual([]);
    expect(
      readClientRanked({
        queueMap: {
          RANKED_FLEX_SR: { queue: "RANKED_FLEX_SR", tier: "gold", division: "II", lp: 12, wins: 3 },
        },
      }),
    ).toEqual([
      { queueType: "RANKED_FLEX_SR", tier: "GOLD", rank: "II", leaguePoints: 12, wins: 3, losses: 0 },
    ]);
    expect(readClientRanked("nope")).toEqual([]);
    expect(shownWinRate(3, 1)).toBeNull();
    expect(shownWinRate(3, 2)).toBe(60);
  });

  it("reads a playstyle from eight games of the main role", () => {
    const games = (n: number, cs: number) =>
      Array.from({ length: n }, (_, index) => record(index, { role: "Mid", cs, duration: 600, deaths: 4.5 }));
    expect(readPlaystyle(games(7, 70))).toBeNull();
    // Seven CS per minute is the Mid baseline.
    expect(readPlaystyle(games(8, 77))?.farm.tilt).toBe("at");
    expect(readPlaystyle(games(8, 84))?.farm.tilt).toBe("above");
    expect(readPlaystyle(games(8, 56))?.farm.tilt).toBe("below");
    expect(tiltOf(5, 0)).toBe("at");
    expect(readPlaystyle([record(1, { role: null })])).toBeNull();
  });

  it("charts every sample when fewer than two fall in the last 30 days", () => {
    const now = 100 * DAY;
    const sample = (ts: number, lp: number, queueType = "RANKED_FLEX_SR"): LpSample => ({
      v: 1,
      owner: "P1",
      ts,
      queueType,
      tier: "GOLD",
      division: "II",
      lp,
      wins: 1,
      losses: 1,
    });
    const samples = [sample(now - 60 * DAY, 10), sample(now - 50 * DAY, 30), sample(now - DAY, 50)];
    expect(lpQueueOf(samples)).toBe("RANKED_FLEX_SR");
    expect(lpPoints(samples, "RANKED_FLEX_SR", now)).toHaveLength(3);
    expect(lpPoints([...samples, sample(now - 2 * DAY, 40)], "RANKED_FLEX_SR", now)).toHaveLength(2);
    expect(lpQueueOf([...samples, sample(now, 1, "RANKED_SOLO_5x5")])).toBe("RANKED_SOLO_5X5");
  });
});

// Timers the test runs by hand: each scheduled pass waits until the test lets it run.
function manualTimers(): LoopTimers & { pending: Array<{ ms: number; run: () => void }>; runNext(): void } {
  const pending: Array<{ ms: number; run: () => void }> = [];
  return {
    pending,
    setTimeout(run, ms) {
      const entry = { ms, run };
      pending.push(entry);
      return entry;
    },
    clearTimeout(handle) {
      const index = pending.indexOf(handle as (typeof pending)[number]);
      if (index >= 0) pending.splice(index, 1);
    },
    now: () => 5000,
    runNext() {
      pending.shift()?.run();
    },
  };
}

function deferred<T>() {
  let resolve: (value: T) => void = () => undefined;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("profile loops", () => {
  afterEach(() => localStorage.clear());

  const detail = (id: number): OwnedSkinDetail => ({
    id,
    championId: 103,
    name: `S${id}`,
    isBase: false,
    rarity: "kEpic",
  });

  it("runs owned-skin passes one after another, 30 s apart, and drops a stopped loop's answer", async () => {
    const timers = manualTimers();
    const answers: Array<ReturnType<typeof deferred<OwnedSkinDetail[] | null>>> = [];
    let inFlight = 0;
    let most = 0;
    const states: OwnedSkinsState[] = [];
    const sources = {
      detailed: () => {
        inFlight += 1;
        most = Math.max(most, inFlight);
        const answer = deferred<OwnedSkinDetail[] | null>();
        answers.push(answer);
        return answer.promise.finally(() => (inFlight -= 1));
      },
      ids: async () => null,
      phase: async () => "Lobby",
    };
    skinCollection.write("P1", [103001], 1000);
    const stop = startOwnedSkinsLoop("P1", sources, (state) => states.push(state), timers);
    expect(states[0]).toMatchObject({ ids: [103001], live: false, storedAt: 1000 });
    expect(timers.pending).toEqual([]);
    answers[0]!.resolve([detail(103002)]);
    await flush();
    expect(states.at(-1)).toMatchObject({ ids: [103002], live: true, storedAt: null });
    expect(skinCollection.read("P1")).toMatchObject({ v: 2, ids: [103002], at: 5000 });
    expect(timers.pending.map((entry) => entry.ms)).toEqual([30_000]);

    timers.runNext();
    answers[1]!.resolve(null);
    await flush();
    // No skins from the client while it reports a phase: a read failure over the stored record.
    expect(states.at(-1)).toMatchObject({ ids: [103002], live: false, readFailed: true, storedAt: 5000 });
    timers.runNext();
    const seen = states.length;
    stop();
    answers[2]!.resolve([detail(103009)]);
    await flush();
    expect(states).toHaveLength(seen);
    expect(timers.pending).toEqual([]);
    expect(most).toBe(1);
  });

  it("keeps the stored details when only plain ids answer, and never writes an empty list", async () => {
    const timers = manualTimers();
    skinCollection.write("P1", [103001], 1000, [detail(103001)]);
    const states: OwnedSkinsState[] = [];
    const stop = startOwnedSkinsLoop(
      "P1",
      { detailed: async () => [], ids: async () => [103001, 103086], phase: async () => null },
      (state) => states.push(state),
      timers,
    );
    await flush();
    expect(states.at(-1)).toMatchObject({ ids: [103001, 103086], details: [detail(103001)], live: true });
    expect(JSON.parse(localStorage.getItem(SKINS_STORAGE_KEY)!)).toEqual({
      v: 1,
      owner: "P1",
      ids: [103001, 103086],
      at: 5000,
    });
    stop();
  });

  it("falls back to the service for a linked account and records rows in the ledger, 60 s apart", async () => {
    const timers = manualTimers();
    const appended: unknown[] = [];
    const rows: unknown[] = [];
    const loading: boolean[] = [];
    const serviceCalls: string[] = [];
    const stop = startRankedLoop(
      "P1",
      {
        client: async () => ({ queues: [{ queueType: "RANKED_SOLO_5x5", tier: "NONE" }] }),
        service: async (puuid) => {
          serviceCalls.push(puuid);
          return [
            { queueType: "RANKED_SOLO_5x5", tier: "GOLD", rank: "II", leaguePoints: 40, wins: 3, losses: 2 },
          ];
        },
      },
      {
        read: async () => [],
        append: async (owner, entries) => {
          appended.push([owner, entries.length]);
          return 1;
        },
      },
      {
        onRows: (next) => rows.push(next),
        onSamples: () => undefined,
        onLoading: (value) => loading.push(value),
      },
      timers,
    );
    await flush();
    expect(serviceCalls).toEqual(["P1"]);
    expect(rows.at(-1)).toEqual([
      { queueType: "RANKED_SOLO_5x5", tier: "GOLD", rank: "II", leaguePoints: 40, wins: 3, losses: 2 },
    ]);
    expect(appended).toEqual([["P1", 1]]);
    expect(loading).toEqual([true, false]);
    expect(timers.pending.map((entry) => entry.ms)).toEqual([60_000]);
    timers.runNext();
    await flush();
    // The same rows again are not shown anew; loading shows on the first pass only.
    expect(rows).toHaveLength(2);
    expect(loading).toEqual([true, false, false]);
    stop();
  });

  it("drops a late skin answer of the earlier account after the account changed", async () => {
    const timers = manualTimers();
    const pending = new Map<string, ReturnType<typeof deferred<OwnedSkinDetail[] | null>>>();
    let asked = 0;
    let current = "P1";
    const sources = {
      detailed: () => {
        asked += 1;
        const answer = deferred<OwnedSkinDetail[] | null>();
        pending.set(current, answer);
        return answer.promise;
      },
      ids: async () => null,
      phase: async () => null,
    };
    const ledger = { read: async () => [], append: async () => 0 };
    let switchAccount: (puuid: string) => void = () => undefined;
    function Harness() {
      const [puuid, setPuuid] = useState("P1");
      switchAccount = (next) => {
        current = next;
        setPuuid(next);
      };
      return (
        <ProfileView
          linked={{ puuid, gameName: "Me", tagLine: "TR1" }}
          status="linked"
          records={[]}
          ownPuuid={puuid}
          statsClient={null}
          timers={timers}
          skinSources={sources}
          rankedClient={async () => null}
          ledger={ledger}
        />
      );
    }
    const view = await render(<Harness />);
    try {
      await act(async () => switchAccount("P2"));
      expect(asked).toBe(2);
      await act(async () => pending.get("P2")!.resolve([detail(22001)]));
      await act(async () => pending.get("P1")!.resolve([detail(103001), detail(103002)]));
      expect(skinCollection.read("P1")).toBeNull();
      expect(skinCollection.read("P2")?.ids).toEqual([22001]);
      expect(view.container.querySelectorAll(".lv-skin-tile")).toHaveLength(1);
      // Only the new account's loop waits for its next pass.
      expect(timers.pending.filter((entry) => entry.ms === 30_000)).toHaveLength(1);
    } finally {
      view.unmount();
    }
    expect(timers.pending).toEqual([]);
  });
});

describe("profile page in the frame", () => {
  let shown: Rendered | null = null;
  let bridge: FakeBridgeHandle | null = null;
  afterEach(() => {
    shown?.unmount();
    shown = null;
    bridge?.uninstall();
    bridge = null;
    localStorage.clear();
  });

  const Page = PAGE_COMPONENTS.profile;
  const account = (puuid: string) => ({
    linked: { puuid, gameName: "ahri main", tagLine: "TR1" },
    status: "linked" as const,
  });

  it("shows the ranked standing, the skins and the embedded history, and restarts on a new account", async () => {
    const skins = Array.from({ length: 40 }, (_, index) => ({
      id: 103001 + index,
      championId: 103,
      name: index === 0 ? "<img src=x onerror=alert(1)>" : `Skin ${index}`,
      isBase: false,
      rarity: "kEpic",
    }));
    bridge = installFakeBridge({
      answers: {
        get_owned_skins_detailed: { value: skins },
        get_current_ranked_stats: {
          value: {
            queues: [
              {
                queueType: "RANKED_SOLO_5x5",
                tier: "PLATINUM",
                division: "IV",
                leaguePoints: 55,
                wins: 3,
                losses: 1,
              },
            ],
          },
        },
        marks_read: { value: null },
        marks_write: { value: null },
        open_skins_window: { value: null },
        archive_read: { value: "" },
      },
    });
    // The archive names champions by their keys; the page shows their display names.
    const records = [
      ...Array.from({ length: 4 }, (_, index) => record(index, { champion: "Ahri" })),
      ...Array.from({ length: 2 }, (_, index) => record(10 + index, { champion: "LeeSin" })),
      record(20, { champion: "MissFortune" }),
    ];
    let switchAccount: (puuid: string) => void = () => undefined;
    function Frame() {
      const [puuid, setPuuid] = useState("P1");
      switchAccount = setPuuid;
      return (
        <Suspense fallback={null}>
          <Page page="profile" records={records} account={account(puuid)} />
        </Suspense>
      );
    }
    shown = await render(<Frame />);
    const container = shown.container;
    await waitFor(() => expect(container.querySelector("[data-ranked=solo]")).not.toBeNull());
    expect(container.querySelector(".lv-profile-avatar")?.textContent).toBe("A");
    expect(container.querySelector(".lv-rank-emblem")?.getAttribute("src")).toBe(
      "/rank-emblems/platinum.png",
    );
    expect(container.querySelector(".lv-ranked-record")?.textContent).toBe("3W 1L");
    // Without the emblem picture the tier's initial stands in its place.
    await act(async () => container.querySelector(".lv-rank-emblem")?.dispatchEvent(new Event("error")));
    expect(container.querySelector(".lv-rank-emblem")).toBeNull();
    expect(container.querySelector(".lv-rank-crest")?.textContent).toBe("P");
    expect([...container.querySelectorAll(".lv-champ-name")].map((name) => name.textContent)).toEqual([
      "Ahri",
      "Lee Sin",
      "Miss Fortune",
    ]);
    await waitFor(() => expect(container.querySelectorAll(".lv-skin-tile")).toHaveLength(36));
    expect(container.querySelector(".lv-skin-summary")?.getAttribute("data-estimated-rp")).toBe(
      String(40 * 1350),
    );
    expect(container.querySelector("img[src=x]")).toBeNull();
    expect(container.querySelector(".lv-history[data-variant=embedded]")).not.toBeNull();
    expect(container.querySelector(".lv-profile")?.getAttribute("data-marks-total")).toBe("26");
    await act(async () => (container.querySelector(".lv-skin-see-all") as HTMLElement).click());
    expect(bridge.calls.filter((call) => call.cmd === "open_skins_window")).toHaveLength(1);

    const skinCalls = () => bridge!.calls.filter((call) => call.cmd === "get_owned_skins_detailed").length;
    const before = skinCalls();
    await act(async () => switchAccount("P2"));
    await waitFor(() => expect(skinCalls()).toBe(before + 1));
    expect(skinCollection.read("P2")?.ids).toHaveLength(40);

    await act(async () => (shown!.container.querySelector("[data-tab=marks]") as HTMLElement).click());
    expect(shown.container.querySelectorAll(".lv-mark-card")).toHaveLength(26);
    await act(async () =>
      (shown!.container.querySelector("[data-set=hextech] .lv-marks-set-action") as HTMLElement).click(),
    );
    expect(shown.container.querySelector("[role=dialog]")?.textContent).toContain("1 of 4 marks · 25%");
    expect(shown.container.querySelector("[role=dialog]")?.textContent).toContain("3 marks still missing");
  });

  const poolRecords = [
    // Ahri: 3 wins in 5 Mid games; Annie: 2 Mid games; a record without a role counts as ADC.
    ...Array.from({ length: 5 }, (_, index) => record(index, { champion: "Ahri", role: "Mid" })),
    record(5, { champion: "Annie", role: "Mid" }),
    record(6, { champion: "Annie", role: "Mid" }),
    record(7, { champion: "Jinx", role: null }),
  ];

  async function openPool() {
    bridge = installFakeBridge({
      answers: {
        get_owned_skins_detailed: { value: [] },
        get_current_ranked_stats: { value: { queues: [] } },
        marks_read: { value: null },
        marks_write: { value: null },
        archive_read: { value: "" },
      },
    });
    shown = await render(
      <Suspense fallback={null}>
        <Page page="profile" records={poolRecords} />
      </Suspense>,
    );
    const container = shown.container;
    await waitFor(() => expect(container.querySelector("[data-tab=pool]")).not.toBeNull());
    await act(async () => (container.querySelector("[data-tab=pool]") as HTMLElement).click());
    return container;
  }
  const cards = (container: HTMLElement, role: string) =>
    [...container.querySelectorAll(`[data-role=${role}] .lv-pool-champion`)] as HTMLElement[];
  const order = (container: HTMLElement, role: string) =>
    cards(container, role).map(
      (card) => `${card.dataset.champion}${card.dataset.starred === undefined ? "" : "*"}`,
    );
  const star = (container: HTMLElement, champion: string) =>
    container.querySelector(`[data-champion=${champion}] .lv-pool-star`) as HTMLButtonElement;
  const storedMid = () => (JSON.parse(localStorage.getItem(CHAMPION_POOL_KEY) ?? "{}") as ChampionPool).Mid;

  it("puts starred champions first, stars and unstars them, and holds six a role", async () => {
    // Non-text entries are dropped and the list is cut to six: orianna never shows.
    localStorage.setItem(
      CHAMPION_POOL_KEY,
      JSON.stringify({ Mid: ["syndra", 7, "ahri", "lux", "zed", "yasuo", "viktor", "orianna"] }),
    );
    const container = await openPool();
    expect(order(container, "Mid")).toEqual([
      "ahri*",
      "syndra*",
      "lux*",
      "zed*",
      "yasuo*",
      "viktor*",
      "annie",
    ]);
    const ahri = cards(container, "Mid")[0]!;
    expect(ahri.textContent).toContain("5 games");
    expect(ahri.textContent).toContain("60%");
    expect(star(container, "syndra").title).toBe("Starred");
    expect(cards(container, "Mid")[1]!.textContent).toContain("Starred");
    expect(container.querySelector("[data-role=Mid] h3")?.textContent).toContain("7 champions · 7 games");
    expect(order(container, "ADC")).toEqual(["jinx"]);
    expect(container.querySelector("[data-role=Top]")?.textContent).toContain("No games in this role yet.");

    // The role is full: Annie cannot be starred until a place frees up.
    expect(star(container, "annie").disabled).toBe(true);
    const before = localStorage.getItem(CHAMPION_POOL_KEY);
    await act(async () => star(container, "annie").click());
    expect(localStorage.getItem(CHAMPION_POOL_KEY)).toBe(before);
    await act(async () => star(container, "ahri").click());
    expect(storedMid()).toEqual(["syndra", "lux", "zed", "yasuo", "viktor"]);
    expect(order(container, "Mid")).toEqual([
      "syndra*",
      "lux*",
      "zed*",
      "yasuo*",
      "viktor*",
      "ahri",
      "annie",
    ]);
    await act(async () => star(container, "annie").click());
    expect(storedMid()).toEqual(["syndra", "lux", "zed", "yasuo", "viktor", "annie"]);
    expect(order(container, "Mid")[0]).toBe("annie*");
    expect(star(container, "ahri").disabled).toBe(true);
  });

  it("reads a damaged stored pool as empty and writes a whole one on the first star", async () => {
    localStorage.setItem(CHAMPION_POOL_KEY, "{not json");
    const container = await openPool();
    expect(order(container, "Mid")).toEqual(["ahri", "annie"]);
    await act(async () => star(container, "jinx").click());
    expect(JSON.parse(localStorage.getItem(CHAMPION_POOL_KEY)!)).toEqual({
      Top: [],
      Jungle: [],
      Mid: [],
      ADC: ["jinx"],
      Support: [],
    });
    expect(order(container, "ADC")).toEqual(["jinx*"]);
  });
});
