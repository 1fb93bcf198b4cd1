// @vitest-environment node
import { describe, expect, it } from "vitest";
import { isRevision, revisionDigest, validateRevision } from "./revision";

// Written from the textbook definition with BigInt, independent of the limb arithmetic under test.
function referenceFnv1a64(text: string, basis: bigint): string {
  const prime = 0x100000001b3n;
  const mask = (1n << 64n) - 1n;
  let hash = basis;
  for (let index = 0; index < text.length; index += 1) {
    hash ^= BigInt(text.charCodeAt(index));
    hash = (hash * prime) & mask;
  }
  return hash.toString(16).padStart(16, "0");
}

// Pinned from the reference computation, so a change on either side shows.
const GOLDEN_E_ACUTE = "af64644c8602d3a4789dc6398d3f2a17";
const GOLDEN_DRAGON = "e5e2530a241816f30a0b29ca05158e76";

const referenceRevision = (text: string) =>
  referenceFnv1a64(text, 14695981039346656037n) + referenceFnv1a64(text, 9521211207457086692n);

describe("revisionDigest", () => {
  it("gives the two offset bases for the empty text", () => {
    expect(revisionDigest("")).toBe("cbf29ce484222325" + "84222325cbf29ce4");
  });

  it.each([
    // Published FNV-1a 64 vectors: over ASCII a code unit is the byte, so the first half matches.
    ["a", "af63dc4c8601ec8c"],
    ["foobar", "85944171f73967e8"],
  ])("matches the published FNV-1a 64 value of %j in its first half", (text, published) => {
    expect(revisionDigest(text).slice(0, 16)).toBe(published);
  });

  it.each([
    ["ASCII", '{"schema":3,"ra":"Top","rb":"Support","a":["darius"],"b":["thresh"]}'],
    ["Latin-1", "Kai'Sa — Café Ñ ÿ"],
    ["BMP above Latin-1", "İstanbul 한국어 Ω ﬁ \uffff"],
    ["astral (surrogate pairs)", "🐉 𝔘𝔫𝔦 \ud83d\ude00"],
    ["lone surrogates", "\ud800x\udfff"],
    ["long", "x".repeat(10_000) + "é"],
  ])("agrees with the reference computation for %s text", (_, text) => {
    expect(revisionDigest(text)).toBe(referenceRevision(text));
  });

  it("hashes UTF-16 code units, not UTF-8 bytes", () => {
    // One code unit 0x00e9 versus the two UTF-8 bytes c3 a9 hashed one by one.
    expect(revisionDigest("é")).toBe(referenceRevision("é"));
    expect(revisionDigest("é")).not.toBe(referenceRevision("\u00c3\u00a9"));
  });

  it("pins golden values for non-ASCII and astral texts", () => {
    expect(revisionDigest("é")).toBe(GOLDEN_E_ACUTE);
    expect(revisionDigest("🐉")).toBe(GOLDEN_DRAGON);
  });
});

describe("revisions", () => {
  it.each([
    ["0123456789abcdef0123456789abcdef", true],
    ["0123456789ABCDEF0123456789ABCDEF", false],
    ["0123456789abcdef0123456789abcde", false],
    ["0123456789abcdef0123456789abcdefa", false],
    ["0123456789abcdef0123456789abcdeg", false],
    [42, false],
  ])("%j is a revision: %s", (value, expected) => {
    expect(isRevision(value)).toBe(expected);
    expect(validateRevision(value)).toBe(expected ? value : null);
  });
});
