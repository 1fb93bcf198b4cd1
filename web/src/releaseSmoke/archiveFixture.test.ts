// @vitest-environment node
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { aggregateSynergy } from "../synergy/aggregateSynergy";

// The archive a release self-test run is seeded with must give the synergy evidence a report needs.
const FIXTURE = resolve(__dirname, "../../../tests/app/fixtures/release-smoke-archive.ndjson");

describe("release self-test archive fixture", () => {
  it("holds version-6 records without an owner that give role pairs", () => {
    const records = readFileSync(FIXTURE, "utf8")
      .split("\n")
      .filter((line) => line !== "")
      .map((line) => JSON.parse(line) as { v: number; owner: string });
    expect(records.every((record) => record.v === 6 && record.owner === "")).toBe(true);
    const aggregate = aggregateSynergy(records, { currentPatch: "16.16" });
    expect(aggregate.matches).toBe(records.length);
    expect(Object.keys(aggregate.rolePairs).length).toBeGreaterThan(0);
  });
});
