// Every page of one rail group in each of the eight languages shows texts, never message keys: a
// key missing from a language pack shows as the key itself.
import { describe, expect, it } from "vitest";
import type { NavGroupId } from "../../src/components/navGroups";
import { LOCALES } from "../../src/i18n/I18nContext";
import { ACCOUNT_FILLS, PAGE_IDS, groupPages, openAppPage, showAppPage, suitePageSession } from "./appPages";
import { runPageAudit, type Finding } from "./pageAudit";

const cases = LOCALES.flatMap((locale) => ACCOUNT_FILLS.map((account) => ({ locale, account })));

export function describePageTexts(group: NavGroupId): void {
  const pages = groupPages(group, PAGE_IDS);

  describe(`${group} page texts in every language`, () => {
    const session = suitePageSession();

    it.each(cases)(
      `no ${group} page shows a key in $locale, $account`,
      async ({ locale, account }) => {
        const page = await openAppPage(session(), {
          page: pages[0] ?? "home",
          width: 1440,
          height: 900,
          locale,
          account,
        });
        try {
          const keys: Array<Finding & { page: string }> = [];
          for (const id of pages) {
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
