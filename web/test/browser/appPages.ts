// Opens one main-window page in Chromium at a window size and language, for an account with
// nothing yet (client closed, empty archive) or the filled account, behind the fake native bridge
// and the fake statistics service.
import type { Page } from "playwright-core";
import { afterAll, beforeAll, inject } from "vitest";
import { NAV_GROUPS, PAGE_IDS, isPageId, type NavGroupId, type PageId } from "../../src/components/navGroups";
import { LOCALE_STORAGE_KEY, isLocale, type Locale } from "../../src/i18n/I18nContext";
import {
  FILLED_ACCOUNT,
  installEmptyAccount,
  installFilledAccount,
  scriptFilledStatsService,
} from "../fixtures/filledAccount";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { installStaticCache, presyncedStaticCache } from "./presyncedStaticData";
import { suiteSharedWindow } from "./sharedWindow";

export type AccountFill = "empty" | "filled";

export interface PageCase {
  page: PageId;
  width: number;
  height: number;
  locale: Locale;
  account: AccountFill;
}

export const WINDOW_SIZES = [
  { width: 1100, height: 720 },
  { width: 1440, height: 900 },
  { width: 1920, height: 1080 },
] as const;
export const AUDIT_LOCALES: readonly Locale[] = ["en", "de", "tr"];
export const ACCOUNT_FILLS: readonly AccountFill[] = ["empty", "filled"];
export { PAGE_IDS };

// Every page passes the audit, axe and the keyboard check in every case.
export const AUDITED_PAGES: readonly PageId[] = PAGE_IDS;
// The audited pages whose picture is final enough to keep as a golden.
export const PICTURED_PAGES: readonly PageId[] = PAGE_IDS;

// The pages the audits run on: the audited ones, or every page with AUDIT_ALL=1 to see where the
// rest stand.
export const PAGES_TO_AUDIT: readonly PageId[] = process.env.AUDIT_ALL === "1" ? PAGE_IDS : AUDITED_PAGES;

/**
 * The pages of one rail group among `pages`, in rail order. A proof whose cases each open a window
 * on one page runs as one test file per group, so that the groups run side by side.
 */
export function groupPages(group: NavGroupId, pages: readonly PageId[]): PageId[] {
  const inGroup = NAV_GROUPS.find((found) => found.id === group)?.pages ?? [];
  return inGroup.filter((page) => pages.includes(page));
}

/**
 * Slice `slice` (from 1) of `slices` of a proof's cases, every `slices`-th case. A proof whose cases each
 * open a window on every page runs as one test file per slice, so that the slices run side by side.
 */
export function casesOfSlice<T>(cases: readonly T[], slice: number, slices: number): T[] {
  return cases.filter((_, index) => index % slices === slice - 1);
}

/** A Chromium window with the statistics service the pages talk to, the filled account scripted in. */
export interface PageSession extends ChromiumSession {
  service: FakeStatsService;
}

export async function openPageSession(): Promise<PageSession> {
  const [chromium, service] = await Promise.all([openChromium(), startFakeStatsService()]);
  scriptFilledStatsService(service);
  return {
    ...chromium,
    service,
    async close() {
      await chromium.close();
      await service.close();
    },
  };
}

/** A page session open around the tests of the calling suite; the getter hands it to them. */
export function suitePageSession(): () => PageSession {
  let session: PageSession | undefined;
  beforeAll(async () => {
    session = await openPageSession();
  });
  afterAll(async () => {
    await session?.close();
  });
  return () => {
    if (!session) throw new Error("the page session opens before the suite's tests");
    return session;
  };
}

/**
 * The window of a suite whose cases each show one page: a case opens a window for its size, language
 * and account, and the cases after it with the same ones move that window through the rail, as a
 * player does, instead of opening and syncing a window of their own. With `resize`, a case of
 * another size resizes the window, as a player dragging its edge does, instead of opening another.
 * Order the cases so those that share a window follow each other. A case that throws leaves its
 * window closed for the next.
 */
export function suiteAppWindow(session: () => PageSession, options: { resize?: boolean } = {}) {
  const onWindow = suiteSharedWindow();
  let size = "";
  return function inWindow<T>(pageCase: PageCase, check: (page: Page) => Promise<T>): Promise<T> {
    const caseSize = `${pageCase.width}x${pageCase.height}`;
    return onWindow({
      look: `${options.resize ? "" : caseSize} ${pageCase.locale} ${pageCase.account}`,
      open: async () => {
        const page = await openAppPage(session(), pageCase);
        size = caseSize;
        return page;
      },
      move: async (page) => {
        if (size !== caseSize) await resizeWindow(page, pageCase);
        size = caseSize;
        await showAppPage(page, pageCase.page);
      },
      check,
    });
  };
}

export const caseLabel = (pageCase: PageCase) =>
  `${pageCase.page} ${pageCase.width}x${pageCase.height} ${pageCase.locale} ${pageCase.account}`;

/** The case AUDIT_PAGE, AUDIT_SIZE, AUDIT_LOCALE and AUDIT_ACCOUNT name; none without AUDIT_PAGE. */
export function pageCaseFromEnvironment(
  env: Record<string, string | undefined>,
): (PageCase & { label: string }) | null {
  const page = env.AUDIT_PAGE;
  if (!page) return null;
  if (!isPageId(page)) throw new Error(`AUDIT_PAGE is one of ${PAGE_IDS.join(", ")}`);
  const [width, height] = (env.AUDIT_SIZE ?? "1440x900").split("x").map(Number);
  const locale = env.AUDIT_LOCALE ?? "en";
  if (!isLocale(locale)) throw new Error(`unknown AUDIT_LOCALE ${locale}`);
  const account = env.AUDIT_ACCOUNT === "filled" ? "filled" : "empty";
  const found = { page, width: width || 1440, height: height || 900, locale, account } as const;
  return { ...found, label: caseLabel(found) };
}

// Same pixels on every run: one instant for every clock read, no motion, fonts in place.
export const STILL_PAGE = `*, *::before, *::after {
  animation: none !important; transition: none !important; caret-color: transparent !important;
}`;

/** A new page of the session showing the case's page, settled: pictures loaded, fonts ready. */
export async function openAppPage(session: PageSession, pageCase: PageCase): Promise<Page> {
  const page = await session.context.newPage();
  await page.setViewportSize({ width: pageCase.width, height: pageCase.height });
  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.clock.setFixedTime(FILLED_ACCOUNT.now);
  const install = pageCase.account === "filled" ? installFilledAccount : installEmptyAccount;
  await install(page, { statsServiceUrl: session.service.base });
  // The window starts where the start-up sync would leave it: these cases test pages, not the sync.
  await page.addInitScript(installStaticCache, presyncedStaticCache(FILLED_ACCOUNT.now));
  await page.addInitScript(
    (entries) => {
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    },
    { [LOCALE_STORAGE_KEY]: pageCase.locale },
  );
  await page.goto(inject("pageBase"));
  await page.addStyleTag({ content: STILL_PAGE });
  await waitForStartUpSync(page);
  // The notice of a sync's busy steps or its update stands for a few seconds on its own timer;
  // hidden, its coming and going changes neither a picture nor an audit.
  await page.addStyleTag({ content: "[data-testid=data-sync] { display: none !important; }" });
  await showAppPage(page, pageCase.page);
  return page;
}

/** Waits until the main window's start-up data sync has ended, however it ended. */
export async function waitForStartUpSync(page: Page): Promise<void> {
  // Under a full run on a busy machine the first page of a window can take most of a minute.
  await page.waitForSelector(".lv-shell[data-sync-phase=ended]", { ...POLL, timeout: 90_000 });
}

/** Moves an open main window to another page through the rail and waits for it to settle. */
export async function showAppPage(page: Page, id: PageId): Promise<void> {
  const railItem = `.lv-rail-item[data-page=${id}]`;
  await page.waitForSelector(railItem, POLL);
  if ((await page.getAttribute(".lv-shell", "data-section")) !== id) await page.click(railItem);
  await page.waitForSelector(`.lv-workspace-body [data-page=${id}]`, POLL);
  await settle(page);
}

/** Gives an open window another size, as a player dragging its edge does, and waits for it to settle. */
export async function resizeWindow(page: Page, size: { width: number; height: number }): Promise<void> {
  await page.setViewportSize({ width: size.width, height: size.height });
  await settle(page);
}

async function settle(page: Page): Promise<void> {
  await page.waitForLoadState("networkidle");
  // Every face loaded up front: a face first asked for mid-picture would draw in its fallback.
  await page.evaluate(() =>
    Promise.all([...document.fonts].map((face) => face.load().catch(() => undefined))).then(
      () => document.fonts.ready,
    ),
  );
  await page.evaluate(waitForPicturesInView, 15_000);
  await page.evaluate(waitForStillDom, { quietMs: 400, limitMs: 15_000 });
}

// A lazy picture starts loading only once laid out near the view, which can be after the network
// went quiet: every picture in view has loaded or failed before the page counts as settled.
export function waitForPicturesInView(limitMs: number): Promise<void> {
  const pending = [...document.images].filter((image) => {
    if (image.complete) return false;
    const box = image.getBoundingClientRect();
    return box.bottom > 0 && box.right > 0 && box.top < innerHeight && box.left < innerWidth;
  });
  const ended = pending.map(
    (image) =>
      new Promise<void>((resolve) => {
        image.addEventListener("load", () => resolve(), { once: true });
        image.addEventListener("error", () => resolve(), { once: true });
        if (image.complete) resolve();
      }),
  );
  return Promise.race([
    Promise.all(ended).then(() => undefined),
    new Promise<void>((resolve) => setTimeout(resolve, limitMs)),
  ]);
}

// Pages fill in over several answers (archive, statistics, static data): the page is settled once
// nothing in it has changed for a while, or at the limit, whichever comes first.
export function waitForStillDom({ quietMs, limitMs }: { quietMs: number; limitMs: number }): Promise<void> {
  return new Promise((resolve) => {
    let quiet = setTimeout(done, quietMs);
    const limit = setTimeout(done, limitMs);
    const observer = new MutationObserver(() => {
      clearTimeout(quiet);
      quiet = setTimeout(done, quietMs);
    });
    observer.observe(document.body, {
      subtree: true,
      childList: true,
      characterData: true,
      attributes: true,
    });
    function done() {
      observer.disconnect();
      clearTimeout(quiet);
      clearTimeout(limit);
      resolve();
    }
  });
}
