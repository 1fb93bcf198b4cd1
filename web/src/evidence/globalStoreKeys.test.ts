import { describe, expect, it } from "vitest";
import { globalSynergyStore } from "./globalEvidence";
import { createGlobalStore } from "./globalStore";
import { createRevisionBus } from "./revisionBus";
import { synergyQueryRevision, validateSynergyQuery } from "../stats/queryRules";
import type { SynergyAggregate } from "../synergy/synergyTypes";

const QUERY = {
  schema: 3,
  currentPatch: "16.16",
  mode: "sr",
  minGames: 20,
  ra: "ADC",
  rb: "Support",
  a: ["Jinx", "Kai'Sa"],
  b: ["Lulu", "Nami", "Thresh"],
} as const;

function countingStore() {
  const validated: unknown[] = [];
  const store = createGlobalStore<SynergyAggregate>({
    bus: createRevisionBus("keys-test-bus", () => null),
    schemaPrefix: "v3",
    validateSchema: (query) => {
      validated.push(query);
      return validateSynergyQuery(query);
    },
    validateOther: () => null,
    otherCohortKey: () => "",
    otherSchemaKey: () => "",
    queryRevision: synergyQueryRevision,
    method: () => null,
    request: (schema) => schema,
    parse: () => null,
    merge: (a) => a,
    dataRevision: () => null,
  });
  return { store, validated };
}

describe("global store query keys", () => {
  it("works a query's keys out once however often a round asks for them", () => {
    const { store, validated } = countingStore();
    const first = store.keysOf(QUERY);
    for (let round = 0; round < 5; round += 1) {
      expect(store.keysOf(QUERY)).toBe(first);
      store.cachedGlobal({}, QUERY);
    }
    expect(validated).toEqual([QUERY]);
  });

  it("gives an equal query made anew the same keys, worked out for it", () => {
    const { store, validated } = countingStore();
    const keys = store.keysOf(QUERY);
    expect(keys?.queryKey).toMatch(/^v3\|sr\|16\.16\|20\|/);
    expect(store.keysOf({ ...QUERY })).toEqual(keys);
    expect(validated).toHaveLength(2);
  });

  it("remembers a query that is not one, and answers other values as before", () => {
    const { store, validated } = countingStore();
    const bad = { ...QUERY, ra: "Bot" };
    expect(store.keysOf(bad)).toBeNull();
    expect(store.keysOf(bad)).toBeNull();
    expect(store.keysOf(null)).toBeNull();
    expect(store.keysOf("16.16")).toBeNull();
    expect(validated).toEqual([bad, null, "16.16"]);
  });

  it("keys the shared synergy store's queries as the query rules do", () => {
    const keys = globalSynergyStore.keysOf(QUERY);
    expect(keys?.revision).toBe(synergyQueryRevision(validateSynergyQuery(QUERY)!));
  });
});
