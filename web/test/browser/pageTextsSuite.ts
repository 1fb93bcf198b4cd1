// Every page of the main window in each of the eight languages shows texts, never message keys: a
// key missing from a language pack shows as the key itself. The cases are shared among TEXTS_SLICES
// test files.
import { describe, expect, it } from "vitest";
import { LOCALES } from "../../src/i18n/I18nContext";
import {
  ACCOUNT_FILLS,
  PAGE_IDS,
  casesOfSlice,
  openAppPage,
  showAppPage,
  suitePageSession,
} from "./appPages";
import { runPageAudit, type Finding } from "./pageAudit";

const cases = LOCALES.flatMap((locale) => ACCOUNT_FILLS.map((account) => ({ locale, account })));

/** The number of pageTexts.slice<N>.test.ts files. */
export const TEXTS_SLICES = 3;

export function describePageTexts(slice: number): void {
  describe(`page texts in every language, slice ${slice}`, () => {
    const session = suitePageSession();

    it.each(casesOfSlice(cases, slice, TEXTS_SLICES))(
      "no page shows a key in $locale, $account",
      async ({ locale, account }) => {
        const page = await openAppPage(session(), {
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
}
