// The web interface's one client of the maker's statistics service. A thin request layer: each
// method names its path and query, and a few map failures to null or false where a page would
// otherwise have to.
import { pathSegment } from "../config/pathSegment";
import { validateCohortQuery, validateMatchupQuery, validateSynergyQuery } from "./queryRules";
import { DEFAULT_REGION, isRegion } from "./regions";
import { RiotDataProviderRequestError, StatsRequestCore } from "./requestCore";
import { SharedAnswers } from "./sharedAnswers";

export type TierRole = "TOP" | "JUNGLE" | "MIDDLE" | "BOTTOM" | "UTILITY";

export interface AnonymousRejection {
  ok: false;
  status: 400 | 409;
  error: string;
}

export interface CommunityMetaOptions {
  mode?: string;
  currentPatch?: string;
}

const segment = pathSegment;
// A finished match's document and timeline never change: the history view, the coach and the
// match sync share them. Timelines are large, so fewer of them are kept.
const MATCHES_KEPT = 20;
const TIMELINES_KEPT = 5;
const given = (value: unknown): value is string | number =>
  value !== undefined && value !== null && value !== "";

/** A query text in the order given, leaving out absent values; "" when nothing is left. */
function queryOf(pairs: ReadonlyArray<readonly [string, unknown]>): string {
  const present = pairs.filter(([, value]) => given(value));
  return present.length === 0
    ? ""
    : `?${present.map(([name, value]) => `${name}=${encodeURIComponent(String(value))}`).join("&")}`;
}

function formQuery(pairs: ReadonlyArray<readonly [string, string | undefined]>): string {
  const params = new URLSearchParams();
  for (const [name, value] of pairs) if (value !== undefined) params.append(name, value);
  return `?${params.toString()}`;
}

const hasStatus = (error: unknown, ...statuses: number[]): boolean =>
  error instanceof RiotDataProviderRequestError && statuses.includes(error.status);

export class RiotDataProvider extends StatsRequestCore {
  // A match id names its platform, so the region copies share these too.
  private finished = {
    matches: new SharedAnswers<unknown>(MATCHES_KEPT),
    timelines: new SharedAnswers<unknown>(TIMELINES_KEPT),
  };

  forRegion(platform: unknown): RiotDataProvider {
    const copy = new RiotDataProvider(this.baseUrl, this.token);
    copy.installId = this.installId;
    copy.finished = this.finished;
    copy.region = isRegion(platform) ? platform : DEFAULT_REGION;
    return copy;
  }

  private async nullOn<T>(statuses: number[], request: Promise<T>): Promise<T | null> {
    try {
      return await request;
    } catch (error) {
      if (hasStatus(error, ...statuses)) return null;
      throw error;
    }
  }

  private async nullOnFailure<T>(request: () => Promise<T>): Promise<T | null> {
    try {
      return await request();
    } catch {
      return null;
    }
  }

  private postJson(body: unknown, headers: Record<string, string> = {}): RequestInit {
    return {
      method: "POST",
      headers: { "Content-Type": "application/json", ...headers },
      body: JSON.stringify(body),
    };
  }

  getAccountByRiotId(gameName: string, tagLine: string) {
    return this.json(`/riot/account/${segment(gameName)}/${segment(tagLine)}`);
  }
  getAccountByPuuid(puuid: string) {
    return this.json(`/riot/account-by-puuid/${segment(puuid)}`);
  }
  getRankedEntries(puuid: string) {
    return this.json(`/riot/league/${segment(puuid)}`);
  }
  getChampionMasteries(puuid: string, count?: number) {
    const limit =
      typeof count === "number" && Number.isFinite(count) && count > 0 ? `?count=${Math.trunc(count)}` : "";
    return this.json(`/riot/mastery/${segment(puuid)}${limit}`);
  }
  getSummonerProfile(puuid: string) {
    return this.json(`/riot/summoner/${segment(puuid)}`);
  }
  getPlatformStatus() {
    return this.json("/riot/status");
  }
  getChampionRotations() {
    return this.json("/riot/rotations");
  }
  getChallengesPlayerData(puuid: string) {
    return this.json(`/riot/challenges/${segment(puuid)}`);
  }
  getClashPlayerInfo(puuid: string) {
    return this.json(`/riot/clash/${segment(puuid)}`);
  }
  getClashTournaments() {
    return this.json("/riot/clash-tournaments");
  }
  getRecentMatchIds(puuid: string, count: number, start = 0, onSent?: () => void) {
    const from = Number.isFinite(start) && start > 0 ? Math.trunc(start) : 0;
    return this.json(
      `/riot/matches/${segment(puuid)}?count=${segment(String(count))}&start=${from}`,
      {},
      { onSent },
    );
  }
  /** `onSent` is not called when the answer is shared: no request of this caller leaves. */
  getMatch(matchId: string, onSent?: () => void) {
    return this.finished.matches.get(matchId, () =>
      this.json(`/riot/match/${segment(matchId)}`, {}, { onSent }),
    );
  }
  getMatchTimeline(matchId: string, onSent?: () => void) {
    return this.finished.timelines.get(matchId, () =>
      this.json(`/riot/timeline/${segment(matchId)}`, {}, { onSent }),
    );
  }
  getChampionStats(tierRole: TierRole, patch: string) {
    return this.json(`/stats/champions/${segment(tierRole)}?patch=${segment(patch)}`);
  }
  getTierList(tierRole: TierRole, patch: string) {
    return this.json(`/stats/tier-list/${segment(tierRole)}?patch=${segment(patch)}`);
  }
  getPatchMeta(patch?: string) {
    return this.nullOn([404, 503], this.json(`/stats/patch-meta${queryOf([["patch", patch]])}`));
  }
  getChampionCloudStats(name: string, currentPatch: string, mode = "sr") {
    const query = `?name=${segment(name)}&currentPatch=${segment(currentPatch)}&mode=${segment(mode)}`;
    return this.nullOn([404, 503], this.json(`/stats/champion${query}`));
  }
  getChampionTrends(name: string, days = 30) {
    const query = `?name=${segment(name)}&days=${segment(String(days))}`;
    return this.nullOn([404, 503], this.json(`/stats/champion-trends${query}`));
  }
  async getBuildAggregates(championKey: string, patch: string, tierRole: TierRole) {
    const path = `/stats/builds/${segment(championKey)}?patch=${segment(patch)}&role=${segment(tierRole)}`;
    const answer = await this.json<unknown>(path);
    if (typeof answer === "object" && answer !== null && !Array.isArray(answer)) {
      const record = answer as Record<string, unknown>;
      return record.role ? record : { ...record, role: tierRole };
    }
    return answer;
  }
  getPlayerChampionStats(puuid: string, tierRole: TierRole) {
    return this.json(`/stats/player/${segment(puuid)}/${segment(tierRole)}`);
  }
  getPlayerThreatStats(puuid: string, tierRole: TierRole) {
    return this.json(`/stats/player-threats/${segment(puuid)}/${segment(tierRole)}`);
  }
  getMatchCsGoldTimeline(matchId: string, puuid: string) {
    return this.json(`/stats/timeline/${segment(matchId)}/${segment(puuid)}`);
  }
  getPatchNotesSummary(patch: string) {
    return this.json(`/patch-notes?patch=${segment(patch)}`);
  }
  getGrokPreMatchInsights(draftState: unknown, playerChampion: unknown, playerRole: unknown) {
    return this.json("/stats/coach-prematch", this.postJson({ draftState, playerChampion, playerRole }));
  }
  getGrokCoachAnalysis(matchId: string, puuid: string) {
    return this.json(`/stats/coach-postmatch?matchId=${segment(matchId)}&puuid=${segment(puuid)}`);
  }
  getResearchTrends(subject: string, patch: string, puuid?: string) {
    const query = formQuery([
      ["patch", patch],
      ["puuid", given(puuid) ? puuid : undefined],
    ]);
    return this.json(`/trends/research/${segment(subject)}${query}`);
  }

  private async anonymousPost(path: string, body: unknown, family: string, idempotencyKey?: string) {
    const headers: Record<string, string> = given(idempotencyKey)
      ? { "Idempotency-Key": idempotencyKey }
      : {};
    try {
      return await this.json(path, this.postJson(body, headers), {
        includeRegion: false,
        includeUserIdentity: false,
      });
    } catch (error) {
      if (error instanceof RiotDataProviderRequestError && (error.status === 400 || error.status === 409)) {
        const rejection: AnonymousRejection = {
          ok: false,
          status: error.status,
          error: `${family}-http-${error.status}`,
        };
        return rejection;
      }
      // Anything else means no transport; the upload run stops and tries again later.
      return null;
    }
  }
  postAnonMeta(rows: unknown[], token?: string) {
    return this.anonymousPost("/anon/meta", { rows }, "anonymous-meta", token);
  }
  postAnonSynergy(rows: unknown[], token?: string) {
    return this.anonymousPost("/anon/synergy", { rows }, "anonymous-synergy", token);
  }
  postAnonMatchDecisions(bundles: unknown[]) {
    return this.anonymousPost("/anon/match-decisions", { bundles }, "anonymous-match-decisions");
  }

  async putUserPrefs(prefs: unknown): Promise<boolean> {
    try {
      await this.json("/user/prefs", this.postJson({ prefs }));
      return true;
    } catch {
      return false;
    }
  }
  async getUserPrefs(): Promise<unknown> {
    const answer = await this.nullOnFailure(() => this.json<{ record?: unknown } | null>("/user/prefs"));
    return answer?.record ?? null;
  }
  async postTelemetry(events: unknown[]): Promise<boolean> {
    try {
      await this.json("/anon/telemetry", this.postJson({ events }));
      return true;
    } catch {
      return false;
    }
  }

  getCommunityMeta(patch?: string, options: CommunityMetaOptions = {}) {
    const global = given(options.mode) || given(options.currentPatch);
    const query = queryOf([
      ["patch", patch],
      ["mode", options.mode],
      ["currentPatch", options.currentPatch],
    ]);
    return this.nullOnFailure(() => this.json(`${global ? "/stats/global-meta" : "/anon/meta"}${query}`));
  }

  getGlobalSynergy(query?: unknown) {
    if (query === undefined || query === null || typeof query === "string") {
      return this.nullOnFailure(() => this.json(`/stats/global-synergy${queryOf([["patch", query]])}`));
    }
    const schema = (query as { schema?: unknown }).schema;
    if (schema === 3) {
      const valid = validateSynergyQuery(query);
      if (!valid) return Promise.resolve(null);
      const params = formQuery([
        ["schema", "3"],
        ["currentPatch", valid.currentPatch],
        ["mode", valid.mode],
        ["minGames", String(valid.minGames)],
        ["ra", valid.ra],
        ["rb", valid.rb],
        ["a", valid.a.join(",")],
        ["b", valid.b.join(",")],
        ["baseRevision", valid.baseRevision],
      ]);
      return this.nullOnFailure(() =>
        this.json(`/stats/global-synergy${params}`, {}, { includeRegion: false }),
      );
    }
    if (schema !== undefined) return Promise.resolve(null);
    const cohort = validateCohortQuery(query);
    if (!cohort) return Promise.resolve(null);
    const params = formQuery([
      ["currentPatch", cohort.currentPatch],
      ["mode", cohort.mode],
      ["schema", "2"],
      ["minGames", String(cohort.minGames)],
    ]);
    return this.nullOnFailure(() => this.json(`/stats/global-synergy${params}`));
  }

  getGlobalMatchups(query?: unknown) {
    if (query === undefined || query === null || typeof query === "string") {
      return this.nullOnFailure(() =>
        this.json(`/stats/global-matchups${queryOf([["currentPatch", query]])}`),
      );
    }
    const valid = validateMatchupQuery(query);
    if (!valid) return Promise.resolve(null);
    const params = formQuery([
      ["schema", "2"],
      ["currentPatch", valid.currentPatch],
      ["mode", valid.mode],
      ["minGames", String(valid.minGames)],
      ["role", valid.role],
      ["champions", valid.champions.join(",")],
      ["baseRevision", valid.baseRevision],
    ]);
    return this.nullOnFailure(() =>
      this.json(`/stats/global-matchups${params}`, {}, { includeRegion: false }),
    );
  }
}
