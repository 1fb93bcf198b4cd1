// The composed main-window feeds in a live champion select inside the shell: the lobby's advice
// reaches the ledger once, and the chosen champion's aggregate is fetched through the shared gate.
import { useEffect } from "react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { ArchiveWindow } from "../../test/archive/archiveWindow";
import { openMainWindow, useFrameAccountBook } from "../../test/feeds/mainWindowShell";
import { FINALIZED_PHASE } from "../../test/draft/phases";
import { render, waitFor, type Rendered } from "../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { selectAccount, upsertAccount } from "../account/accountBook";
import type { AccountBookState } from "../account/useAccountBook";
import { readAdvice } from "../archive/adviceLedger";
import { defaultDemoDraft, type DraftState } from "../draft";
import { DEFAULT_USER_PREFS } from "../prefs/userPrefs";
import { writeActiveLoadout } from "../sharedRecords/buildChoiceRecords";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { useMainWindowFeeds, type FeedInputs, type FrameFeeds } from "./useMainWindowFeeds";
import type { MatchRecord } from "../archive/recordTypes";
import { measuredMatchupGames } from "../../test/draft/matchupRecords";
import { championsForRole } from "../data/champions/catalogue";
import { championNumericKey } from "../champSelect/champSelectUtils";
import { currentMatchupTable, pairKey } from "../evidence/matchupTable";
import { currentTimingTable } from "../buildSets/timing";
import { defaultPatchStrength } from "../buildSets/patchStrength";
import { resetPatchStrength } from "../builds/patchStrength";

const OWNER = "p".repeat(78);
const LOBBY = "lobby-77";

let service: FakeStatsService;
let window_: ArchiveWindow;
let rendered: Rendered | null = null;

beforeAll(async () => {
  service = await startFakeStatsService();
});
afterAll(async () => {
  await service.close();
});
beforeEach(() => {
  window_ = openMainWindow();
});
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  window_.close();
  service.reset();
  vi.restoreAllMocks();
});

function inputs(draft: DraftState, provider: RiotDataProvider, account: AccountBookState): FeedInputs {
  return {
    desktop: true,
    page: "home",
    clientState: "champ-select",
    gameflowPhase: "ChampSelect",
    draft,
    liveActive: true,
    phaseState: FINALIZED_PHASE,
    lobbySessionId: LOBBY,
    selectedChampion: "jinx",
    gameSession: null,
    dataPatch: "16.16.1",
    records: [],
    prefs: { ...DEFAULT_USER_PREFS, region: "euw1" },
    t: (key) => key,
    service: provider,
    loadDataVersion: async () => "16.16.1",
    account,
  };
}

const useBook = useFrameAccountBook;

describe("main-window feeds in a live lobby", () => {
  it("records the lobby's advice once and settles the champion's aggregate", async () => {
    selectAccount(OWNER, upsertAccount({ puuid: OWNER, gameName: "Me", tagLine: "EUW", region: "euw1" }));
    writeActiveLoadout({
      sessionId: LOBBY,
      champion: "jinx",
      setId: null,
      pathId: "draft_best",
      fingerprint: null,
      option: { build: { buildOrder: ["Kraken Slayer"], coreItems: ["Kraken Slayer"] }, rune: {} },
    });
    const provider = new RiotDataProvider(service.base, "0123456789abcdef".repeat(4));
    // The frame points the service at the preferred region.
    provider.setRegion("euw1");
    const demo = defaultDemoDraft();
    const draft: DraftState = {
      ...demo,
      mode: "Live Champ Select",
      dataSource: "computed",
      allyTeam: demo.allyTeam.map((seat) =>
        seat.lane === demo.playerRole ? { ...seat, champion: "jinx" } : seat,
      ),
    };
    let feeds: FrameFeeds | null = null;
    function Frame({ round }: { round: number }) {
      const held = useMainWindowFeeds(inputs(draft, provider, useBook(provider)));
      useEffect(() => {
        feeds = held;
      });
      return <span data-round={round} />;
    }
    rendered = await render(<Frame round={1} />);

    await waitFor(async () => expect(await readAdvice(OWNER)).toHaveLength(1));
    const [entry] = await readAdvice(OWNER);
    expect(entry).toMatchObject({
      lobbySessionId: LOBBY,
      owner: OWNER,
      chosenChampion: "jinx",
      chosenChampionName: "Jinx",
      loadoutId: "draft_best",
      outcome: "pending",
    });
    expect(entry!.recommendedPicks.length).toBeGreaterThan(0);
    expect(entry!.recommendedPicks.length).toBeLessThanOrEqual(5);
    expect(entry!.recommendedBans).not.toContain("jinx");

    await waitFor(() => expect(feeds!.championAggregate?.state).toBe("ready"));
    expect(feeds!.championAggregate?.blocking).toBe(false);
    const aggregateCalls = service.calls().filter((call) => call.path.startsWith("/stats/builds/"));
    expect(aggregateCalls.map((call) => call.url)).toEqual([
      "/stats/builds/222?patch=16.16&role=BOTTOM&platform=euw1&continent=europe",
    ]);

    // Rendering the frame again neither records the lobby twice nor fetches the aggregate again.
    rendered.unmount();
    rendered = await render(<Frame round={2} />);
    await waitFor(() => expect(feeds!.championAggregate?.state).toBe("ready"));
    expect(await readAdvice(OWNER)).toHaveLength(1);
    expect(service.calls().filter((call) => call.path.startsWith("/stats/builds/"))).toHaveLength(1);
  });
});

describe("comfort from the player's mastery", () => {
  const DAY_MS = 86_400_000;
  // Points and days since the last game, and the comfort the pool scores each with.
  const cases: Array<[string, number, number, number, number]> = [
    ["jinx", 222, 250_000, 1, 59],
    ["ashe", 22, 1_000_000, 200, 52],
    ["varus", 110, 800, 1, 35],
  ];

  it("scores the pool's comfort from mastery points and recency, not from the raw points", async () => {
    selectAccount(OWNER, upsertAccount({ puuid: OWNER, gameName: "Me", tagLine: "EUW", region: "euw1" }));
    const now = Date.now();
    service.script(`/riot/mastery/${OWNER}`, {
      status: 200,
      body: cases.map(([, championId, championPoints, days]) => ({
        championId,
        championLevel: 7,
        championPoints,
        lastPlayTime: now - days * DAY_MS,
      })),
    });
    const provider = new RiotDataProvider(service.base, "0123456789abcdef".repeat(4));
    provider.setRegion("euw1");
    const draft: DraftState = { ...defaultDemoDraft(), playerRole: "ADC" };
    let feeds: FrameFeeds | null = null;
    function Frame() {
      const held = useMainWindowFeeds(inputs(draft, provider, useBook(provider)));
      useEffect(() => {
        feeds = held;
      });
      return null;
    }
    rendered = await render(<Frame />);
    const comfort = (id: string) =>
      feeds!.poolRecommendation.find((candidate) => candidate.adc === id)?.breakdown.playerComfort;
    await waitFor(() => expect(feeds!.mastery).not.toBeNull());
    await waitFor(() => expect(feeds!.poolRecommendation.length).toBeGreaterThan(0));
    for (const [id, , , , expected] of cases) {
      await waitFor(() => expect(comfort(id)).toBe(expected));
    }
  });
});

describe("main-window feeds for the draft engine", () => {
  const CAITLYN_KEY = Number(championNumericKey("caitlyn"));
  // Every archive game is a ranked draft of the data patch in which Caitlyn was banned.
  const records = measuredMatchupGames(OWNER).map((record) => ({
    ...record,
    bans: [CAITLYN_KEY],
  })) as unknown as MatchRecord[];
  const liveRows = championsForRole("ADC").map((id) => ({
    championId: Number(championNumericKey(id)),
    championName: id,
    role: "BOTTOM",
    sampleSize: 400,
    winRate: 0.5,
    pickRate: 0.05,
    source: "live",
    patch: "16.16",
    // A ban rate of this patch, but measured for another seat than the player's.
    ...(id === "caitlyn"
      ? {
          banRate: 0.02,
          banSampleSize: 5000,
          banRateScope: "role",
          banRateRole: "MIDDLE",
          banRateSource: "live",
          banRateSourcePatch: "16.16",
          banRateWindow: "exact-patch",
          banRateCohortId: "live|16.16|MIDDLE",
          banRateQueueFamily: "sr-draft",
        }
      : {}),
  }));
  const strengths = Object.fromEntries(
    [...championsForRole("ADC"), ...championsForRole("Mid")].map((id) => [id, id === "varus" ? 58 : 46]),
  );

  beforeEach(() => resetPatchStrength());

  it("installs the archive's matchups and timing and the service's strengths, and merges the archive's ban rates for the data patch", async () => {
    service.setChampionRows(liveRows);
    service.script("/stats/patch-meta", {
      status: 200,
      body: { scale: "curated-50", patch: "16.16", strength: strengths, championCount: 25 },
    });
    const provider = new RiotDataProvider(service.base, "0123456789abcdef".repeat(4));
    const draft: DraftState = { ...defaultDemoDraft(), playerRole: "ADC" };
    let feeds: FrameFeeds | null = null;
    function Frame() {
      const held = useMainWindowFeeds({
        ...inputs(draft, provider, useBook(provider)),
        records,
        page: "draft",
      });
      useEffect(() => {
        feeds = held;
      });
      return null;
    }
    rendered = await render(<Frame />);

    await waitFor(() =>
      expect(currentMatchupTable()?.byPair.get(pairKey("ADC", "varus", "caitlyn"))?.games).toBe(24),
    );
    expect(currentTimingTable()).not.toBeNull();
    await waitFor(() =>
      expect(defaultPatchStrength("varus")).toBeGreaterThan(defaultPatchStrength("caitlyn")),
    );

    // The live row keeps its numbers; the archive's ban rate of this exact patch, which applies to
    // every seat, replaces the live one of another seat.
    const caitlyn = () => feeds!.mergedStats?.find((row) => row.championId === CAITLYN_KEY);
    await waitFor(() => expect(caitlyn()?.banRate).toBe(1));
    expect(caitlyn()).toMatchObject({
      sampleSize: 400,
      banRateSource: "archive",
      banSampleSize: records.length,
    });
  });
});
