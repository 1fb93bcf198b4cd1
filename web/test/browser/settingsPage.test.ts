// The settings page in the frame, in Chromium, inside a stand-in shell whose statistics service is
// the loopback fake on another origin: the health check and the cloud backup cross origins the
// browser's way, and a theme choice reaches the root element and the stored preferences.
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge } from "../fakeBridge";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

describe("settings page in Chromium", () => {
  let session: ChromiumSession;
  let fake: FakeStatsService;
  const base = inject("pageBase");

  beforeAll(async () => {
    [session, fake] = await Promise.all([openChromium(), startFakeStatsService()]);
  });
  afterAll(async () => {
    await session?.close();
    await fake?.close();
  });

  it("checks the service, backs the preferences up and applies a theme", async () => {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => {
      localStorage.setItem("lumenvault-last-seen-version", "0.1.160");
      localStorage.setItem("lumenvault-user-prefs", JSON.stringify({ region: "euw1", cloudSync: true }));
    });
    await page.addInitScript(installFakeBridge, {
      statsServiceUrl: fake.base,
      answers: { "plugin:app|version": { value: "0.1.160" } },
    });
    await page.goto(base);
    await page.click(".lv-rail-item[data-page=settings]", POLL);
    await page.waitForSelector(".settings-health[data-state=ok]", POLL);
    expect(await page.textContent(".settings-health-detail")).toBe("GET /health returned ok.");
    expect(await page.textContent(".settings-region-label")).toBe("EUW");

    await page.click(".settings-cloud-backup");
    await page.waitForSelector(".settings-cloud-message", POLL);
    expect(await page.textContent(".settings-cloud-message")).toBe("Backed up.");
    const sent = fake.calls().find((call) => call.method === "POST" && call.path === "/user/prefs");
    expect(JSON.parse(sent?.body ?? "{}").prefs).toMatchObject({ v: 1, prefs: { region: "euw1" } });

    await page.click("[data-choice=theme] button:nth-child(2)");
    expect(await page.getAttribute("html", "data-theme")).toBe("arcane");
    const stored = await page.evaluate(() =>
      JSON.parse(localStorage.getItem("lumenvault-user-prefs") ?? "{}"),
    );
    expect(stored.theme).toBe("arcane");
    expect(errors).toEqual([]);
    await page.close();
  });
});
