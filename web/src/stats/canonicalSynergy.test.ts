// @vitest-environment node
import { describe, expect, it } from "vitest";
import { canonicalSynergyJson, synergyRevision } from "./canonicalSynergy";
import { evidenceSliceRevision, evidenceSliceText } from "./evidenceSlice";
import { revisionDigest } from "./revision";

type Document = Record<string, unknown> & {
  patches: Array<Record<string, unknown>>;
  sample: Record<string, unknown>;
  pairs: Array<Record<string, unknown>>;
  rolePairs: Array<Record<string, unknown>>;
  champions: Record<string, Record<string, unknown>>;
};

const tally = (games: number, wins: number, weight: number, weightedWins: number) => ({
  games,
  wins,
  weight,
  weightedWins,
});

function baseDocument(): Document {
  return {
    request: { currentPatch: "16.2.3", mode: "sr", minGames: 30 },
    patches: [
      { patch: "16.1.4", rows: 40, weight: 0.85, weightedRows: 34 },
      { patch: "16.2", rows: 60, weight: 1, weightedRows: 60 },
      { patch: "16.2.1", rows: 40, weight: 1, weightedRows: 40 },
    ],
    sample: { rows: 140, weightedRows: 134, roleRows: 120, weightedRoleRows: 110.1234567, minGames: 30 },
    pairs: [
      { a: "Zed", b: "Ahri", ...tally(10, 6, 9.5, 5.25) },
      { a: "ahri", b: "zed", ...tally(5, 2, 4.1234564, 1) },
      { a: "Lee Sin", b: "Ahri", ...tally(3, 1, 3, 1) },
    ],
    rolePairs: [
      {
        key: "v2:ADC:jinx|Support:lulu",
        ra: "Support",
        a: "Lulu",
        rb: "ADC",
        b: "Jinx",
        ...tally(4, 2, 4, 2),
      },
      {
        key: "v2:Top:darius|Jungle:leesin",
        ra: "Top",
        a: "Darius",
        rb: "Jungle",
        b: "Lee Sin",
        ...tally(2, 1, 2, -0),
      },
    ],
    champions: {
      "Kai'Sa": tally(5, 3, 5, 3),
      kaisa: tally(1, 0, 0.5, 0),
      "9": tally(2, 1, 2, 1),
      "10": tally(2, 1, 2, 1),
      Ahri: tally(18, 9, 16.6, 7.25),
    },
  };
}

const CANONICAL =
  '{"schema":2,"cohortId":"synergy:v2:sr:16.2:min30",' +
  '"patches":[{"patch":"16.1","rows":40,"weight":0.85,"weightedRows":34},' +
  '{"patch":"16.2","rows":100,"weight":1,"weightedRows":100}],' +
  '"sample":{"rows":140,"weightedRows":134,"roleRows":120,"weightedRoleRows":110.123457,"minGames":30},' +
  '"pairs":[{"a":"ahri","b":"leesin","games":3,"wins":1,"weight":3,"weightedWins":1},' +
  '{"a":"ahri","b":"zed","games":15,"wins":8,"weight":13.623456,"weightedWins":6.25}],' +
  '"rolePairs":[{"key":"v2:ADC:jinx|Support:lulu","ra":"ADC","a":"jinx","rb":"Support","b":"lulu",' +
  '"games":4,"wins":2,"weight":4,"weightedWins":2},' +
  '{"key":"v2:Top:darius|Jungle:leesin","ra":"Top","a":"darius","rb":"Jungle","b":"leesin",' +
  '"games":2,"wins":1,"weight":2,"weightedWins":0}],' +
  '"champions":{"10":{"games":2,"wins":1,"weight":2,"weightedWins":1},' +
  '"9":{"games":2,"wins":1,"weight":2,"weightedWins":1},' +
  '"ahri":{"games":18,"wins":9,"weight":16.6,"weightedWins":7.25},' +
  '"kaisa":{"games":6,"wins":3,"weight":5.5,"weightedWins":3}}}';

// A small seeded generator so every shuffle is reproducible.
function shuffled<T>(list: readonly T[], seed: number): T[] {
  const copy = [...list];
  let state = seed;
  for (let index = copy.length - 1; index > 0; index -= 1) {
    state = (state * 1103515245 + 12345) % 2147483648;
    const other = state % (index + 1);
    [copy[index], copy[other]] = [copy[other] as T, copy[index] as T];
  }
  return copy;
}

describe("canonicalSynergyJson", () => {
  it("writes the canonical text: merged, normalised, rounded, keys and rows in code-unit order", () => {
    expect(canonicalSynergyJson(baseDocument())).toBe(CANONICAL);
    expect(synergyRevision(baseDocument())).toBe(revisionDigest(CANONICAL));
  });

  it("reads the cohort from the document itself when it has no request", () => {
    const { request, ...rest } = baseDocument();
    expect(canonicalSynergyJson({ ...rest, ...(request as object) })).toBe(CANONICAL);
  });

  it.each([1, 2, 3, 4, 5, 6, 7, 8])("gives the same revision for shuffled input (seed %i)", (seed) => {
    const document = baseDocument();
    const swapSeats = (pair: Record<string, unknown>) => ({ ...pair, a: pair.b, b: pair.a });
    const swapRoles = (pair: Record<string, unknown>) => ({
      ...pair,
      ra: pair.rb,
      a: pair.b,
      rb: pair.ra,
      b: pair.a,
    });
    const champions = Object.fromEntries(shuffled(Object.entries(document.champions), seed));
    const reordered = {
      champions,
      rolePairs: shuffled(document.rolePairs, seed + 1).map((pair, index) =>
        index % 2 ? swapRoles(pair) : pair,
      ),
      sample: document.sample,
      pairs: shuffled(document.pairs, seed + 2).map((pair, index) => (index % 2 ? pair : swapSeats(pair))),
      patches: shuffled(document.patches, seed + 3),
      request: document.request,
    };
    expect(synergyRevision(reordered)).toBe(revisionDigest(CANONICAL));
  });

  const change = (edit: (document: Document) => void): Document => {
    const document = baseDocument();
    edit(document);
    return document;
  };

  it.each<[string, unknown]>([
    ["invalid global synergy request", change((d) => (d.request = { currentPatch: "16.02", mode: "sr" }))],
    ["invalid global synergy request", null],
    ["patch.rows must be a safe integer", change((d) => (d.patches[0]!.rows = 1.5))],
    ["patch.weight must be a finite non-negative number", change((d) => (d.patches[0]!.weight = -0.85))],
    ["sample.roleRows must be a safe integer", change((d) => (d.sample.roleRows = -1))],
    [
      "sample.weightedRows must be a finite non-negative number",
      change((d) => (d.sample.weightedRows = "134")),
    ],
    ["pair.games must be a safe integer", change((d) => (d.pairs[0]!.games = "10"))],
    [
      "rolePair.weight must be a finite non-negative number",
      change((d) => (d.rolePairs[0]!.weight = Infinity)),
    ],
    ["champion.wins must be a safe integer", change((d) => (d.champions.Ahri!.wins = NaN))],
    ["invalid provenance patch", change((d) => (d.patches[1]!.patch = "16.02"))],
    ["invalid patch weight", change((d) => Object.assign(d.patches[0]!, { weight: 1.2, weightedRows: 48 }))],
    ["invalid patch weight", change((d) => (d.patches[0]!.weightedRows = 41))],
    [
      "patch weight does not match shared curve",
      change((d) => Object.assign(d.patches[0]!, { weight: 0.6, weightedRows: 24 })),
    ],
    ["weighted patch rows do not match raw rows", change((d) => (d.patches[0]!.weightedRows = 33))],
    ["one patch cannot carry two weights", change((d) => (d.patches[2]!.weight = 1 - 5e-10))],
    ["missing synergy sample", change((d) => delete (d as Record<string, unknown>).sample)],
    ["sample floor does not match cohort", change((d) => (d.sample.minGames = 20))],
    ["sample does not match provenance", change((d) => (d.sample.rows = 141))],
    ["sample does not match provenance", change((d) => (d.sample.weightedRows = 134.01))],
    ["sample does not match provenance", change((d) => (d.sample.roleRows = 141))],
    ["sample does not match provenance", change((d) => (d.sample.weightedRoleRows = 121))],
    ["invalid synergy pair", change((d) => (d.pairs[0]!.b = "ZED"))],
    ["invalid synergy pair", change((d) => (d.pairs[0]!.a = "!!"))],
    ["pair wins exceed sample", change((d) => (d.pairs[2]!.wins = 4))],
    ["pair wins exceed sample", change((d) => (d.pairs[2]!.weightedWins = 3.5))],
    ["invalid role synergy pair", change((d) => (d.rolePairs[0]!.rb = "Support"))],
    [
      "role-pair key does not match its seats",
      change((d) => (d.rolePairs[0]!.key = "v2:Support:lulu|ADC:jinx")),
    ],
    ["role-pair wins exceed sample", change((d) => (d.rolePairs[0]!.weight = 5))],
    ["invalid champion tally key", change((d) => (d.champions["!!"] = tally(1, 0, 1, 0)))],
    ["champion wins exceed sample", change((d) => (d.champions.Ahri!.wins = 19))],
  ])("throws the type error %j", (text, document) => {
    expect(() => canonicalSynergyJson(document)).toThrow(new TypeError(text));
    expect(() => canonicalSynergyJson(document)).toThrow(TypeError);
  });

  it("checks the running sum after each addition, not only the total", () => {
    const early = { a: "Ahri", b: "Zed", ...tally(0, 1, 0, 0) };
    const late = { a: "Zed", b: "Ahri", ...tally(5, 0, 5, 0) };
    expect(() => canonicalSynergyJson(change((d) => (d.pairs = [late, early])))).not.toThrow();
    expect(() => canonicalSynergyJson(change((d) => (d.pairs = [early, late])))).toThrow(
      new TypeError("pair wins exceed sample"),
    );
  });
});

describe("evidenceSliceRevision", () => {
  const cohortRevision = "0123456789abcdef0123456789abcdef";
  const scopeId = "fedcba9876543210fedcba9876543210";

  it("writes content canonically: sorted keys, arrays in order, -0 as 0", () => {
    const shared = { z: 1 };
    const content = { b: [1, -0, "x", null, true, shared], a: { "10": 1, "9": 2, é: shared } };
    const text =
      '{"contract":"community-evidence-slice:v1",' +
      `"cohortRevision":"${cohortRevision}","scopeId":"${scopeId}",` +
      '"content":{"a":{"10":1,"9":2,"é":{"z":1}},"b":[1,0,"x",null,true,{"z":1}]}}';
    expect(evidenceSliceText({ cohortRevision, scopeId, content })).toBe(text);
    expect(evidenceSliceRevision({ cohortRevision, scopeId, content })).toBe(revisionDigest(text));
    expect(evidenceSliceRevision({ cohortRevision, scopeId, content: null })).toBe(
      revisionDigest(text.replace(/"content":.*$/, '"content":null}')),
    );
  });

  const cyclic: Record<string, unknown> = { a: 1 };
  cyclic.self = { back: cyclic };
  const sparse = [1, , 3]; // eslint-disable-line no-sparse-arrays

  it.each<[string, Record<string, unknown>]>([
    ["invalid evidence slice revision input", { cohortRevision: "ABC", scopeId, content: 1 }],
    ["invalid evidence slice revision input", { cohortRevision, scopeId: null, content: 1 }],
    ["invalid evidence slice revision input", { cohortRevision, scopeId, content: undefined }],
    ["slice content contains a non-finite number", { cohortRevision, scopeId, content: { x: [NaN] } }],
    ["slice content must use plain objects", { cohortRevision, scopeId, content: { when: new Date(0) } }],
    ["slice content must use plain objects", { cohortRevision, scopeId, content: new Map() }],
    ["slice content cannot contain undefined", { cohortRevision, scopeId, content: { x: undefined } }],
    ["slice content cannot contain undefined", { cohortRevision, scopeId, content: sparse }],
    ["slice content cannot be cyclic", { cohortRevision, scopeId, content: cyclic }],
    ["slice content must be JSON-compatible", { cohortRevision, scopeId, content: { n: 1n } }],
    ["slice content must be JSON-compatible", { cohortRevision, scopeId, content: [() => 1] }],
  ])("throws the type error %j", (text, input) => {
    expect(() => evidenceSliceRevision(input as never)).toThrow(new TypeError(text));
  });
});
