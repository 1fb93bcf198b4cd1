// The filled and the empty account in the real bundle: the home and profile pages show the filled
// account's Riot ID, standing and archive, and the empty one shows none of it.
import type { Page } from "playwright-core";
import { afterAll, afterEach, beforeAll, describe, expect, inject, it } from "vitest";
import {
  FILLED_ACCOUNT,
  FILLED_RIOT_ID,
  installEmptyAccount,
  installFilledAccount,
  scriptFilledStatsService,
  type AccountPageOptions,
} from "../fixtures/filledAccount";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";

const BODY = ".lv-workspace-body";
// The archive's count, whatever words stand around it.
const ARCHIVE_COUNT = /(^|\D)200(\D|$)/;

describe("the filled and empty accounts in Chromium", () => {
  let service: FakeStatsService;
  let session: ChromiumSession;
  const pages: Page[] = [];
  const base = inject("pageBase");

  beforeAll(async () => {
    [service, session] = await Promise.all([startFakeStatsService(), openChromium()]);
    scriptFilledStatsService(service);
  });
  afterEach(async () => {
    await Promise.all(pages.splice(0).map((page) => page.close()));
  });
  afterAll(async () => {
    await session?.close();
    await service?.close();
  });

  async function open(
    install: (page: Page, options: AccountPageOptions) => Promise<void>,
    options: AccountPageOptions = {},
  ) {
    const page = await session.context.newPage();
    pages.push(page);
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await install(page, { statsServiceUrl: service.base, ...options });
    await page.goto(base);
    await page.waitForSelector(".lv-rail", POLL);
    return { page, errors };
  }

  const show = async (page: Page, id: string) => {
    await page.click(`.lv-rail-item[data-page=${id}]`);
    await page.waitForSelector(`${BODY} [data-page=${id}]`, POLL);
  };
  const bodyText = (page: Page) => page.textContent(BODY).then((text) => text ?? "");

  it("shows the filled account's Riot ID and its 200 archived matches on the home page, at the account's own date", async () => {
    const { page, errors } = await open(installFilledAccount, { clock: true });
    await expect.poll(() => bodyText(page), POLL).toContain(FILLED_RIOT_ID);
    await expect.poll(() => bodyText(page), POLL).toMatch(ARCHIVE_COUNT);
    expect(await page.evaluate(() => Date.now())).toBeGreaterThanOrEqual(FILLED_ACCOUNT.now);
    expect(errors).toEqual([]);
  });

  it("shows the filled account's solo standing and its archive on the profile page", async () => {
    const { page, errors } = await open(installFilledAccount);
    await show(page, "profile");
    await expect.poll(() => bodyText(page), POLL).toContain(FILLED_RIOT_ID);
    await expect.poll(() => bodyText(page), POLL).toMatch(/platinum ii/i);
    const text = await bodyText(page);
    expect(text).toContain("63 LP");
    expect(text).toMatch(ARCHIVE_COUNT);
    expect(errors).toEqual([]);
  });

  it("shows no account, standing or archive for the empty account", async () => {
    const { page, errors } = await open(installEmptyAccount);
    await page.waitForSelector(`${BODY} [data-page=home]`, POLL);
    await show(page, "profile");
    const text = await bodyText(page);
    expect(text).not.toContain(FILLED_ACCOUNT.account.gameName);
    expect(text).not.toMatch(/platinum/i);
    expect(await page.getAttribute(`${BODY} .lv-profile-ranked`, "data-ranked")).not.toBe("solo");
    expect(errors).toEqual([]);
  });
});
