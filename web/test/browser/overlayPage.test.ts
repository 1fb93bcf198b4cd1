import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge, type FakeCall } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

interface HudFake {
  enabled: boolean;
  compat: { presentMode: string | null; exclusiveFullscreen: boolean; modeDetectionFailed: boolean };
  layout: Record<string, { dx: number; dy: number; scale?: number }>;
}

// Every HUD answer arrives after a pause and notes when it was asked and when it answered, so the
// log shows whether the page waited for one answer before sending the next call.
function delayHudAnswers(fake: HudFake) {
  const target = window as unknown as {
    __LUMENVAULT_FAKE__: { setAnswer(cmd: string, answer: unknown): void };
    __hud: HudFake;
    __hudLog: string[];
  };
  target.__hud = fake;
  target.__hudLog = [];
  const slow = (cmd: string, answer: () => unknown) => (args: Record<string, unknown>) => {
    const on = typeof args.on === "boolean" ? `:${args.on}` : "";
    target.__hudLog.push(`ask ${cmd}${on}`);
    return new Promise((resolve) =>
      setTimeout(() => {
        target.__hudLog.push(`done ${cmd}${on}`);
        resolve(answer());
      }, 40),
    );
  };
  const fakeBridge = target.__LUMENVAULT_FAKE__;
  fakeBridge.setAnswer(
    "native_hud_enabled",
    slow("native_hud_enabled", () => target.__hud.enabled),
  );
  for (const cmd of ["set_native_hud_modules", "set_native_hud_layout", "set_native_hud_fixed"])
    fakeBridge.setAnswer(
      cmd,
      slow(cmd, () => null),
    );
  fakeBridge.setAnswer(
    "set_native_hud_force",
    slow("set_native_hud_force", () => null),
  );
  fakeBridge.setAnswer(
    "set_native_hud_calibrate",
    slow("set_native_hud_calibrate", () => null),
  );
  fakeBridge.setAnswer("get_native_hud_compatibility", () => target.__hud.compat);
  fakeBridge.setAnswer("get_native_hud_layout", () => target.__hud.layout);
}

const READY: HudFake = {
  enabled: true,
  compat: { presentMode: "borderless", exclusiveFullscreen: false, modeDetectionFailed: false },
  layout: { cs: { dx: 0, dy: 0, scale: 100 }, skill: { dx: 0, dy: 0, scale: 100 }, timers: { dx: 0, dy: 0 } },
};

describe("HUD settings page in Chromium", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");
  const pages: Page[] = [];

  beforeAll(async () => {
    session = await openChromium();
    // The pages keep real time until a test pauses it.
    await session.context.clock.install();
  });
  afterEach(async () => {
    await session.context.clock.resume();
    await pages[0]?.evaluate(() => localStorage.clear());
    await Promise.all(pages.splice(0).map((page) => page.close()));
  });
  afterAll(async () => {
    await session?.close();
  });

  async function open(fake: HudFake | null, storage: Record<string, string> = {}) {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript((entries) => {
      localStorage.setItem("lumenvault-last-seen-version", "0.1.160");
      for (const [key, value] of Object.entries(entries)) {
        if (localStorage.getItem(key) === null) localStorage.setItem(key, value);
      }
    }, storage);
    if (fake) {
      await page.addInitScript(installFakeBridge, { answers: { get_gameflow_phase: { value: null } } });
      await page.addInitScript(delayHudAnswers, fake);
    }
    await page.goto(base);
    await page.click(".lv-rail-item[data-page=overlay]");
    await page.waitForSelector(".lv-hud-page", POLL);
    return { page, errors };
  }

  const hudLog = (page: Page) => page.evaluate(() => (window as unknown as { __hudLog: string[] }).__hudLog);
  const calls = (page: Page, cmd: string) =>
    page.evaluate(
      (name) =>
        (
          window as unknown as { __LUMENVAULT_FAKE__: { calls: FakeCall[] } }
        ).__LUMENVAULT_FAKE__.calls.filter((call) => call.cmd === name),
      cmd,
    );
  const storedPrefs = (page: Page) =>
    page.evaluate(() => JSON.parse(localStorage.getItem("lumenvault-overlay-prefs") ?? "null"));
  // The log from the given mark on, once it reads as expected; a wrong order never does.
  const logFrom = (page: Page, from: number) =>
    expect.poll(async () => (await hudLog(page)).slice(from), POLL);
  // Stops the page's clock a few seconds on (it can only be paused ahead of its own time; the due
  // timers fire once on the way), so from then on only the time the test lets run fires timers.
  async function pauseClock(page: Page) {
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 5_000);
  }

  it("pushes the stored choices on opening and each command only after the previous one answered", async () => {
    const { page, errors } = await open(READY);
    await page.waitForSelector(".lv-hud-status [data-tone]:text('Native HUD ready')", POLL);
    await expect
      .poll(async () => (await hudLog(page)).filter((entry) => entry.startsWith("ask")), POLL)
      .toEqual(
        expect.arrayContaining([
          "ask native_hud_enabled",
          "ask set_native_hud_modules",
          "ask set_native_hud_layout",
          "ask set_native_hud_fixed:true",
        ]),
      );
    // The stored default keeps the layout fixed; free it, then switch a module.
    let mark = (await hudLog(page)).length;
    await page.click(".lv-hud-fixed input");
    await page.waitForSelector(".lv-hud-nudge-row[data-panel=skill] button:not([disabled])", POLL);
    await page.click(".lv-hud-module[data-module=kda] [role=switch]");
    await page.waitForSelector(
      ".lv-hud-module[data-module=kda][data-on=false] [role=switch]:not([disabled])",
      POLL,
    );
    await logFrom(page, mark).toEqual([
      "ask set_native_hud_modules",
      "done set_native_hud_modules",
      "ask set_native_hud_layout",
      "done set_native_hud_layout",
      "ask set_native_hud_fixed:false",
      "done set_native_hud_fixed:false",
      "ask set_native_hud_modules",
      "done set_native_hud_modules",
      "ask set_native_hud_layout",
      "done set_native_hud_layout",
      "ask set_native_hud_fixed:false",
      "done set_native_hud_fixed:false",
    ]);
    expect((await calls(page, "set_native_hud_modules")).at(-1)?.args).toMatchObject({
      modules: { kda: false, benchCorner: "top-right" },
    });
    expect((await storedPrefs(page)).kda).toBe(false);

    mark = (await hudLog(page)).length;
    await page.click(".lv-hud-layout .lv-hud-calibrate");
    await page.waitForSelector(
      ".lv-hud-layout .lv-hud-calibrate:has-text('Done — save layout'):not([disabled])",
      POLL,
    );
    await logFrom(page, mark).toEqual([
      "ask set_native_hud_force:true",
      "done set_native_hud_force:true",
      "ask set_native_hud_calibrate:true",
      "done set_native_hud_calibrate:true",
    ]);
    mark = (await hudLog(page)).length;
    await page.click(".lv-hud-layout .lv-hud-calibrate");
    await page.waitForSelector(
      ".lv-hud-layout .lv-hud-calibrate:has-text('Show HUD and adjust'):not([disabled])",
      POLL,
    );
    await logFrom(page, mark).toEqual([
      "ask set_native_hud_layout",
      "done set_native_hud_layout",
      "ask set_native_hud_calibrate:false",
      "done set_native_hud_calibrate:false",
      "ask set_native_hud_force:false",
      "done set_native_hud_force:false",
    ]);
    expect(errors).toEqual([]);
  });

  it("stores a layout dragged during calibration without sending it back, and switches off on leaving", async () => {
    const { page } = await open(READY, {
      "lumenvault-overlay-prefs": JSON.stringify({ fixedLayout: false }),
    });
    await page.click(".lv-hud-hero .lv-hud-calibrate");
    await page.waitForSelector(".lv-hud-hero .lv-hud-calibrate:has-text('Done — save layout')", POLL);
    const layoutsBefore = (await calls(page, "set_native_hud_layout")).length;
    // The page reads the layout back on a timer: one second of the page's time is enough.
    await pauseClock(page);
    await page.evaluate(() => {
      (window as unknown as { __hud: HudFake }).__hud.layout = {
        cs: { dx: 120, dy: -40, scale: 110 },
        skill: { dx: 8, dy: 0 },
        timers: { dx: 0, dy: 16, scale: 90 },
      };
    });
    await page.clock.runFor(1_000);
    await expect.poll(async () => (await storedPrefs(page))?.nudge?.card, POLL).toEqual({ x: 120, y: -40 });
    await page.clock.resume();
    expect((await storedPrefs(page)).scale).toEqual({ card: 110, skill: 100, timers: 90 });
    await page.waitForSelector(".lv-hud-nudge-row[data-panel=card] .lv-hud-nudge-at:text('120, -40')", POLL);
    expect((await calls(page, "set_native_hud_layout")).length).toBe(layoutsBefore);

    const mark = (await hudLog(page)).length;
    await page.click(".lv-rail-item[data-page=home]");
    await page.waitForSelector(".home-dashboard[data-page=home]", POLL);
    await expect
      .poll(async () => (await hudLog(page)).slice(mark).filter((entry) => entry.startsWith("ask")), POLL)
      .toEqual(["ask set_native_hud_calibrate:false", "ask set_native_hud_force:false"]);
  });

  it("warns about exclusive fullscreen and hides the layout when the native HUD is off", async () => {
    const exclusive = await open({
      ...READY,
      compat: { presentMode: "exclusive", exclusiveFullscreen: true, modeDetectionFailed: false },
    });
    await exclusive.page.waitForSelector(".lv-hud-status [data-tone=warn]:text('Borderless required')", POLL);
    await exclusive.page.waitForSelector(".lv-hud-exclusive", POLL);

    const off = await open({ ...READY, enabled: false });
    await off.page.waitForSelector(".lv-hud-disabled", POLL);
    expect(await off.page.textContent(".lv-hud-status [data-tone]")).toBe("Native HUD off");
    expect(await off.page.locator(".lv-hud-layout").count()).toBe(0);
    expect(await off.page.locator(".lv-hud-calibrate").count()).toBe(0);
    expect(await off.page.locator(".lv-hud-module[data-module=cs] [role=switch][disabled]").count()).toBe(1);
    expect(await off.page.locator(".lv-hud-corner-buttons button[disabled]").count()).toBe(4);
    expect(
      await off.page.locator(".lv-hud-module[data-module=loadingScreen] [role=switch][disabled]").count(),
    ).toBe(0);
  });

  it("takes a change stored by a second page within a second", async () => {
    const { page } = await open(READY);
    await page.waitForSelector(".lv-hud-corner [data-tab=top-right][aria-selected=true]", POLL);
    const second = await session.context.newPage();
    pages.push(second);
    await second.goto(base);
    await pauseClock(page);
    await second.evaluate(() => {
      const stored = JSON.parse(localStorage.getItem("lumenvault-overlay-prefs") ?? "{}");
      localStorage.setItem("lumenvault-overlay-prefs", JSON.stringify({ ...stored, corner: "bottom-left" }));
    });
    await page.clock.runFor(1_000);
    await page.waitForSelector(".lv-hud-corner [data-tab=bottom-left][aria-selected=true]", POLL);
    await page.clock.resume();
  });

  it("shows Desktop only and sends nothing without a bridge", async () => {
    const { page, errors } = await open(null);
    expect(await page.textContent(".lv-hud-status [data-tone]")).toBe("Desktop only");
    expect(await page.locator(".lv-hud-layout").count()).toBe(0);
    expect(await page.evaluate(() => "__LUMENVAULT__" in window)).toBe(false);
    expect(errors).toEqual([]);
  });
});
