import { act, Suspense, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { record } from "../../test/personal/records";
import { render, waitFor, type Rendered } from "../../test/render";
import type { OwnedSkinDetail } from "../api/leagueClient";
import { PAGE_COMPONENTS } from "../frame/pages";
import { ProfileView } from "./ProfileView";
import { CHAMPION_POOL_KEY, type ChampionPool } from "../sharedRecords";
import { skinCollection } from "../skins";
import { deferred, manualTimers } from "../../test/profile/loopTimers";

describe("profile loops on the page", () => {
  afterEach(() => localStorage.clear());

  const detail = (id: number): OwnedSkinDetail => ({
    id,
    championId: 103,
    name: `S${id}`,
    isBase: false,
    rarity: "kEpic",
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
