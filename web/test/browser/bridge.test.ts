import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

describe("built page with the fake bridge and language packs", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  it("injects a bridge that answers and records commands", async () => {
    const page = await session.context.newPage();
    await page.addInitScript(installFakeBridge, {
      windowLabel: "overlay",
      answers: {
        "plugin:app|version": { value: "0.1.160" },
        archive_read: { error: "unsafe archive file name: x" },
      },
    });
    await page.goto(`${base}index.html?view=overlay`);
    const result = await page.evaluate(async () => {
      const bridge = window.__LUMENVAULT__!;
      const version = await bridge.invoke("plugin:app|version", {});
      const refused = await bridge.invoke("archive_read", { name: "x" }).catch((error: unknown) => error);
      return { label: bridge.windowLabel, version, refused };
    });
    expect(result).toEqual({ label: "overlay", version: "0.1.160", refused: "unsafe archive file name: x" });
    await page.close();
  });

  it("loads a stored language's pack under the page's policy", async () => {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(message.text());
    });
    await page.addInitScript(() => window.localStorage.setItem("morvale-locale", "ko"));
    await page.goto(base);
    // The page shows once the pack is in; a failed pack would have turned the window English.
    await expect.poll(() => page.textContent(".lv-rail-name"), POLL).toBe("Lumenvault");
    expect(
      await page.evaluate(() => [document.documentElement.lang, localStorage.getItem("morvale-locale")]),
    ).toEqual(["ko", "ko"]);
    expect(errors).toEqual([]);
    await page.close();
  });
});
