// One global evidence store (matchups or synergy) per statistics client: a query cache, a cohort
// cache, the fetches in flight and a generation that an invalidation raises. Answers of one cohort
// merge into what is cached; a published data revision tells other windows to refetch.
import { normalizePatch, validateCohortQuery } from "../stats/queryRules";
import type { RevisionBus } from "./revisionBus";

export const QUERY_CACHE_LIMIT = 64;
export const COHORT_CACHE_LIMIT = 8;
export const FLIGHT_LIMIT = 64;
const HIT_LIFETIME_MS = 60_000;
const MISS_LIFETIME_MS = 5_000;

export interface SchemaQueryShape {
  schema: number;
  currentPatch: string;
  mode: string;
  minGames: number;
  baseRevision?: string;
}

export interface OtherQueryShape {
  currentPatch: string;
  mode: string;
  minGames?: number;
}

export interface EvidenceData {
  cohortRevision?: string;
  scopeIds?: Set<string>;
}

export interface GlobalStoreConfig<T extends EvidenceData> {
  bus: RevisionBus;
  /** "v2" for matchups, "v3" for synergy. */
  schemaPrefix: string;
  validateSchema(query: unknown): SchemaQueryShape | null;
  validateOther(query: unknown): OtherQueryShape | null;
  otherCohortKey(query: OtherQueryShape): string;
  /** The schema key of the same mode and patch that an invalidation of the other form also clears. */
  otherSchemaKey(query: OtherQueryShape): string;
  queryRevision(query: SchemaQueryShape): string | null;
  method(client: unknown): ((request: unknown) => Promise<unknown>) | null;
  /** What is sent: the schema query, or the other form's request. */
  request(query: SchemaQueryShape | null, other: OtherQueryShape | null, raw: unknown): unknown;
  parse(answer: unknown, query: SchemaQueryShape | null, other: OtherQueryShape | null): T | null;
  merge(a: T, b: T): T | null;
  dataRevision(data: T): string | null;
}

interface Cached<T> {
  value: T | null;
  expiresAt: number;
}

interface ClientState<T> {
  queries: Map<string, Cached<T>>;
  cohorts: Map<string, T>;
  flights: Map<string, Promise<T | null>>;
  generation: number;
}

/** A small least-recently-used cache on a Map's insertion order. */
function remember<V>(map: Map<string, V>, key: string, value: V, limit: number): void {
  map.delete(key);
  map.set(key, value);
  while (map.size > limit) map.delete(map.keys().next().value as string);
}
function recall<V>(map: Map<string, V>, key: string): V | undefined {
  const value = map.get(key);
  if (value !== undefined) {
    map.delete(key);
    map.set(key, value);
  }
  return value;
}

export interface QueryKeys {
  schema: SchemaQueryShape | null;
  other: OtherQueryShape | null;
  cohortKey: string;
  queryKey: string;
  revision: string | null;
  base: string | undefined;
}

export function createGlobalStore<T extends EvidenceData>(config: GlobalStoreConfig<T>) {
  const clients = new WeakMap<object, ClientState<T>>();
  const stateOf = (client: object): ClientState<T> => {
    let state = clients.get(client);
    if (!state) {
      state = { queries: new Map(), cohorts: new Map(), flights: new Map(), generation: 0 };
      clients.set(client, state);
    }
    return state;
  };

  // A query list lives as long as its draft, and every round (every 5 s while answers miss) asks
  // for the keys of each query again: they are worked out once per query object. Queries are
  // never changed once made.
  const keysByQuery = new WeakMap<object, QueryKeys | null>();

  function keysOf(query: unknown): QueryKeys | null {
    if (typeof query !== "object" || query === null) return workOutKeys(query);
    if (keysByQuery.has(query)) return keysByQuery.get(query) ?? null;
    const keys = workOutKeys(query);
    keysByQuery.set(query, keys);
    return keys;
  }

  function workOutKeys(query: unknown): QueryKeys | null {
    const schema = config.validateSchema(query);
    if (schema) {
      const cohortKey = `${config.schemaPrefix}|${schema.mode}|${schema.currentPatch}|${schema.minGames}`;
      const revision = config.queryRevision(schema);
      const base = schema.baseRevision;
      const queryKey = `${cohortKey}|${revision ?? "-"}|base:${base ?? "-"}`;
      return { schema, other: null, cohortKey, queryKey, revision, base };
    }
    const other = config.validateOther(query);
    if (!other) return null;
    const key = config.otherCohortKey(other);
    return { schema: null, other, cohortKey: key, queryKey: key, revision: null, base: undefined };
  }

  const covers = (data: T | null, revision: string | null): boolean =>
    data !== null && (revision === null || (data.scopeIds?.has(revision) ?? false));

  function fetchGlobal(client: unknown, query: unknown, now = Date.now()): Promise<T | null> {
    const keys = keysOf(query);
    const method = config.method(client);
    if (!keys || (keys.schema ?? keys.other)?.mode !== "sr" || !method) return Promise.resolve(null);
    const state = stateOf(client as object);
    const hit = recall(state.queries, keys.queryKey);
    if (hit && hit.expiresAt > now) return Promise.resolve(hit.value);
    const flight = state.flights.get(keys.queryKey);
    if (flight) return flight;
    if (state.flights.size >= FLIGHT_LIMIT) return Promise.resolve(null);
    const generation = state.generation;
    const promise = (async () => {
      let answer: T | null;
      try {
        answer = config.parse(
          await method(config.request(keys.schema, keys.other, query)),
          keys.schema,
          keys.other,
        );
      } catch {
        answer = null;
      }
      if (state.generation !== generation) return null;
      const held = state.cohorts.get(keys.cohortKey) ?? null;
      const cohort = keys.base !== undefined && held && held.cohortRevision !== keys.base ? null : held;
      let result: T | null = answer;
      let usable = answer !== null;
      if (keys.schema) {
        if (!answer) {
          result = cohort;
          usable = false;
        } else if (cohort && cohort.cohortRevision === answer.cohortRevision) {
          const merged = config.merge(cohort, answer);
          result = merged ?? cohort;
          usable = merged !== null;
        }
      }
      const lifetime =
        usable && result !== null && covers(result, keys.revision) ? HIT_LIFETIME_MS : MISS_LIFETIME_MS;
      remember(state.queries, keys.queryKey, { value: result, expiresAt: now + lifetime }, QUERY_CACHE_LIMIT);
      const keepsOtherCohort = keys.base !== undefined && held !== null && held.cohortRevision !== keys.base;
      if (result && !keepsOtherCohort) remember(state.cohorts, keys.cohortKey, result, COHORT_CACHE_LIMIT);
      const revision = result ? config.dataRevision(result) : null;
      if (answer && revision && keys.base === undefined) config.bus.publishRevision(keys.cohortKey, revision);
      return result;
    })();
    state.flights.set(keys.queryKey, promise);
    void promise.finally(() => {
      if (state.flights.get(keys.queryKey) === promise) state.flights.delete(keys.queryKey);
    });
    return promise;
  }

  function clear(client: unknown): void {
    const state = stateOf(client as object);
    state.queries.clear();
    state.cohorts.clear();
    state.flights.clear();
    state.generation += 1;
  }

  function invalidateGlobal(client: unknown, query: unknown): void {
    clear(client);
    const keys = keysOf(query);
    if (!keys) return;
    config.bus.publishRevision(keys.cohortKey, null, true);
    if (keys.other) config.bus.publishRevision(config.otherSchemaKey(keys.other), null, true);
  }

  function cachedGlobal(client: unknown, query: unknown): T | null {
    const keys = keysOf(query);
    if (!keys || !client) return null;
    const held = clients.get(client as object)?.cohorts.get(keys.cohortKey) ?? null;
    if (held && keys.base !== undefined && held.cohortRevision !== keys.base) return null;
    return held;
  }

  return { config, keysOf, covers, fetchGlobal, invalidateGlobal, cachedGlobal, clear };
}

export type GlobalStore<T extends EvidenceData> = ReturnType<typeof createGlobalStore<T>>;

/** The patch and mode of a non-schema query, with the cohort's floor when it has one. */
export function cohortOf(query: unknown): OtherQueryShape | null {
  return validateCohortQuery(query);
}

/** The older matchup form: a patch and mode "sr". */
export function legacyMatchupQuery(query: unknown): OtherQueryShape | null {
  if (typeof query !== "object" || query === null) return null;
  const { currentPatch, mode } = query as Record<string, unknown>;
  const patch = normalizePatch(currentPatch);
  return patch !== null && mode === "sr" ? { currentPatch: patch, mode } : null;
}
