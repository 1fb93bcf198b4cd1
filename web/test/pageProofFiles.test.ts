// @vitest-environment node
// The proofs over every page run as one browser test file per rail group or per part: each group
// and part has its file, so no page or case drops out when a group or part is added.
import { readdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { NAV_GROUPS } from "../src/components/navGroups";
import { MATRIX_PARTS } from "./browser/pageMatrixSuite";
import { TEXTS_PARTS } from "./browser/pageTextsSuite";

const files = readdirSync(fileURLToPath(new URL("browser", import.meta.url)));
const parts = (count: number) => Array.from({ length: count }, (_, index) => `part${index + 1}`);

describe("page proof files", () => {
  it.each([
    { proof: "pageAccess", shares: NAV_GROUPS.map((group) => group.id) },
    { proof: "pageGoldens", shares: NAV_GROUPS.map((group) => group.id) },
    { proof: "pageMatrix", shares: parts(MATRIX_PARTS) },
    { proof: "pageTexts", shares: parts(TEXTS_PARTS) },
  ])("$proof has one file per share and no other", ({ proof, shares }) => {
    const found = files.filter((name) => name.startsWith(`${proof}.`) && name.endsWith(".test.ts")).sort();
    expect(found).toEqual(shares.map((share) => `${proof}.${share}.test.ts`).sort());
  });
});
