// Every page of the main window in each of the eight languages shows texts, never message keys:
// a key missing from a language pack shows as the key itself.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { LOCALES } from "../../src/i18n/I18nContext";
import {
  ACCOUNT_FILLS,
  PAGE_IDS,
  openAppPage,
  openPageSession,
  showAppPage,
  type PageSession,
} from "./appPages";
import { runPageAudit, type Finding } from "./pageAudit";

describe("page texts in every language", () => {
  let session: PageSession;

  beforeAll(async () => {
    session = await openPageSession();
  });
  afterAll(async () => {
    await session?.close();
  });

  const cases = LOCALES.flatMap((locale) => ACCOUNT_FILLS.map((account) => ({ locale, account })));

  it.each(cases)(
    "no page shows a key in $locale, $account",
    async ({ locale, account }) => {
      const page = await openAppPage(session, {
        page: "home",
        width: 1440,
        height: 900,
        locale,
        account,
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
