// Every page of the main window in each of the eight languages shows texts, never message keys:
// a key missing from a language pack shows as the key itself.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { LOCALES } from "../../src/i18n/I18nContext";
import { PAGE_IDS, openAppPage, showAppPage } from "./appPages";
import { openChromium, type ChromiumSession } from "./chromium";
import { runPageAudit, type Finding } from "./pageAudit";

describe("page texts in every language", () => {
  let session: ChromiumSession;

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(LOCALES)(
    "no page shows a key in %s",
    async (locale) => {
      const page = await openAppPage(session, {
        page: "home",
        width: 1440,
        height: 900,
        locale,
        account: "empty",
      });
      try {
        const keys: Array<Finding & { page: string }> = [];
        for (const id of PAGE_IDS) {
          await showAppPage(page, id);
          for (const finding of await runPageAudit(page, { kinds: ["raw-key"] }))
            keys.push({ page: id, ...finding });
        }
        expect(keys).toEqual([]);
      } finally {
        await page.close();
      }
    },
    240_000,
  );
});
