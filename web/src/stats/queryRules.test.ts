// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  communityPatchWeight,
  comparePatches,
  evidenceCohortId,
  matchupQueryRevision,
  CHAMPION_KEY_MEMO_LIMIT,
  championKeyMemoSize,
  normalizeChampionKey,
  normalizePatch,
  parsePatch,
  roleIndex,
  rolePairKey,
  roleScaleKey,
  synergyCohortId,
  synergyQueryRevision,
  validateCohortQuery,
  validateMatchupQuery,
  validateSynergyQuery,
} from "./queryRules";
import { revisionDigest } from "./revision";

const REVISION = "0123456789abcdef0123456789abcdef";
const cohort = { currentPatch: "16.2.1", mode: " sr ", minGames: 30 };
const champions = (count: number) => Array.from({ length: count }, (_, index) => `Champ${index}`);

describe("patches", () => {
  it.each([
    ["16.1", { major: 16, minor: 1, build: null, patch: "16.1" }],
    [" 16.1.3 ", { major: 16, minor: 1, build: 3, patch: "16.1" }],
    ["0.0.0", { major: 0, minor: 0, build: 0, patch: "0.0" }],
    ["16.01", null],
    ["16", null],
    ["v16.1", null],
    ["+16.1", null],
    ["16.1.", null],
    ["16.1.2.3", null],
    ["9007199254740993.1", null],
    [16.1, null],
  ])("parsePatch(%j)", (text, expected) => {
    expect(parsePatch(text)).toEqual(expected);
    expect(normalizePatch(text)).toBe(expected?.patch ?? null);
  });

  it.each([
    ["16.2", "16.10", -1],
    ["16.10.1", "16.10.9", 0],
    ["17.1", "16.24", 1],
    ["16.2", "16", null],
  ])("comparePatches(%j, %j) is %j", (a, b, expected) => {
    expect(comparePatches(a, b)).toBe(expected);
  });

  it.each([
    ["15.24", "16.2", 0.3],
    ["14.5", "16.2", 0.1],
    ["16.3", "16.2", 0],
    ["17.1", "16.2", 0],
    ["16.2", "16.2.7", 1],
    ["16.1", "16.2", 0.85],
    ["16.0", "16.2", 0.85],
    ["16.5", "16.8", 0.6],
    ["16.3", "16.8", 0.6],
    ["16.0", "16.8", 0.35],
    ["nope", "16.8", 0],
  ])("communityPatchWeight(%j, %j) is %j", (patch, current, weight) => {
    expect(communityPatchWeight(patch, current)).toBe(weight);
  });
});

describe("roles and champion keys", () => {
  it("orders roles Top, Jungle, Mid, ADC, Support", () => {
    expect(["Top", "Jungle", "Mid", "ADC", "Support", "top", "Bottom"].map(roleIndex)).toEqual([
      0,
      1,
      2,
      3,
      4,
      undefined,
      undefined,
    ]);
    expect(roleScaleKey("Support", "ADC")).toBe("ADC|Support");
    expect(roleScaleKey("Mid", "Mid")).toBeNull();
    expect(roleScaleKey("Mid", "Bot")).toBeNull();
  });

  it.each([
    ["Kai'Sa", "kaisa"],
    ["Nunu & Willump", "nunuwillump"],
    ["  Miss Fortune ", "missfortune"],
    ["Renée", "renee"],
    ["ＡＨＲＩ", "ahri"],
    ["İrelia", "irelia"],
    ["'&!", null],
    ["", null],
    ["a".repeat(64), "a".repeat(64)],
    ["a".repeat(65), null],
    [42, null],
  ])("normalizeChampionKey(%j) is %j", (value, expected) => {
    expect(normalizeChampionKey(value)).toBe(expected);
  });

  it("answers a name asked again as the first time, from the memo", () => {
    for (const name of ["Kai'Sa", "'&!", "a".repeat(65)]) {
      const first = normalizeChampionKey(name);
      expect(normalizeChampionKey(name)).toBe(first);
      expect(normalizeChampionKey(` ${name} `)).toBe(first);
    }
  });

  it("keeps the memo within its limit however many names pass through it", () => {
    for (let index = 0; index < CHAMPION_KEY_MEMO_LIMIT * 3; index += 1) {
      expect(normalizeChampionKey(`Champ ${index}`)).toBe(`champ${index}`);
      expect(championKeyMemoSize()).toBeLessThanOrEqual(CHAMPION_KEY_MEMO_LIMIT);
    }
    // Names from before the memo started over still normalise the same way.
    expect(normalizeChampionKey("Nunu & Willump")).toBe("nunuwillump");
  });

  it.each([
    [["Support", "Lulu", "ADC", "Jinx"], "v2:ADC:jinx|Support:lulu"],
    [["Top", "Darius", "Jungle", "Lee Sin"], "v2:Top:darius|Jungle:leesin"],
    [["Top", "Darius", "Top", "Garen"], null],
    [["Top", "Darius", "Bot", "Garen"], null],
    [["Top", "Darius", "Mid", "DARIUS"], null],
    [["Top", "!!", "Mid", "Ahri"], null],
  ])("rolePairKey%j is %j", (args, expected) => {
    expect(rolePairKey(...(args as [string, string, string, string]))).toBe(expected);
  });
});

describe("validateCohortQuery", () => {
  it.each([
    [undefined, 20],
    [19, 20],
    [5, 20],
    [20, 20],
    [250, 250],
    [10_000, 10_000],
    [50_000, 10_000],
    [0, null],
    [-3, null],
    [2.5, null],
    ["30", null],
    [null, null],
    [Number.MAX_SAFE_INTEGER + 1, null],
  ])("minGames %j gives %j", (minGames, expected) => {
    const query = validateCohortQuery({ currentPatch: "16.2", mode: "sr", minGames });
    expect(query?.minGames ?? null).toBe(expected);
  });

  it("trims the mode and reduces the patch to major.minor", () => {
    expect(validateCohortQuery(cohort)).toEqual({ currentPatch: "16.2", mode: "sr", minGames: 30 });
    expect(Object.isFrozen(validateCohortQuery(cohort))).toBe(true);
  });

  it.each([
    ["not an object", "16.2"],
    ["an array", [cohort]],
    ["a bad patch", { ...cohort, currentPatch: "16.02" }],
    ["a mode starting with a digit", { ...cohort, mode: "1v1" }],
    ["a 33-character mode", { ...cohort, mode: "a".repeat(33) }],
    ["a mode with a space inside", { ...cohort, mode: "s r" }],
    ["no mode", { currentPatch: "16.2" }],
  ])("refuses %s", (_, value) => {
    expect(validateCohortQuery(value)).toBeNull();
  });

  it("accepts a 32-character mode with digits, '_' and '-'", () => {
    expect(validateCohortQuery({ ...cohort, mode: "a_-1".repeat(8) })?.mode).toBe("a_-1".repeat(8));
  });

  it("builds the cohort ids", () => {
    expect(synergyCohortId(cohort)).toBe("synergy:v2:sr:16.2:min30");
    expect(evidenceCohortId(cohort)).toBe("community-evidence:v1:sr:16.2");
    expect(synergyCohortId({ mode: "sr" })).toBeNull();
    expect(evidenceCohortId(null)).toBeNull();
  });
});

describe("validateSynergyQuery", () => {
  const base = { schema: 3, ...cohort, ra: "Top", rb: "Support", a: ["Darius"], b: ["Thresh"] };

  it("puts the earlier role into seat a", () => {
    const query = validateSynergyQuery({ ...base, ra: "Support", rb: "Top", a: ["Thresh"], b: ["Darius"] });
    expect(query).toEqual({
      schema: 3,
      currentPatch: "16.2",
      mode: "sr",
      minGames: 30,
      ra: "Top",
      rb: "Support",
      a: ["darius"],
      b: ["thresh"],
    });
    expect(Object.isFrozen(query) && Object.isFrozen(query?.a)).toBe(true);
  });

  it("normalises, collapses and sorts champion lists by code unit", () => {
    const query = validateSynergyQuery({ ...base, a: ["Zed", "ahri", "Ahri", "Kai'Sa", "10x"] });
    expect(query?.a).toEqual(["10x", "ahri", "kaisa", "zed"]);
  });

  it("accepts 64 champions a side (exactly 4,096 combinations)", () => {
    expect(validateSynergyQuery({ ...base, a: champions(64), b: champions(64) })).not.toBeNull();
  });

  it.each([
    ["schema 4", { ...base, schema: 4 }],
    ["the text schema", { ...base, schema: "3" }],
    ["equal roles", { ...base, rb: "Top" }],
    ["an unknown role", { ...base, rb: "Bottom" }],
    ["65 distinct champions", { ...base, a: champions(65) }],
    ["65 entries collapsing to 64 keys", { ...base, a: [...champions(64), "champ0"] }],
    ["an empty list", { ...base, b: [] }],
    ["one entry that does not normalise", { ...base, a: ["Ahri", "!!"] }],
    ["a list that is not an array", { ...base, a: "Ahri" }],
    ["an upper-case base revision", { ...base, baseRevision: REVISION.toUpperCase() }],
    ["a null base revision", { ...base, baseRevision: null }],
    ["an invalid cohort", { ...base, currentPatch: "x" }],
  ])("refuses %s", (_, value) => {
    expect(validateSynergyQuery(value)).toBeNull();
  });

  it("keeps a base revision only when given", () => {
    expect(validateSynergyQuery({ ...base, baseRevision: REVISION })?.baseRevision).toBe(REVISION);
    expect(validateSynergyQuery({ ...base, baseRevision: undefined })).not.toHaveProperty("baseRevision");
  });

  it("digests the scope only: roles and champions, not the cohort or base revision", () => {
    const expected = revisionDigest('{"schema":3,"ra":"Top","rb":"Support","a":["darius"],"b":["thresh"]}');
    expect(synergyQueryRevision(base)).toBe(expected);
    expect(synergyQueryRevision({ ...base, ra: "Support", rb: "Top", a: ["THRESH"], b: ["Darius"] })).toBe(
      expected,
    );
    expect(
      synergyQueryRevision({ ...base, minGames: 99, currentPatch: "15.1", baseRevision: REVISION }),
    ).toBe(expected);
    expect(synergyQueryRevision({ ...base, schema: 2 })).toBeNull();
  });
});

describe("validateMatchupQuery", () => {
  const base = { schema: 2, ...cohort, role: "Mid", champions: ["Zed", "Ahri"] };

  it("validates and sorts", () => {
    expect(validateMatchupQuery(base)).toEqual({
      schema: 2,
      currentPatch: "16.2",
      mode: "sr",
      minGames: 30,
      role: "Mid",
      champions: ["ahri", "zed"],
    });
  });

  it("accepts 64 champions (exactly 2,016 pairs) and refuses 65", () => {
    expect(validateMatchupQuery({ ...base, champions: champions(64) })).not.toBeNull();
    expect(validateMatchupQuery({ ...base, champions: champions(65) })).toBeNull();
  });

  it.each([
    ["schema 3", { ...base, schema: 3 }],
    ["no role", { ...base, role: undefined }],
    ["a bad base revision", { ...base, baseRevision: "abc" }],
    ["an array", [base]],
  ])("refuses %s", (_, value) => {
    expect(validateMatchupQuery(value)).toBeNull();
  });

  it("digests role and champions", () => {
    expect(matchupQueryRevision(base)).toBe(
      revisionDigest('{"schema":2,"role":"Mid","champions":["ahri","zed"]}'),
    );
    expect(matchupQueryRevision({ ...base, role: "Middle" })).toBeNull();
  });
});
