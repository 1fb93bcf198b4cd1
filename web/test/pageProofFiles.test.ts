// @vitest-environment node
// The proofs over every page run as one browser test file per rail group or per slice: each group
// and slice has its file, so no page or case drops out when a group or slice is added.
import { readdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { NAV_GROUPS } from "../src/components/navGroups";
import { MATRIX_SLICES } from "./browser/pageMatrixSuite";
import { TEXTS_SLICES } from "./browser/pageTextsSuite";

const files = readdirSync(fileURLToPath(new URL("browser", import.meta.url)));
const slices = (count: number) => Array.from({ length: count }, (_, index) => `slice${index + 1}`);

describe("page proof files", () => {
  it.each([
    { proof: "pageAccess", shares: NAV_GROUPS.map((group) => group.id) },
    { proof: "pageGoldens", shares: NAV_GROUPS.map((group) => group.id) },
    { proof: "pageMatrix", shares: slices(MATRIX_SLICES) },
    { proof: "pageTexts", shares: slices(TEXTS_SLICES) },
  ])("$proof has one file per share and no other", ({ proof, shares }) => {
    const found = files.filter((name) => name.startsWith(`${proof}.`) && name.endsWith(".test.ts")).sort();
    expect(found).toEqual(shares.map((share) => `${proof}.${share}.test.ts`).sort());
  });
});
