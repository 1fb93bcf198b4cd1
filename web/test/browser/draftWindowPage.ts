// A draft window as the audits see it: one fixed instant, no motion, the player's language and a
// champion-select answer from the fake bridge.
import type { BrowserContext, Page } from "playwright-core";
import { inject } from "vitest";
import { LOCALE_STORAGE_KEY } from "../../src/i18n/I18nContext";
import { installFakeBridge } from "../fakeBridge";
import { FILLED_ACCOUNT } from "../fixtures/filledAccount";

/** A new page of the context loading the draft window; the caller waits for what it checks. */
export async function openDraftWindowPage(
  context: BrowserContext,
  options: { size: { width: number; height: number }; locale: string; champSelect: unknown },
): Promise<Page> {
  const page = await context.newPage();
  await page.setViewportSize(options.size);
  await page.emulateMedia({ reducedMotion: "reduce" });
  await page.clock.setFixedTime(FILLED_ACCOUNT.now);
  await page.addInitScript(
    ([key, value]) => localStorage.setItem(key!, value!),
    [LOCALE_STORAGE_KEY, options.locale],
  );
  await page.addInitScript(installFakeBridge, {
    windowLabel: "draft",
    answers: { get_champ_select_status: { value: options.champSelect } },
  });
  await page.goto(`${inject("pageBase")}?view=draft`);
  return page;
}
