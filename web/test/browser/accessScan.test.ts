// The axe scan against a small page: a control without a name is a critical violation where the scan
// looks, and nothing outside the selector it is given counts.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { graveViolations } from "./accessScan";
import { openChromium, type ChromiumSession } from "./chromium";

describe("axe scan", () => {
  let session: ChromiumSession;
  let page: Page;

  beforeAll(async () => {
    session = await openChromium();
    page = await session.context.newPage();
    await page.setContent(`<!doctype html><html lang="en"><head><title>Scan</title></head><body><main>
      <section id="named"><h1>Bans</h1><button>Ban</button></section>
      <section id="nameless"><button></button></section>
    </main></body></html>`);
  });
  afterAll(async () => {
    await session?.close();
  });

  // The page keeps its engine from the first scan for the later ones.
  it.each([
    { where: "the whole page", include: undefined, rules: ["button-name"] },
    { where: "the part with the nameless button", include: "#nameless", rules: ["button-name"] },
    { where: "the part whose controls have names", include: "#named", rules: [] },
  ])("finds $rules in $where", async ({ include, rules }) => {
    const found = await graveViolations(page, include);
    expect(found.map((violation) => violation.rule)).toEqual(rules);
    expect(found.every((violation) => violation.nodes.includes("#nameless > button"))).toBe(true);
  });
});
