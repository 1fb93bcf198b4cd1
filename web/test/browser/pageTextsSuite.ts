// Every page of the main window in each of the eight languages shows texts, never message keys: a
// key missing from a language pack shows as the key itself. The page matrix's audit looks for keys
// too, in its languages at its window sizes; in those languages only the pages it leaves out are
// visited here. The cases are shared among TEXTS_SLICES test files.
import { describe, expect, it } from "vitest";
import type { PageId } from "../../src/components/navGroups";
import { LOCALES, type Locale } from "../../src/i18n/I18nContext";
import {
  ACCOUNT_FILLS,
  AUDIT_LOCALES,
  PAGES_TO_AUDIT,
  PAGE_IDS,
  WINDOW_SIZES,
  casesOfSlice,
  openAppPage,
  showAppPage,
  suitePageSession,
} from "./appPages";
import { runPageAudit, type Finding } from "./pageAudit";

const SIZE = { width: 1440, height: 900 };

function pagesToRead(locale: Locale): readonly PageId[] {
  const inMatrix =
    AUDIT_LOCALES.includes(locale) &&
    WINDOW_SIZES.some((size) => size.width === SIZE.width && size.height === SIZE.height);
  return inMatrix ? PAGE_IDS.filter((id) => !PAGES_TO_AUDIT.includes(id)) : PAGE_IDS;
}

const cases = LOCALES.flatMap((locale) =>
  ACCOUNT_FILLS.map((account) => ({ locale, account, pages: pagesToRead(locale) })),
).filter((found) => found.pages.length > 0);

/** The number of pageTexts.slice<N>.test.ts files. */
export const TEXTS_SLICES = 3;

export function describePageTexts(slice: number): void {
  const ofSlice = casesOfSlice(cases, slice, TEXTS_SLICES);
  describe.runIf(ofSlice.length > 0)(`page texts in every language, slice ${slice}`, () => {
    const session = suitePageSession();

    it.each(ofSlice)(
      "no page shows a key in $locale, $account",
      async ({ locale, account, pages }) => {
        const [first = "home"] = pages;
        const page = await openAppPage(session(), { page: first, ...SIZE, locale, account });
        try {
          const keys: Array<Finding & { page: string }> = [];
          for (const id of pages) {
            // The window opened on the first page and has settled on it.
            if (id !== first) await showAppPage(page, id);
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
