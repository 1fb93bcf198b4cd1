import { afterEach, describe, expect, it, vi } from "vitest";
import { memoryStorage } from "../../test/storage/memoryStorage";
import { communityKey, communityRevision, normaliseCommunityMeta } from "./communityMetaDocument";
import {
  fetchCommunityMeta,
  invalidateCommunityMeta,
  resetCommunityMeta,
  type CommunityMetaFetcher,
} from "./communityMetaStore";
import { synergySliceDocument } from "../../test/stats/serviceAnswers";
import {
  cachedGlobalSynergy,
  fetchGlobalSynergy,
  invalidateGlobalMatchups,
  invalidateGlobalSynergy,
} from "./globalEvidence";
import {
  claimPopulationGate,
  isPopulationGateBlocking,
  populationGateKey,
  populationGateState,
  settlePopulationGate,
} from "./populationGate";
import {
  communityMetaBus,
  createRevisionBus,
  globalMatchupBus,
  globalSynergyBus,
  parseRevisionRecord,
} from "./revisionBus";

const META = {
  patch: "16.16",
  mode: "sr",
  champions: { Ahri: { games: 30, wins: 16, keystones: [{ value: 8112, games: 12.4, wins: 7 }] } },
};
const T0 = 1_000_000;

afterEach(() => localStorage.clear());

describe("revision bus", () => {
  it("hands every record to the page at once and writes storage only when it changed", () => {
    const storage = memoryStorage();
    const bus = createRevisionBus("bus-key", () => storage);
    const heard: Array<string | null> = [];
    const stop = bus.subscribeRevisions((record) => heard.push(record.revision));
    const revision = "a".repeat(32);
    bus.publishRevision("16.16::sr", revision);
    bus.publishRevision("16.16::sr", revision);
    expect(storage.writes).toEqual(["bus-key"]);
    bus.publishRevision("16.16::sr", revision, true);
    bus.publishRevision("16.16::sr", null);
    expect(storage.writes).toHaveLength(3);
    expect(heard).toEqual([revision, revision, revision, null]);
    stop();
    storage.failWrites = true;
    expect(() => bus.publishRevision("x", null)).not.toThrow();
    expect(heard).toHaveLength(4);
    expect(parseRevisionRecord(storage.entries.get("bus-key") ?? null)).toMatchObject({
      key: "16.16::sr",
      revision: null,
    });
    expect(parseRevisionRecord('{"key":"k","revision":"ABC","nonce":"1"}')).toBeNull();
  });
});

describe("community meta", () => {
  it("normalises the answer and names it by a sorted revision", () => {
    const document = normaliseCommunityMeta(META, "sr", "16.16")!;
    expect(document.byChampion.Ahri).toMatchObject({ games: 30, wins: 16, rawGames: 30, byRole: {} });
    expect(document.byChampion.Ahri?.keystones).toEqual([
      { value: 8112, games: 12.4, wins: 7, rawGames: 12 },
    ]);
    expect(document.totalRows).toBe(30);
    const reordered = normaliseCommunityMeta({ ...META, champions: { ...META.champions } }, "sr", "16.16");
    expect(communityRevision(reordered)).toBe(communityRevision(document));
    expect(normaliseCommunityMeta({ champions: {} }, "sr", "16.16")).toBeNull();
    const hostile = normaliseCommunityMeta(
      JSON.parse('{"champions":{"__proto__":{"games":7},"Ahri":{"games":2,"wins":"x"}}}'),
      "sr",
      "16.16",
    )!;
    expect(Object.getPrototypeOf(hostile.byChampion)).toBe(Object.prototype);
    expect([Object.keys(hostile.byChampion), hostile.totalRows, hostile.byChampion.Ahri?.wins]).toEqual([
      ["Ahri"],
      2,
      0,
    ]);
    expect(communityKey("16.16", "all")).toBe("16.16::sr");
    expect(communityKey(null, "aram")).toBe("::aram");
    expect(communityKey("16.16", "nope")).toBeNull();
  });

  it("keeps a document 60 s and a missing answer 5 s, publishing the document's revision", async () => {
    const fetcher = vi.fn<CommunityMetaFetcher>(async () => META);
    const published: Array<string | null> = [];
    const stop = communityMetaBus.subscribeRevisions((record) => published.push(record.revision));
    const first = await fetchCommunityMeta(fetcher, "16.16", "sr", T0);
    expect(fetcher).toHaveBeenCalledWith("16.16", { mode: "sr", currentPatch: "16.16" });
    expect(await fetchCommunityMeta(fetcher, "16.16", "sr", T0 + 59_999)).toBe(first);
    expect(fetcher).toHaveBeenCalledTimes(1);
    expect(published).toEqual([communityRevision(first)]);
    await fetchCommunityMeta(fetcher, "16.16", "sr", T0 + 60_000);
    expect(fetcher).toHaveBeenCalledTimes(2);

    fetcher.mockResolvedValue({ champions: {} });
    const missing = vi.fn<CommunityMetaFetcher>(async () => ({ champions: {} }));
    expect(await fetchCommunityMeta(missing, "16.16", "sr", T0)).toBeNull();
    await fetchCommunityMeta(missing, "16.16", "sr", T0 + 4_999);
    expect(missing).toHaveBeenCalledTimes(1);
    await fetchCommunityMeta(missing, "16.16", "sr", T0 + 5_000);
    expect(missing).toHaveBeenCalledTimes(2);
    stop();
  });

  it("shares one flight and caches nothing when invalidated or reset during it", async () => {
    let answer!: (value: unknown) => void;
    const fetcher = vi.fn<CommunityMetaFetcher>(() => new Promise((resolve) => (answer = resolve)));
    const one = fetchCommunityMeta(fetcher, "16.16", "sr", T0);
    const two = fetchCommunityMeta(fetcher, "16.16", "sr", T0);
    expect(two).toBe(one);
    invalidateCommunityMeta(fetcher, "16.16::sr");
    answer(META);
    expect(await one).toBeNull();
    fetcher.mockImplementation(async () => META);
    expect(await fetchCommunityMeta(fetcher, "16.16", "sr", T0)).not.toBeNull();
    expect(fetcher).toHaveBeenCalledTimes(2);

    const slow = vi.fn<CommunityMetaFetcher>(() => new Promise((resolve) => (answer = resolve)));
    const pending = fetchCommunityMeta(slow, "16.16", "sr", T0);
    resetCommunityMeta();
    answer(META);
    expect(await pending).toBeNull();
    expect(parseRevisionRecord(localStorage.getItem(communityMetaBus.storageKey))).toMatchObject({
      key: "*",
      revision: null,
    });
  });

  it("answers null for an unknown mode or without a fetcher, and turns a throwing fetcher into none", async () => {
    expect(await fetchCommunityMeta(async () => META, "16.16", "nope", T0)).toBeNull();
    expect(await fetchCommunityMeta(null, "16.16", "sr", T0)).toBeNull();
    expect(
      await fetchCommunityMeta(async () => Promise.reject(new Error("offline")), "16.16", "sr", T0),
    ).toBeNull();
  });
});

describe("global stores", () => {
  it("answers the 65th concurrent fetch of a client with null at once", async () => {
    const client = { getGlobalSynergy: vi.fn(() => new Promise<unknown>(() => undefined)) };
    const query = (index: number) => ({
      schema: 3,
      currentPatch: "16.16",
      mode: "sr",
      ra: "ADC",
      rb: "Support",
      a: [`adc${index}`],
      b: ["thresh"],
    });
    for (let index = 0; index < 64; index += 1) void fetchGlobalSynergy(client, query(index), T0);
    expect(client.getGlobalSynergy).toHaveBeenCalledTimes(64);
    expect(await fetchGlobalSynergy(client, query(64), T0)).toBeNull();
    expect(client.getGlobalSynergy).toHaveBeenCalledTimes(64);
  });

  it("keeps a cohort by its revision, serves it only for that base, and drops it on invalidation", async () => {
    const slice = {
      schema: 3,
      currentPatch: "16.16",
      mode: "sr",
      ra: "ADC",
      rb: "Support",
      a: ["jinx"],
      b: ["thresh"],
    };
    const client = { getGlobalSynergy: vi.fn(async (query: unknown) => synergySliceDocument(query)) };
    const heard: Array<[string, string | null]> = [];
    const stops = [globalSynergyBus, globalMatchupBus].map((bus) =>
      bus.subscribeRevisions((record) => heard.push([record.key, record.revision])),
    );
    const data = await fetchGlobalSynergy(client, slice, T0);
    const cohort = data?.cohortRevision as string;
    expect(heard).toEqual([["v3|sr|16.16|20", cohort]]);
    expect(await fetchGlobalSynergy(client, slice, T0 + 59_999)).toBe(data);
    expect(client.getGlobalSynergy).toHaveBeenCalledTimes(1);
    expect(cachedGlobalSynergy(client, slice)).toBe(data);
    expect(cachedGlobalSynergy(client, { ...slice, baseRevision: cohort })).toBe(data);
    expect(cachedGlobalSynergy(client, { ...slice, baseRevision: "0".repeat(32) })).toBeNull();

    heard.length = 0;
    invalidateGlobalSynergy(client, { currentPatch: "16.16", mode: "sr", minGames: 20 });
    invalidateGlobalMatchups(client, { currentPatch: "16.16", mode: "sr" });
    expect(heard).toEqual([
      ["sr|16.16|20", null],
      ["v3|sr|16.16|20", null],
      ["sr|16.16", null],
      ["v2|sr|16.16|20", null],
    ]);
    expect(cachedGlobalSynergy(client, slice)).toBeNull();
    await fetchGlobalSynergy(client, slice, T0 + 1);
    expect(client.getGlobalSynergy).toHaveBeenCalledTimes(2);
    stops.forEach((stop) => stop());
  });

  it("refuses other modes and clients without the method", async () => {
    const client = { getGlobalSynergy: vi.fn(async () => null) };
    expect(await fetchGlobalSynergy(client, { currentPatch: "16.16", mode: "aram" }, T0)).toBeNull();
    expect(await fetchGlobalSynergy({}, { currentPatch: "16.16", mode: "sr" }, T0)).toBeNull();
    expect(client.getGlobalSynergy).not.toHaveBeenCalled();
  });
});

describe("population gate", () => {
  const key = populationGateKey({
    champion: "jinx",
    role: "ADC",
    patch: "16.16",
    mode: "sr",
    region: null,
    snapshot: undefined,
  });
  it("builds its key with a dash for every missing part", () => {
    expect(key).toBe("jinx|ADC|16.16|sr|-|-");
  });

  it.each<[string, number, boolean, string | undefined, boolean]>([
    ["27.9 s after the claim", 27_900, true, "loading", true],
    ["28 s after the claim", 28_000, false, "unavailable", false],
    ["a minute after the claim", 60_000, false, "unavailable", false],
  ])("%s", (_name, elapsed, blocking, status, settles) => {
    const storage = memoryStorage();
    expect(isPopulationGateBlocking(key, T0, storage)).toBe(true);
    expect(claimPopulationGate(key, T0, storage)).toBe(true);
    expect(claimPopulationGate(key, T0 + 1, storage)).toBe(false);
    expect(isPopulationGateBlocking(key, T0 + elapsed, storage)).toBe(blocking);
    const state = populationGateState(key, T0 + elapsed, storage);
    expect(state?.status).toBe(status);
    if (!blocking) expect(state?.reason).toBe("timeout");
    expect(settlePopulationGate(key, { status: "ready", data: { rows: 3 } }, T0 + elapsed, storage)).toBe(
      settles,
    );
    if (settles)
      expect(populationGateState(key, T0 + elapsed, storage)).toEqual({
        key,
        status: "ready",
        at: T0,
        data: { rows: 3 },
      });
  });

  it("refuses a settle for another key and a second settle of a final state", () => {
    const storage = memoryStorage();
    claimPopulationGate("B", T0, storage);
    expect(settlePopulationGate("A", { status: "ready-empty" }, T0, storage)).toBe(false);
    expect(settlePopulationGate("B", { status: "unavailable", reason: "no-service" }, T0, storage)).toBe(
      true,
    );
    expect(settlePopulationGate("B", { status: "ready" }, T0, storage)).toBe(false);
    expect(populationGateState("B", T0, storage)).toEqual({
      key: "B",
      status: "unavailable",
      at: T0,
      reason: "no-service",
    });
    expect(claimPopulationGate("A", T0, storage)).toBe(true);
  });

  it.each([
    ["text that is not JSON", "{broken"],
    ["a record without a time", '{"key":"A","status":"ready"}'],
    ["a record with a status no window writes", '{"key":"A","status":"done","at":1000000}'],
  ])("reads %s as no record, which blocks until claimed", (_name, text) => {
    const storage = memoryStorage({ "lumenvault-population-gate": text });
    expect(populationGateState("A", T0, storage)).toBeNull();
    expect(isPopulationGateBlocking("A", T0, storage)).toBe(true);
    expect(claimPopulationGate("A", T0, storage)).toBe(true);
  });
});
