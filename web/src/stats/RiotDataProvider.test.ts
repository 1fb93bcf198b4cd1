// @vitest-environment node
// Node's own fetch and AbortController: the client runs against a real loopback server.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import {
  startFakeStatsService,
  type FakeStatsService,
  type ScriptedReply,
} from "../../test/stats/fakeStatsService";
import { RiotDataProvider } from "./RiotDataProvider";
import { synergyQueryRevision, matchupQueryRevision } from "./queryRules";
import { synergyRevision } from "./canonicalSynergy";
import { RiotDataProviderRequestError, readRetryAfter } from "./requestCore";

const TOKEN = "0123456789abcdef".repeat(4);
const REGION = "platform=tr1&continent=europe";
const REVISION = "0123456789abcdef0123456789abcdef";

let fake: FakeStatsService;
let client: RiotDataProvider;

beforeAll(async () => {
  fake = await startFakeStatsService();
});
afterAll(async () => {
  await fake.close();
});
beforeEach(() => {
  fake.reset();
  client = new RiotDataProvider(fake.base, TOKEN);
  client.setInstallId("  install-1 ");
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

type Call = (provider: RiotDataProvider) => Promise<unknown>;

interface Expected {
  method?: "GET" | "POST";
  url: string;
  /** Anonymous requests carry no install id. */
  anonymous?: boolean;
  body?: unknown;
  idempotencyKey?: string;
}

const get = (url: string): Expected => ({ url });

const TABLE: Array<[string, Call, Expected]> = [
  [
    "getAccountByRiotId",
    (p) => p.getAccountByRiotId("Fake Name", "TR#1"),
    get(`/riot/account/Fake%20Name/TR%231?${REGION}`),
  ],
  ["getAccountByPuuid", (p) => p.getAccountByPuuid("p/1"), get(`/riot/account-by-puuid/p%2F1?${REGION}`)],
  ["getRankedEntries", (p) => p.getRankedEntries("p1"), get(`/riot/league/p1?${REGION}`)],
  [
    "getChampionMasteries 7.9",
    (p) => p.getChampionMasteries("p1", 7.9),
    get(`/riot/mastery/p1?count=7&${REGION}`),
  ],
  ["getChampionMasteries 0", (p) => p.getChampionMasteries("p1", 0), get(`/riot/mastery/p1?${REGION}`)],
  ["getSummonerProfile", (p) => p.getSummonerProfile("p1"), get(`/riot/summoner/p1?${REGION}`)],
  ["getPlatformStatus", (p) => p.getPlatformStatus(), get(`/riot/status?${REGION}`)],
  ["getChampionRotations", (p) => p.getChampionRotations(), get(`/riot/rotations?${REGION}`)],
  ["getChallengesPlayerData", (p) => p.getChallengesPlayerData("p1"), get(`/riot/challenges/p1?${REGION}`)],
  ["getClashPlayerInfo", (p) => p.getClashPlayerInfo("p1"), get(`/riot/clash/p1?${REGION}`)],
  ["getClashTournaments", (p) => p.getClashTournaments(), get(`/riot/clash-tournaments?${REGION}`)],
  [
    "getRecentMatchIds",
    (p) => p.getRecentMatchIds("p1", 20, 40.7),
    get(`/riot/matches/p1?count=20&start=40&${REGION}`),
  ],
  [
    "getRecentMatchIds start -3",
    (p) => p.getRecentMatchIds("p1", 5, -3),
    get(`/riot/matches/p1?count=5&start=0&${REGION}`),
  ],
  ["getMatch", (p) => p.getMatch("TR1_1"), get(`/riot/match/TR1_1?${REGION}`)],
  ["getMatchTimeline", (p) => p.getMatchTimeline("TR1_1"), get(`/riot/timeline/TR1_1?${REGION}`)],
  [
    "getChampionStats",
    (p) => p.getChampionStats("MIDDLE", "16.2"),
    get(`/stats/champions/MIDDLE?patch=16.2&${REGION}`),
  ],
  ["getTierList", (p) => p.getTierList("TOP", "16.2"), get(`/stats/tier-list/TOP?patch=16.2&${REGION}`)],
  ["getPatchMeta 16.2", (p) => p.getPatchMeta("16.2"), get(`/stats/patch-meta?patch=16.2&${REGION}`)],
  ["getPatchMeta", (p) => p.getPatchMeta(), get(`/stats/patch-meta?${REGION}`)],
  [
    "getChampionCloudStats",
    (p) => p.getChampionCloudStats("Lee Sin", "16.2"),
    get(`/stats/champion?name=Lee%20Sin&currentPatch=16.2&mode=sr&${REGION}`),
  ],
  [
    "getChampionTrends",
    (p) => p.getChampionTrends("Lee Sin"),
    get(`/stats/champion-trends?name=Lee%20Sin&days=30&${REGION}`),
  ],
  [
    "getBuildAggregates",
    (p) => p.getBuildAggregates("Ahri", "16.2", "MIDDLE"),
    get(`/stats/builds/Ahri?patch=16.2&role=MIDDLE&${REGION}`),
  ],
  [
    "getPlayerChampionStats",
    (p) => p.getPlayerChampionStats("p1", "TOP"),
    get(`/stats/player/p1/TOP?${REGION}`),
  ],
  [
    "getPlayerThreatStats",
    (p) => p.getPlayerThreatStats("p1", "TOP"),
    get(`/stats/player-threats/p1/TOP?${REGION}`),
  ],
  [
    "getMatchCsGoldTimeline",
    (p) => p.getMatchCsGoldTimeline("TR1_1", "p1"),
    get(`/stats/timeline/TR1_1/p1?${REGION}`),
  ],
  // ".." as an id would resolve to another endpoint of the service, token and all.
  [
    "getMatchCsGoldTimeline with dot segments",
    (p) => p.getMatchCsGoldTimeline("..", "."),
    get(`/stats/timeline/%252E%252E/%252E?${REGION}`),
  ],
  ["getMatchTimeline ..", (p) => p.getMatchTimeline(".."), get(`/riot/timeline/%252E%252E?${REGION}`)],

  ["getPatchNotesSummary", (p) => p.getPatchNotesSummary("16.2"), get(`/patch-notes?patch=16.2&${REGION}`)],
  [
    "getGrokPreMatchInsights",
    (p) => p.getGrokPreMatchInsights({ blue: [] }, "Ahri", "Mid"),
    {
      method: "POST",
      url: `/stats/coach-prematch?${REGION}`,
      body: { draftState: { blue: [] }, playerChampion: "Ahri", playerRole: "Mid" },
    },
  ],
  [
    "getGrokCoachAnalysis",
    (p) => p.getGrokCoachAnalysis("TR1_1", "p 1"),
    get(`/stats/coach-postmatch?matchId=TR1_1&puuid=p%201&${REGION}`),
  ],
  [
    "getResearchTrends",
    (p) => p.getResearchTrends("builds", "16.2", "p 1"),
    get(`/trends/research/builds?patch=16.2&puuid=p+1&${REGION}`),
  ],
  [
    "getResearchTrends without puuid",
    (p) => p.getResearchTrends("builds", "16.2"),
    get(`/trends/research/builds?patch=16.2&${REGION}`),
  ],
  [
    "postAnonMeta",
    (p) => p.postAnonMeta([{ v: 4 }], "batch-1"),
    {
      method: "POST",
      url: "/anon/meta",
      anonymous: true,
      body: { rows: [{ v: 4 }] },
      idempotencyKey: "batch-1",
    },
  ],
  [
    "postAnonSynergy without token",
    (p) => p.postAnonSynergy([{ v: 2 }]),
    { method: "POST", url: "/anon/synergy", anonymous: true, body: { rows: [{ v: 2 }] } },
  ],
  [
    "postAnonMatchDecisions",
    (p) => p.postAnonMatchDecisions([{ v: 1, metaRows: [] }]),
    {
      method: "POST",
      url: "/anon/match-decisions",
      anonymous: true,
      body: { bundles: [{ v: 1, metaRows: [] }] },
    },
  ],
  [
    "putUserPrefs",
    (p) => p.putUserPrefs({ theme: "dark" }),
    { method: "POST", url: `/user/prefs?${REGION}`, body: { prefs: { theme: "dark" } } },
  ],
  ["getUserPrefs", (p) => p.getUserPrefs(), get(`/user/prefs?${REGION}`)],
  [
    "postTelemetry",
    (p) => p.postTelemetry([{ page: "home" }]),
    { method: "POST", url: `/anon/telemetry?${REGION}`, body: { events: [{ page: "home" }] } },
  ],
  ["getCommunityMeta", (p) => p.getCommunityMeta(), get(`/anon/meta?${REGION}`)],
  ["getCommunityMeta 16.1", (p) => p.getCommunityMeta("16.1"), get(`/anon/meta?patch=16.1&${REGION}`)],
  [
    "getCommunityMeta with mode",
    (p) => p.getCommunityMeta("16.1", { mode: "sr" }),
    get(`/stats/global-meta?patch=16.1&mode=sr&${REGION}`),
  ],
  [
    "getCommunityMeta with current patch",
    (p) => p.getCommunityMeta(undefined, { mode: "aram", currentPatch: "16.2" }),
    get(`/stats/global-meta?mode=aram&currentPatch=16.2&${REGION}`),
  ],
  ["getGlobalSynergy legacy", (p) => p.getGlobalSynergy(), get(`/stats/global-synergy?${REGION}`)],
  [
    "getGlobalSynergy patch text",
    (p) => p.getGlobalSynergy("16.2"),
    get(`/stats/global-synergy?patch=16.2&${REGION}`),
  ],
  [
    "getGlobalSynergy cohort",
    (p) => p.getGlobalSynergy({ currentPatch: "16.2.1", mode: "sr", minGames: 50 }),
    get(`/stats/global-synergy?currentPatch=16.2&mode=sr&schema=2&minGames=50&${REGION}`),
  ],
  [
    "getGlobalSynergy schema 3",
    (p) =>
      p.getGlobalSynergy({
        schema: 3,
        currentPatch: "16.2.1",
        mode: " sr ",
        minGames: 5,
        ra: "Support",
        rb: "ADC",
        a: ["Nami", "Lulu"],
        b: ["Jinx"],
        baseRevision: REVISION,
      }),
    get(
      "/stats/global-synergy?schema=3&currentPatch=16.2&mode=sr&minGames=20&ra=ADC&rb=Support&a=jinx&b=lulu%2Cnami" +
        `&baseRevision=${REVISION}`,
    ),
  ],
  ["getGlobalMatchups legacy", (p) => p.getGlobalMatchups(), get(`/stats/global-matchups?${REGION}`)],
  [
    "getGlobalMatchups patch text",
    (p) => p.getGlobalMatchups("16.2"),
    get(`/stats/global-matchups?currentPatch=16.2&${REGION}`),
  ],
  [
    "getGlobalMatchups schema 2",
    (p) =>
      p.getGlobalMatchups({
        schema: 2,
        currentPatch: "16.2",
        mode: "sr",
        role: "Mid",
        champions: ["Zed", "Ahri"],
      }),
    get(
      "/stats/global-matchups?schema=2&currentPatch=16.2&mode=sr&minGames=20&role=Mid&champions=ahri%2Czed",
    ),
  ],
];

describe("requests on the wire", () => {
  it.each(TABLE)("%s", async (_, call, expected) => {
    await call(client);
    const calls = fake.calls();
    expect(calls).toHaveLength(1);
    const [request] = calls as [(typeof calls)[number]];
    expect(request.method).toBe(expected.method ?? "GET");
    expect(request.url).toBe(expected.url);
    expect(request.headers.authorization).toBe(`Bearer ${TOKEN}`);
    expect(request.headers["x-lv-install-id"]).toBe(expected.anonymous ? undefined : "install-1");
    expect(request.headers["idempotency-key"]).toBe(expected.idempotencyKey);
    if (expected.method === "POST") {
      expect(request.headers["content-type"]).toBe("application/json");
      expect(JSON.parse(request.body)).toEqual(expected.body);
    } else {
      expect(request.headers["content-type"]).toBeUndefined();
      expect(request.body).toBe("");
    }
  });

  it.each<[string, unknown]>([
    [
      "schema 4",
      { schema: 4, currentPatch: "16.2", mode: "sr", ra: "Top", rb: "Mid", a: ["Ahri"], b: ["Zed"] },
    ],
    [
      "an invalid schema 3 query",
      { schema: 3, currentPatch: "16.2", mode: "sr", ra: "Top", rb: "Top", a: ["a"], b: ["b"] },
    ],
    ["an invalid cohort query", { currentPatch: "16", mode: "sr" }],
  ])("getGlobalSynergy with %s answers null without a request", async (_, query) => {
    await expect(client.getGlobalSynergy(query)).resolves.toBeNull();
    expect(fake.requests).toEqual([]);
  });

  it("getGlobalMatchups with an invalid query answers null without a request", async () => {
    await expect(
      client.getGlobalMatchups({ schema: 2, currentPatch: "16.2", mode: "sr", role: "Mid", champions: [] }),
    ).resolves.toBeNull();
    expect(fake.requests).toEqual([]);
  });

  it("passes answers on, adding the requested role to a build aggregate without one", async () => {
    expect(await client.getBuildAggregates("Ahri", "16.2", "MIDDLE")).toEqual({
      championKey: "Ahri",
      patch: "16.2",
      role: "MIDDLE",
    });
    expect(await client.putUserPrefs({ theme: "dark" })).toBe(true);
    expect(await client.getUserPrefs()).toEqual({ theme: "dark" });
    expect(await client.postTelemetry([{ page: "home" }])).toBe(true);
    expect(await client.postAnonMeta([{ v: 4 }, { v: 4 }], "batch-9")).toEqual({
      stored: 2,
      rejected: 0,
      reasons: {},
      replayed: false,
    });
    expect(await client.postAnonMeta([{ v: 4 }, { v: 4 }], "batch-9")).toMatchObject({
      stored: 2,
      replayed: true,
    });
  });

  it("gets answers whose revisions match the ones computed here", async () => {
    const query = {
      schema: 3,
      currentPatch: "16.2",
      mode: "sr",
      ra: "Top",
      rb: "Jungle",
      a: ["Darius"],
      b: ["Lee Sin"],
    };
    const slice = (await client.getGlobalSynergy(query)) as { scopeIds: string[] };
    expect(slice.scopeIds).toEqual([synergyQueryRevision(query)]);
    const cohort = (await client.getGlobalSynergy({ currentPatch: "16.2", mode: "sr" })) as {
      revision: string;
    };
    expect(synergyRevision(cohort)).toBe(cohort.revision);
    const matchups = { schema: 2, currentPatch: "16.2", mode: "sr", role: "Mid", champions: ["Ahri"] };
    const answer = (await client.getGlobalMatchups(matchups)) as { scopeIds: string[] };
    expect(answer.scopeIds).toEqual([matchupQueryRevision(matchups)]);
  });
});

describe("failures", () => {
  it.each<[string, string | undefined, number | null]>([
    ["seconds", "120", 120],
    ["fractional seconds", "1.5", 1.5],
    ["zero", "0", null],
    ["negative", "-5", null],
    ["a date", "Wed, 21 Oct 2026 07:28:00 GMT", null],
    ["missing", undefined, null],
  ])("a retry-after of %s gives %j", async (_, header, expected) => {
    fake.script("/riot/status", {
      status: 429,
      headers: header === undefined ? {} : { "Retry-After": header },
    });
    const error = await client.getPlatformStatus().catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(RiotDataProviderRequestError);
    expect(error).toMatchObject({
      message: "RiotDataProvider request failed: /riot/status (429)",
      status: 429,
      retryAfterSeconds: expected,
    });
  });

  it("reads retry-after texts", () => {
    expect([null, "", " 7 ", "abc", "Infinity"].map(readRetryAfter)).toEqual([null, null, 7, null, null]);
  });

  const ANONYMOUS: Array<[string, Call, string, string]> = [
    ["postAnonMeta", (p) => p.postAnonMeta([{ v: 4 }], "t"), "/anon/meta", "anonymous-meta-http-"],
    [
      "postAnonSynergy",
      (p) => p.postAnonSynergy([{ v: 2 }], "t"),
      "/anon/synergy",
      "anonymous-synergy-http-",
    ],
    [
      "postAnonMatchDecisions",
      (p) => p.postAnonMatchDecisions([]),
      "/anon/match-decisions",
      "anonymous-match-decisions-http-",
    ],
  ];
  const REPLIES: Array<[string, ScriptedReply, "refused" | null]> = [
    ["400", { status: 400 }, "refused"],
    ["409", { status: 409 }, "refused"],
    ["500", { status: 500 }, null],
    ["429", { status: 429, headers: { "Retry-After": "30" } }, null],
    ["a dropped connection", { drop: true }, null],
    ["a body that is not JSON", { status: 200, raw: "<html>" }, null],
  ];
  describe.each(ANONYMOUS)("%s", (_, call, path, prefix) => {
    it.each(REPLIES)("maps %s", async (label, reply, outcome) => {
      fake.script(path, reply);
      const status = Number(label);
      await expect(call(client)).resolves.toEqual(
        outcome === "refused" ? { ok: false, status, error: `${prefix}${status}` } : null,
      );
    });

    it("maps a time-out to null", async () => {
      vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
      fake.script(path, { stall: "before-headers" });
      const arrived = fake.nextRequest();
      const result = call(client);
      await arrived;
      await vi.advanceTimersByTimeAsync(28_000);
      await expect(result).resolves.toBeNull();
    });
  });

  it.each<[string, Call, unknown]>([
    ["getPatchMeta 404", (p) => p.getPatchMeta("16.2"), null],
    ["getChampionCloudStats 503", (p) => p.getChampionCloudStats("Ahri", "16.2"), null],
    ["getChampionTrends 404", (p) => p.getChampionTrends("Ahri"), null],
    ["putUserPrefs 500", (p) => p.putUserPrefs({}), false],
    ["getUserPrefs 500", (p) => p.getUserPrefs(), null],
    ["postTelemetry 500", (p) => p.postTelemetry([]), false],
    ["getCommunityMeta 500", (p) => p.getCommunityMeta(), null],
    ["getGlobalSynergy 500", (p) => p.getGlobalSynergy(), null],
    ["getGlobalMatchups 500", (p) => p.getGlobalMatchups("16.2"), null],
  ])("%s is absorbed", async (label, call, expected) => {
    const status = Number(label.split(" ")[1]);
    for (const path of [
      "/stats/patch-meta",
      "/stats/champion",
      "/stats/champion-trends",
      "/user/prefs",
      "/anon/telemetry",
      "/anon/meta",
      "/stats/global-synergy",
      "/stats/global-matchups",
    ]) {
      fake.script(path, { status });
    }
    await expect(call(client)).resolves.toBe(expected);
  });

  it("passes other statuses of the null-on-404 methods on", async () => {
    fake.script("/stats/patch-meta", { status: 500 });
    await expect(client.getPatchMeta()).rejects.toMatchObject({ status: 500 });
  });

  it("rejects a body that is not JSON with the parser's error", async () => {
    fake.script("/riot/status", { status: 200, raw: "<!doctype html>" });
    await expect(client.getPlatformStatus()).rejects.toBeInstanceOf(SyntaxError);
  });

  it("passes a network error on unchanged", async () => {
    fake.script("/riot/status", { drop: true });
    const error = await client.getPlatformStatus().catch((caught: unknown) => caught);
    expect(error).toBeInstanceOf(TypeError);
    expect((error as Error).message).not.toContain("RiotDataProvider");
  });
});

describe("the 28 s limit", () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  });

  it("times out a request that gets no answer, not a moment earlier", async () => {
    fake.script("/riot/status", { stall: "before-headers" });
    const arrived = fake.nextRequest();
    let settled = false;
    const result = client.getPlatformStatus().finally(() => (settled = true));
    result.catch(() => undefined);
    await arrived;
    await vi.advanceTimersByTimeAsync(27_999);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    const error = (await result.catch((caught: unknown) => caught)) as Error;
    expect(error.message).toBe("RiotDataProvider request timed out: /riot/status");
    expect((error.cause as Error).name).toBe("AbortError");
  });

  it("keeps timing while the body is read", async () => {
    const realFetch = globalThis.fetch;
    let headersArrived!: () => void;
    const headers = new Promise<void>((resolve) => (headersArrived = resolve));
    vi.spyOn(globalThis, "fetch").mockImplementation(async (...args) => {
      const response = await realFetch(...args);
      headersArrived();
      return response;
    });
    fake.script("/riot/league/p1", { stall: "after-headers" });
    const result = client.getRankedEntries("p1");
    result.catch(() => undefined);
    await headers;
    await vi.advanceTimersByTimeAsync(28_000);
    await expect(result).rejects.toThrow("RiotDataProvider request timed out: /riot/league/p1");
  });

  it("clears its timer once the answer is parsed or refused", async () => {
    const armed: unknown[] = [];
    const cleared = new Set<unknown>();
    const realSetTimeout = globalThis.setTimeout;
    const realClearTimeout = globalThis.clearTimeout;
    vi.spyOn(globalThis, "setTimeout").mockImplementation(((handler: () => void, delay?: number) => {
      const handle = realSetTimeout(handler, delay);
      if (delay === 28_000) armed.push(handle);
      return handle;
    }) as typeof setTimeout);
    vi.spyOn(globalThis, "clearTimeout").mockImplementation((handle) => {
      cleared.add(handle);
      realClearTimeout(handle);
    });
    await client.getPlatformStatus();
    fake.script("/riot/status", { status: 500 });
    await client.getPlatformStatus().catch(() => undefined);
    expect(armed).toHaveLength(2);
    expect(armed.every((handle) => cleared.has(handle))).toBe(true);
  });
});

describe("addresses", () => {
  it.each([
    ["an empty address", "", "RiotDataProvider not configured: "],
    [
      "a plain-HTTP address off loopback",
      "http://stats.example.com",
      "RiotDataProvider refused the service address",
    ],
    ["a loopback look-alike", "http://127.0.0.1.example.com", "RiotDataProvider refused the service address"],
    ["another scheme", "ftp://stats.example.com", "RiotDataProvider refused the service address"],
    [
      "an address with credentials",
      "https://user:pw@stats.example.com",
      "RiotDataProvider refused the service address",
    ],
    ["a relative address", "/api", "RiotDataProvider refused the service address"],
  ])("%s sends nothing at all and rejects at once", async (_, address, message) => {
    const fetchSpy = vi.spyOn(globalThis, "fetch");
    const provider = new RiotDataProvider(address, TOKEN);
    expect(provider.configured).toBe(false);
    await expect(provider.getPlatformStatus()).rejects.toThrow(message);
    for (const [, call] of TABLE) await call(provider).catch(() => undefined);
    expect(fetchSpy).not.toHaveBeenCalled();
    expect(fake.requests).toEqual([]);
  });

  it.each(["https://stats.example.com/", "http://127.0.0.1:9", "http://[::1]:9", "http://localhost:9/api//"])(
    "accepts %s",
    (address) => {
      const provider = new RiotDataProvider(address, TOKEN);
      expect(provider.configured).toBe(true);
      expect(provider.baseUrl.endsWith("/")).toBe(false);
    },
  );
});

describe("region and identity", () => {
  it("keeps the region for unknown platforms and builds the region query", async () => {
    client.setRegion("xx");
    expect(client.getRegion()).toBe("tr1");
    client.setRegion("kr");
    expect(client.regionQuery()).toBe("platform=kr&continent=asia");
    expect(client.withRegion("/a?b=1")).toBe("/a?b=1&platform=kr&continent=asia");
    expect(client.withRegion("/a")).toBe("/a?platform=kr&continent=asia");
    await client.getPlatformStatus();
    expect(fake.calls()[0]?.url).toBe("/riot/status?platform=kr&continent=asia");
  });

  it("makes independent copies for another region", async () => {
    client.setRegion("euw1");
    const unknown = client.forRegion("xx");
    const korea = client.forRegion("kr");
    expect([unknown.getRegion(), korea.getRegion(), client.getRegion()]).toEqual(["tr1", "kr", "euw1"]);
    await korea.getRankedEntries("p1");
    expect(fake.calls()[0]?.url).toBe("/riot/league/p1?platform=kr&continent=asia");
    expect(fake.calls()[0]?.headers).toMatchObject({
      authorization: `Bearer ${TOKEN}`,
      "x-lv-install-id": "install-1",
    });
  });

  it("stores a blank install id as none", () => {
    for (const id of ["", "   ", undefined, null]) {
      client.setInstallId(id);
      expect(client.getInstallId()).toBeNull();
    }
  });

  it("builds headers: no Authorization without a token, the caller's header wins whatever its case", () => {
    const anonymous = new RiotDataProvider(fake.base, "");
    expect(anonymous.authHeaders()).toEqual({});
    expect(client.authHeaders({ authorization: "Bearer other", "X-Extra": "1" }, false)).toEqual({
      authorization: "Bearer other",
      "X-Extra": "1",
    });
    expect(client.authHeaders(new Headers({ "X-LV-Install-Id": "mine" }))).toEqual({
      Authorization: `Bearer ${TOKEN}`,
      "x-lv-install-id": "mine",
    });
  });

  it("sends no Authorization header without a token", async () => {
    await new RiotDataProvider(fake.base, "").getPlatformStatus();
    expect(fake.calls()[0]?.headers.authorization).toBeUndefined();
  });
});
