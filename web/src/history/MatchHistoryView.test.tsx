import { act, Suspense } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { matchDetail, matchTimeline, OWN_PUUID } from "../../test/history/matchFixtures";
import { record } from "../../test/personal/records";
import { render, waitFor, type Rendered } from "../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { PAGE_COMPONENTS } from "../frame/pages";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { MatchHistoryView } from "./MatchHistoryView";

const click = (element: Element | null | undefined) => act(async () => (element as HTMLElement).click());
let shown: Rendered | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
});

describe("history page in the frame", () => {
  const Page = PAGE_COMPONENTS.history;
  // The page is loaded lazily; compiling its modules on a busy machine must not eat into the case's
  // own waits.
  beforeAll(async () => {
    await import("../frame/HistoryPage");
  }, 120_000);

  it("pages by 25, starts over on a new filter, and without a service opens rows into the error state", async () => {
    const records = [
      ...Array.from({ length: 60 }, (_, index) => record(index, { queueId: 420 })),
      ...Array.from({ length: 3 }, (_, index) => record(100 + index, { queueId: 450 })),
    ];
    const requests: string[] = [];
    const realFetch = globalThis.fetch;
    globalThis.fetch = (input, init) => {
      requests.push(String(input));
      return realFetch(input, init);
    };
    try {
      shown = await render(
        <Suspense fallback={null}>
          <Page page="history" records={records} />
        </Suspense>,
      );
      const container = shown.container;
      await waitFor(() => expect(container.querySelector(".lv-history")).not.toBeNull());
      const rows = () => container.querySelectorAll(".lv-history-row").length;
      const more = () => container.querySelector(".lv-history-more");
      await click(container.querySelector("[data-filter=sr]"));
      expect([rows(), more()?.textContent]).toEqual([25, "Show more (35)"]);
      await click(more());
      expect([rows(), more()?.textContent]).toEqual([50, "Show more (10)"]);
      await click(more());
      expect([rows(), more()]).toEqual([60, null]);
      await click(container.querySelector("[data-filter=all]"));
      expect(rows()).toBe(25);
      expect(
        Array.from(container.querySelectorAll(".lv-history-filters button"), (b) =>
          b.getAttribute("data-filter"),
        ),
      ).toEqual(["all", "sr", "aram"]);

      await click(container.querySelector(".lv-history-row"));
      await waitFor(() =>
        expect(container.querySelector(".lv-history-opened")?.getAttribute("data-detail-state")).toBe(
          "error",
        ),
      );
      expect(container.querySelector(".lv-history-error")?.textContent).toBe(
        "Match detail is not available.",
      );
      const opened = container.querySelector(".lv-history-opened")?.textContent ?? "";
      expect(opened.split("Match detail is not available.").length - 1).toBe(1);
      expect(requests.filter((url) => url.includes("/riot/"))).toEqual([]);
    } finally {
      globalThis.fetch = realFetch;
    }
  });
});

describe("the opened match's damage tile", () => {
  // 23,841 damage over a 16-minute game is 1,490 a minute: the tile says the whole, the evidence
  // line both.
  it.each([
    { mode: "ARAM", queueId: 450 },
    { mode: "Arena", queueId: 1700 },
  ])("in $mode shows the match's damage", async ({ queueId }) => {
    shown = await render(
      <MatchHistoryView
        records={[record(1, { queueId, duration: 960, damage: { physical: 20_000, magic: 3_841, true: 0 } })]}
        ownPuuid={OWN_PUUID}
        client={null}
      />,
    );
    const container = shown.container;
    await click(container.querySelector(".lv-history-row"));
    await waitFor(() => expect(container.querySelector(".lv-history-tiles")).not.toBeNull());
    const tiles = Array.from(container.querySelectorAll(".lv-history-tile"), (tile) => [
      tile.querySelector("span")?.textContent,
      tile.querySelector("strong")?.textContent,
    ]);
    expect(tiles.filter(([label]) => label === "Damage")).toEqual([["Damage", "23,841"]]);
  });
});

describe("champion names in the list", () => {
  it("shows display names for game keys, in the row, its lane opponent and the opened row", async () => {
    shown = await render(
      <MatchHistoryView
        records={[record(1, { champion: "MonkeyKing", laneOpponent: "LeeSin", queueId: 420 })]}
        ownPuuid={OWN_PUUID}
        client={null}
      />,
    );
    const container = shown.container;
    expect(container.querySelector(".lv-history-champion")?.textContent).toBe("Wukong");
    expect(container.querySelector(".lv-history-mode")?.textContent).toContain("Lee Sin");
    await click(container.querySelector(".lv-history-row"));
    await waitFor(() => expect(container.querySelector(".lv-history-own-row")).not.toBeNull());
    expect(container.querySelector(".lv-history-own-row strong")?.textContent).toBe("Wukong");
    expect(container.textContent).not.toMatch(/MonkeyKing|LeeSin/);
  });
});

describe("opened rows with the statistics service", () => {
  let service: FakeStatsService;
  beforeAll(async () => {
    service = await startFakeStatsService();
  });
  afterAll(async () => {
    await service.close();
  });

  it("fetches a row's detail once, shows both teams and draws the death map", async () => {
    const matchId = "TR1_7/../x";
    service.setMatch(matchId, matchDetail(matchId));
    service.setTimeline(matchId, matchTimeline(matchId));
    const client = new RiotDataProvider(service.base, "");
    const expanded: Array<string | null> = [];
    shown = await render(
      <MatchHistoryView
        variant="full"
        records={[record(7, { matchId, deaths: 3, ownPid: 1, win: true, kills: 6, assists: 6 })]}
        ownPuuid={OWN_PUUID}
        client={client}
        onExpand={(id) => expanded.push(id)}
        renderMatchReport={(row) => <p className="report">{row.matchId}</p>}
        aggregateHeader={<p className="aggregate">head</p>}
      />,
    );
    const container = shown.container;
    expect(container.querySelector(".aggregate")).not.toBeNull();
    const row = container.querySelector(".lv-history-row");
    await click(row);
    await waitFor(() => expect(container.querySelectorAll(".lv-team-board")).toHaveLength(2));
    expect(container.querySelector(".lv-team-board-name")?.textContent).toBe("<b>Me</b>");
    expect(container.querySelector(".lv-team-board b")).toBeNull();
    expect(
      Array.from(container.querySelectorAll("[data-badge]"), (node) => node.getAttribute("data-badge")),
    ).toEqual(["badge.firstBlood", "badge.highDamage"]);
    await waitFor(() =>
      expect(container.querySelector(".lv-death-map")?.getAttribute("data-death-points")).toBe("3"),
    );
    const pins = container.querySelectorAll(".lv-death-pin");
    expect([
      pins[2]?.getAttribute("data-x"),
      pins[2]?.getAttribute("data-y"),
      pins[2]?.getAttribute("title"),
    ]).toEqual(["1", "1", "26:40"]);
    await click(pins[0]);
    expect(container.querySelector(".lv-death-map-side")?.textContent).toContain("Killed by Zed");
    expect(container.querySelector(".report")?.textContent).toBe(matchId);

    await click(row);
    await click(row);
    await waitFor(() => expect(container.querySelectorAll(".lv-team-board")).toHaveLength(2));
    const detailCalls = service.calls().filter((call) => call.path.startsWith("/riot/match/"));
    expect(detailCalls.map((call) => call.path)).toEqual([`/riot/match/${encodeURIComponent(matchId)}`]);
    expect(expanded).toEqual([matchId, null, matchId]);
  });
});
