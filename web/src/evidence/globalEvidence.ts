// The two global evidence stores of the statistics service: lane matchups and duo synergy.
import { mergeCommunityMatchupSlices, readMatchupPayload } from "./sliceReader";
import type { MatchupTable } from "./matchupTable";
import { compareCodeUnits } from "../stats/canonicalJson";
import {
  matchupQueryRevision,
  synergyQueryRevision,
  validateMatchupQuery,
  validateSynergyQuery,
} from "../stats/queryRules";
import { revisionDigest } from "../stats/revision";
import { mergeCommunitySlices, parseCommunitySynergy } from "../synergy/communitySynergy";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import { cohortOf, createGlobalStore, legacyMatchupQuery } from "./globalStore";
import { globalMatchupBus, globalSynergyBus } from "./revisionBus";
import { useGlobalEvidence, type GlobalEvidenceState } from "./useGlobalEvidence";

type Method = (request: unknown) => Promise<unknown>;
const methodOf = (client: unknown, name: string): Method | null => {
  const method = (client as Record<string, unknown> | null)?.[name];
  return typeof method === "function" ? (request) => (method as Method).call(client, request) : null;
};

function matchupRevision(table: MatchupTable): string | null {
  if (table.cohortRevision) return table.cohortRevision;
  const pairs = [...table.byPair.entries()]
    .sort(([a], [b]) => compareCodeUnits(a, b))
    .map(([key, pair]) => [key, pair.games, pair.weight, pair.wins]);
  return revisionDigest(
    JSON.stringify({ pairs, matches: table.matches, referencePatch: table.referencePatch }),
  );
}

function synergyRevisionOf(aggregate: SynergyAggregate): string | null {
  if (aggregate.cohortRevision) return aggregate.cohortRevision;
  const tally = [...Object.values(aggregate.rolePairs), ...Object.values(aggregate.pairs)].find(
    (entry) => entry.revision,
  );
  return tally?.revision ?? null;
}

export const globalMatchupStore = createGlobalStore<MatchupTable>({
  bus: globalMatchupBus,
  schemaPrefix: "v2",
  validateSchema: validateMatchupQuery,
  validateOther: legacyMatchupQuery,
  otherCohortKey: (query) => `${query.mode}|${query.currentPatch}`,
  otherSchemaKey: (query) => `v2|${query.mode}|${query.currentPatch}|20`,
  queryRevision: matchupQueryRevision,
  method: (client) => methodOf(client, "getGlobalMatchups"),
  request: (schema, other) => schema ?? other?.currentPatch,
  parse: (answer, schema) => readMatchupPayload(answer, schema ?? undefined),
  merge: (a, b) => mergeCommunityMatchupSlices(a, b),
  dataRevision: matchupRevision,
});

export const globalSynergyStore = createGlobalStore<SynergyAggregate>({
  bus: globalSynergyBus,
  schemaPrefix: "v3",
  validateSchema: validateSynergyQuery,
  validateOther: cohortOf,
  otherCohortKey: (query) => `${query.mode}|${query.currentPatch}|${query.minGames}`,
  otherSchemaKey: (query) => `v3|${query.mode}|${query.currentPatch}|${query.minGames}`,
  queryRevision: synergyQueryRevision,
  method: (client) => methodOf(client, "getGlobalSynergy"),
  request: (schema, other) => schema ?? other,
  parse: (answer, schema, other) => parseCommunitySynergy(answer, schema ?? other),
  merge: (a, b) => mergeCommunitySlices(a, b),
  dataRevision: synergyRevisionOf,
});

export const fetchGlobalMatchups = (client: unknown, query: unknown, now = Date.now()) =>
  globalMatchupStore.fetchGlobal(client, query, now);
export const fetchGlobalSynergy = (client: unknown, query: unknown, now = Date.now()) =>
  globalSynergyStore.fetchGlobal(client, query, now);
export const invalidateGlobalMatchups = (client: unknown, query: unknown) =>
  globalMatchupStore.invalidateGlobal(client, query);
export const invalidateGlobalSynergy = (client: unknown, query: unknown) =>
  globalSynergyStore.invalidateGlobal(client, query);
export const cachedGlobalMatchups = (client: unknown, query: unknown) =>
  globalMatchupStore.cachedGlobal(client, query);
export const cachedGlobalSynergy = (client: unknown, query: unknown) =>
  globalSynergyStore.cachedGlobal(client, query);

export function useGlobalMatchups(
  client: unknown,
  queries: readonly unknown[],
  enabled = true,
  sessionId: string | null = null,
): GlobalEvidenceState<MatchupTable> {
  return useGlobalEvidence(globalMatchupStore, client, queries, enabled, sessionId);
}

export function useGlobalSynergy(
  client: unknown,
  queries: readonly unknown[],
  enabled = true,
  sessionId: string | null = null,
): GlobalEvidenceState<SynergyAggregate> {
  return useGlobalEvidence(globalSynergyStore, client, queries, enabled, sessionId);
}
