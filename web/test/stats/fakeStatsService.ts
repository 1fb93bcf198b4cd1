// A loopback stand-in for the maker's statistics service, for Vitest and for pages in Chromium:
// answers CORS preflights, records every request, serves the routes the client calls with
// minimal valid answers, and can be scripted to fail, stall or drop a path. Given a token, it turns
// away every request that does not carry it as its bearer token, as the real service does.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { championStatsAnswer, championTrendsAnswer } from "./championAnswers";
import { globalMetaAnswer, tierListAnswer } from "./ladderAnswers";
import { globalSynergyAnswer, globalMatchupAnswer } from "./serviceAnswers";

export interface RecordedRequest {
  method: string;
  /** Path and query exactly as sent. */
  url: string;
  path: string;
  /** Lower-case names, as Node reads them. */
  headers: Record<string, string>;
  body: string;
  /** When the request arrived, on the service's clock. */
  at: number;
}

export interface FakeStatsServiceOptions {
  /** The clock arrival times are read from; a test's own clock makes paced runs checkable. */
  now?: () => number;
  /** The bearer token every request must carry; any token, or none, is taken when not given. */
  token?: string;
}

export type ScriptedReply =
  | { status: number; headers?: Record<string, string>; body?: unknown; raw?: string }
  | { stall: "before-headers" | "after-headers" }
  | { drop: true };

export interface FakeStatsService {
  base: string;
  requests: RecordedRequest[];
  /** Requests without the CORS preflights. */
  calls(): RecordedRequest[];
  /**
   * Replies this way to every request of the path from now on; null restores the normal answer. A
   * path with a query (`/riot/matches/x?count=5`) takes only the requests that carry its parameters.
   */
  script(path: string, reply: ScriptedReply | null): void;
  /** Replies this way to the next request of the path only (queued, before any `script`). */
  scriptOnce(path: string, reply: ScriptedReply): void;
  /** An account's match ids, newest first, served page by page. */
  setHistory(puuid: string, ids: readonly string[]): void;
  setMatch(matchId: string, document: unknown): void;
  setTimeline(matchId: string, document: unknown): void;
  /** Makes every global synergy answer name a digest one character off (true) or the right one. */
  alterDigests(on: boolean): void;
  /** The champions of the global community meta answer; the built-in tables when null. */
  setCommunityMeta(champions: Record<string, unknown> | null): void;
  /** The rows every `/stats/champions/{role}` answer holds; none by default. */
  setChampionRows(rows: readonly unknown[]): void;
  /** Resolves with the next request that arrives (preflights included). */
  nextRequest(): Promise<RecordedRequest>;
  reset(): void;
  close(): Promise<void>;
}

export const CORS_HEADERS = {
  "Access-Control-Allow-Origin": "*",
  "Access-Control-Allow-Methods": "GET, POST, OPTIONS",
  "Access-Control-Allow-Headers": "authorization, x-lv-install-id, idempotency-key, content-type",
  "Access-Control-Expose-Headers": "retry-after",
  "Access-Control-Max-Age": "0",
};

type Route = (
  match: RegExpExecArray,
  params: URLSearchParams,
  body: unknown,
  headers: Record<string, string>,
) => unknown;

const decode = (value: string | undefined) => decodeURIComponent(value ?? "");
const rowsOf = (body: unknown, key: string): unknown[] => {
  const list = (body as Record<string, unknown> | null)?.[key];
  return Array.isArray(list) ? list : [];
};

interface ServiceState {
  prefs: unknown;
  tokens: Set<string>;
  histories: Map<string, readonly string[]>;
  matches: Map<string, unknown>;
  timelines: Map<string, unknown>;
  alterDigests: boolean;
  communityMeta: Record<string, unknown> | null;
  championRows: readonly unknown[];
}

function routes(state: ServiceState) {
  const uploadAck =
    (key: string): Route =>
    (_m, _p, body, headers) => {
      const token = headers["idempotency-key"];
      const replayed = token !== undefined && state.tokens.has(token);
      if (token !== undefined) state.tokens.add(token);
      return { stored: rowsOf(body, key).length, rejected: 0, reasons: {}, replayed };
    };
  const table: Array<[string, RegExp, Route]> = [
    [
      "GET",
      /^\/riot\/account\/([^/]+)\/([^/]+)$/,
      (m) => ({ puuid: `puuid-${decode(m[1])}`, gameName: decode(m[1]), tagLine: decode(m[2]) }),
    ],
    [
      "GET",
      /^\/riot\/account-by-puuid\/([^/]+)$/,
      (m) => ({ puuid: decode(m[1]), gameName: "Fake", tagLine: "TR1" }),
    ],
    [
      "GET",
      /^\/riot\/league\/([^/]+)$/,
      () => [
        { queueType: "RANKED_SOLO_5x5", tier: "GOLD", rank: "II", leaguePoints: 40, wins: 10, losses: 8 },
      ],
    ],
    [
      "GET",
      /^\/riot\/mastery\/([^/]+)$/,
      () => [{ championId: 103, championLevel: 7, championPoints: 120000 }],
    ],
    [
      "GET",
      /^\/riot\/summoner\/([^/]+)$/,
      (m) => ({ puuid: decode(m[1]), summonerLevel: 100, profileIconId: 1 }),
    ],
    ["GET", /^\/riot\/status$/, () => ({ id: "TR1", incidents: [], maintenances: [] })],
    ["GET", /^\/riot\/rotations$/, () => ({ freeChampionIds: [103] })],
    ["GET", /^\/riot\/challenges\/([^/]+)$/, () => ({ totalPoints: { level: "GOLD", current: 100 } })],
    ["GET", /^\/riot\/clash\/([^/]+)$/, () => []],
    ["GET", /^\/riot\/clash-tournaments$/, () => []],
    [
      "GET",
      /^\/riot\/matches\/([^/]+)$/,
      (m, p) => {
        const count = Number(p.get("count")) || 0;
        const start = Number(p.get("start")) || 0;
        const history = state.histories.get(decode(m[1]));
        if (history) return history.slice(start, start + count);
        return Array.from({ length: Math.min(count, 5) }, (_, i) => `TR1_${1000 + i + start}`);
      },
    ],
    [
      "GET",
      /^\/riot\/match\/([^/]+)$/,
      (m) =>
        state.matches.get(decode(m[1])) ?? {
          metadata: { matchId: decode(m[1]) },
          info: { participants: [] },
        },
    ],
    [
      "GET",
      /^\/riot\/timeline\/([^/]+)$/,
      (m) =>
        state.timelines.get(decode(m[1])) ?? { metadata: { matchId: decode(m[1]) }, info: { frames: [] } },
    ],
    ["GET", /^\/stats\/champions\/([^/]+)$/, () => state.championRows],
    ["GET", /^\/stats\/tier-list\/([^/]+)$/, (m, p) => tierListAnswer(decode(m[1]), p)],
    ["GET", /^\/stats\/patch-meta$/, (_m, p) => ({ patch: p.get("patch") })],
    ["GET", /^\/stats\/champion$/, (_m, p) => championStatsAnswer(p)],
    ["GET", /^\/stats\/champion-trends$/, (_m, p) => championTrendsAnswer(p)],
    ["GET", /^\/stats\/builds\/([^/]+)$/, (m, p) => ({ championKey: decode(m[1]), patch: p.get("patch") })],
    ["GET", /^\/stats\/player\/([^/]+)\/([^/]+)$/, () => []],
    ["GET", /^\/stats\/player-threats\/([^/]+)\/([^/]+)$/, () => []],
    // Per-minute creep score and gold of one player, as the service serves them.
    [
      "GET",
      /^\/stats\/timeline\/([^/]+)\/([^/]+)$/,
      () => Array.from({ length: 21 }, (_, minute) => ({ minute, cs: minute * 7, gold: 500 + minute * 380 })),
    ],
    ["GET", /^\/patch-notes$/, (_m, p) => ({ patch: p.get("patch"), summary: "" })],
    [
      "POST",
      /^\/stats\/coach-prematch$/,
      () => ({
        isAiGenerated: false,
        matchupSummary: "",
        powerSpikeNote: "",
        keyTactics: [],
        recommendedSpellsReason: "",
      }),
    ],
    ["GET", /^\/stats\/coach-postmatch$/, (_m, p) => ({ matchId: p.get("matchId"), insights: [] })],
    ["GET", /^\/trends\/research\/([^/]+)$/, (m) => ({ subject: decode(m[1]), rows: [] })],
    ["POST", /^\/anon\/meta$/, uploadAck("rows")],
    ["POST", /^\/anon\/synergy$/, uploadAck("rows")],
    [
      "POST",
      /^\/anon\/match-decisions$/,
      (_m, _p, body) => {
        const bundles = rowsOf(body, "bundles");
        const metaRows = bundles.reduce<number>((sum, bundle) => sum + rowsOf(bundle, "metaRows").length, 0);
        return {
          ok: true,
          rejected: 0,
          matches: bundles.length,
          compositions: bundles.length,
          metaRows,
          replays: 0,
        };
      },
    ],
    ["POST", /^\/anon\/telemetry$/, (_m, _p, body) => ({ ok: true, stored: rowsOf(body, "events").length })],
    [
      "POST",
      /^\/user\/prefs$/,
      (_m, _p, body) => {
        state.prefs = (body as { prefs?: unknown } | null)?.prefs ?? null;
        return { ok: true };
      },
    ],
    ["GET", /^\/user\/prefs$/, () => ({ record: state.prefs })],
    [
      "GET",
      /^\/anon\/meta$/,
      (_m, p) => ({
        patch: p.get("patch") ?? p.get("currentPatch"),
        mode: p.get("mode") ?? "sr",
        champions: { Ahri: { games: 30, wins: 16 } },
      }),
    ],
    [
      "GET",
      /^\/stats\/global-meta$/,
      (_m, p) =>
        state.communityMeta
          ? { mode: p.get("mode") ?? "sr", patch: p.get("currentPatch"), champions: state.communityMeta }
          : globalMetaAnswer(p),
    ],
    [
      "GET",
      /^\/stats\/global-synergy$/,
      (_m, p) => globalSynergyAnswer(p, { alterDigest: state.alterDigests }),
    ],
    ["GET", /^\/stats\/global-matchups$/, (_m, p) => globalMatchupAnswer(p)],
    ["GET", /^\/health$/, () => ({ ok: true })],
  ];
  return table;
}

function readBody(request: IncomingMessage): Promise<string> {
  return new Promise((resolve) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => resolve(Buffer.concat(chunks).toString("utf8")));
    request.on("error", () => resolve(Buffer.concat(chunks).toString("utf8")));
  });
}

function sendJson(
  response: ServerResponse,
  status: number,
  body: unknown,
  headers: Record<string, string> = {},
) {
  const text = body === undefined ? "" : JSON.stringify(body);
  response.writeHead(status, { ...CORS_HEADERS, "Content-Type": "application/json", ...headers }).end(text);
}

/** The script for the request: one naming some of its parameters first, else the path's own. */
function scriptFor(scripts: Map<string, ScriptedReply>, url: URL): ScriptedReply | undefined {
  for (const [key, reply] of scripts) {
    const [path, query] = key.split("?");
    if (path !== url.pathname || query === undefined) continue;
    const wanted = [...new URLSearchParams(query)];
    if (wanted.every(([name, value]) => url.searchParams.get(name) === value)) return reply;
  }
  return scripts.get(url.pathname);
}

export async function startFakeStatsService(
  options: FakeStatsServiceOptions = {},
): Promise<FakeStatsService> {
  const now = options.now ?? Date.now;
  const requests: RecordedRequest[] = [];
  const scripts = new Map<string, ScriptedReply>();
  const onceScripts = new Map<string, ScriptedReply[]>();
  const waiters: Array<(request: RecordedRequest) => void> = [];
  const state: ServiceState = {
    prefs: null,
    tokens: new Set<string>(),
    histories: new Map(),
    matches: new Map(),
    timelines: new Map(),
    alterDigests: false,
    communityMeta: null,
    championRows: [],
  };
  const table = routes(state);

  const server = createServer(async (request, response) => {
    const url = request.url ?? "/";
    const at = now();
    const parsed = new URL(url, "http://127.0.0.1");
    const headers = Object.fromEntries(
      Object.entries(request.headers).map(([name, value]) => [
        name,
        Array.isArray(value) ? value.join(", ") : (value ?? ""),
      ]),
    );
    const body = await readBody(request);
    const recorded: RecordedRequest = {
      method: request.method ?? "GET",
      url,
      path: parsed.pathname,
      headers,
      body,
      at,
    };
    requests.push(recorded);
    waiters.splice(0).forEach((resolve) => resolve(recorded));

    if (recorded.method === "OPTIONS") {
      response.writeHead(204, CORS_HEADERS).end();
      return;
    }
    if (options.token !== undefined && headers.authorization !== `Bearer ${options.token}`) {
      sendJson(response, 401, { error: "unauthorized" });
      return;
    }
    const scripted = onceScripts.get(parsed.pathname)?.shift() ?? scriptFor(scripts, parsed);
    if (scripted && "drop" in scripted) {
      request.socket.destroy();
      return;
    }
    if (scripted && "stall" in scripted) {
      if (scripted.stall === "after-headers") {
        response.writeHead(200, { ...CORS_HEADERS, "Content-Type": "application/json" });
        response.flushHeaders();
        response.write("{");
      }
      return; // never ends; close() drops the connection
    }
    if (scripted && scripted.raw !== undefined) {
      response.writeHead(scripted.status, { ...CORS_HEADERS, ...scripted.headers }).end(scripted.raw);
      return;
    }
    if (scripted) {
      sendJson(
        response,
        scripted.status,
        scripted.body ?? { error: `scripted-${scripted.status}` },
        scripted.headers,
      );
      return;
    }
    const route = table.find(
      ([method, pattern]) => method === recorded.method && pattern.test(parsed.pathname),
    );
    if (!route) {
      sendJson(response, 404, { error: "not-found" });
      return;
    }
    let parsedBody: unknown;
    try {
      parsedBody = body === "" ? null : JSON.parse(body);
    } catch {
      sendJson(response, 400, { error: "invalid-json" });
      return;
    }
    const answer = route[2](
      route[1].exec(parsed.pathname) as RegExpExecArray,
      parsed.searchParams,
      parsedBody,
      headers,
    );
    sendJson(response, 200, answer);
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;

  return {
    base: `http://127.0.0.1:${port}`,
    requests,
    calls: () => requests.filter((request) => request.method !== "OPTIONS"),
    script: (path, reply) => {
      if (reply === null) scripts.delete(path);
      else scripts.set(path, reply);
    },
    scriptOnce: (path, reply) => {
      onceScripts.set(path, [...(onceScripts.get(path) ?? []), reply]);
    },
    setHistory: (puuid, ids) => {
      state.histories.set(puuid, [...ids]);
    },
    setMatch: (matchId, document) => {
      state.matches.set(matchId, document);
    },
    setTimeline: (matchId, document) => {
      state.timelines.set(matchId, document);
    },
    alterDigests: (on) => {
      state.alterDigests = on;
    },
    setChampionRows: (rows) => {
      state.championRows = [...rows];
    },
    setCommunityMeta: (champions) => {
      state.communityMeta = champions;
    },
    nextRequest: () => new Promise((resolve) => waiters.push(resolve)),
    reset: () => {
      requests.length = 0;
      scripts.clear();
      onceScripts.clear();
      state.histories.clear();
      state.matches.clear();
      state.timelines.clear();
      state.prefs = null;
      state.tokens.clear();
      state.alterDigests = false;
      state.communityMeta = null;
      state.championRows = [];
    },
    close: () =>
      new Promise<void>((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}
