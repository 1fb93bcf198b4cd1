// Pictures of the real desktop shell (WebKitGTK under its own X server, driven through WebDriver)
// against goldens: every page filled and empty at 1440x900 and 1100x720, and, filled, the command
// palette, the account form, the what's-new dialog, an opened match, a champion's detail and the
// draft room at its ban, pick and final stages. The X server's copy of the window is the picture.
// LV_UPDATE_GOLDEN=1 rewrites them (goldens/shell-*.png); look at every one before committing.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { PAGE_IDS } from "../../src/components/navGroups";
import { LAST_SEEN_VERSION_KEY } from "../../src/frame/WhatsNewDialog";
import { openChromium, type ChromiumSession } from "./chromium";
import { matchGoldenPicture } from "./goldens";
import {
  click,
  pressEscape,
  quietWindow,
  resizeWindow,
  settle,
  showPage,
  waitFor,
  waitForText,
} from "../shell/shellPages";
import { shellMissing, startShellRun, type ShellAccount, type ShellRun } from "../shell/shellRun";

const SIZES = [
  { width: 1440, height: 900 },
  { width: 1100, height: 720 },
] as const;
// WebKit draws text with the system's hinting, which moves a few edge pixels between runs of a
// loaded machine: a little more than the Chromium pictures allow.
const SHELL_TOLERANCE = 0.004;
const missing = shellMissing();
if (missing) console.warn(`shell pictures skipped: ${missing}`);

function describeShell(
  account: ShellAccount,
  extras: (shell: () => ShellRun, picture: (name: string) => Promise<void>) => void,
) {
  describe.skipIf(missing !== null)(`the ${account} account in the real shell`, () => {
    let run: ShellRun;
    let chromium: ChromiumSession;
    let comparer: Page;
    beforeAll(async () => {
      [run, chromium] = await Promise.all([startShellRun(account), openChromium()]);
      comparer = await chromium.context.newPage();
      await waitFor(run.driver, ".lv-rail", 120_000);
      await quietWindow(run.driver);
      // The what's-new dialog greets a new install; its own case looks at it.
      await run.driver.run(`document.querySelector("[role=dialog].lv-whatsnew button")?.click();`);
    }, 300_000);
    afterAll(async () => {
      await run?.close();
      await chromium?.close();
    });
    const picture = async (name: string) =>
      expect(await matchGoldenPicture(await run.picture(), comparer, `shell-${name}`, SHELL_TOLERANCE)).toBe(
        "",
      );

    for (const { width, height } of SIZES) {
      it.each(PAGE_IDS)(
        `%s at ${width}x${height}`,
        async (page) => {
          if (page === PAGE_IDS[0]) await resizeWindow(run.driver, width, height);
          const started = Date.now();
          await showPage(run.driver, page);
          if (process.env.SHELL_TIMES) console.log(`${page} ${width}: ${Date.now() - started} ms`);
          // The archive chip says "syncing" until the start-up sync of the archive ends, on its own time.
          if (page === "home" && account === "filled")
            await waitForText(run.driver, ".home-chip-archive .home-chip-value", "\\d");
          // The community duos come from the stand-in service, which a loaded machine can answer
          // after the page has otherwise gone still.
          if (page === "synergy" && account === "filled") {
            await waitForText(run.driver, ".lv-workspace-body", "community matches and");
            await settle(run.driver);
          }
          await picture(`${page}-${account}-${width}x${height}`);
        },
        120_000,
      );
    }
    extras(() => run, picture);
  });
}

describeShell("filled", (shell, picture) => {
  it("shows the command palette, the account form and an opened match", async () => {
    const { driver } = shell();
    await resizeWindow(driver, 1440, 900);
    await showPage(driver, "home");
    await click(driver, ".lv-command-trigger");
    await waitFor(driver, "[role=dialog].lv-command-panel");
    await settle(driver);
    await picture("palette-filled");
    await pressEscape(driver);
    await click(driver, ".home-chip-account");
    await waitFor(driver, ".lv-account-card");
    await click(driver, ".lv-account-welcome button, .lv-account-card button");
    await settle(driver);
    await picture("account-filled");
    await pressEscape(driver);
    await showPage(driver, "history");
    await click(driver, ".lv-history-row");
    await waitFor(driver, ".lv-history-row.is-open");
    await driver.run(`document.querySelector(".lv-history-row.is-open").scrollIntoView({ block: "start" });`);
    await settle(driver);
    await picture("opened-match-filled");
  }, 180_000);

  it("shows a champion's detail", async () => {
    const { driver } = shell();
    await showPage(driver, "champions");
    await click(driver, ".champions-card");
    await settle(driver);
    await picture("champion-detail-filled");
  }, 120_000);

  it.each(["ban", "pick", "final"] as const)(
    "shows the draft room at its %s stage",
    async (stage) => {
      const { driver } = shell();
      shell().draftStep(stage);
      await showPage(driver, "draft");
      await waitFor(driver, `[data-testid=draft-room][data-stage=${stage}]`, 90_000);
      await settle(driver);
      await picture(`draft-${stage}-filled`);
    },
    150_000,
  );

  it("shows what's new to a player who last saw an older version", async () => {
    const { driver } = shell();
    shell().draftStep(null);
    await driver.run(`localStorage.setItem(args[0], "0.0.1");`, LAST_SEEN_VERSION_KEY);
    await driver.call("POST", "/refresh", {});
    await waitFor(driver, "[role=dialog].lv-whatsnew", 120_000);
    await quietWindow(driver);
    await settle(driver);
    await picture("whatsnew-filled");
  }, 180_000);
});

describeShell("empty", () => undefined);
