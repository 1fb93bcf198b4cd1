// The audited pages of one rail group at every window size, in English, German and Turkish, empty
// and filled: no finding of the page audit. One window per size, language and account visits the
// group's pages through the rail, as a player does.
import { describe, expect, it } from "vitest";
import type { NavGroupId } from "../../src/components/navGroups";
import {
  ACCOUNT_FILLS,
  AUDIT_LOCALES,
  PAGES_TO_AUDIT,
  WINDOW_SIZES,
  groupPages,
  openAppPage,
  showAppPage,
  suitePageSession,
} from "./appPages";
import { countByKind, runPageAudit, type Finding } from "./pageAudit";

const windows = ACCOUNT_FILLS.flatMap((account) =>
  AUDIT_LOCALES.flatMap((locale) =>
    WINDOW_SIZES.map((size) => ({
      account,
      locale,
      ...size,
      label: `${size.width}x${size.height} ${locale} ${account}`,
    })),
  ),
);

export function describePageMatrix(group: NavGroupId): void {
  const pages = groupPages(group, PAGES_TO_AUDIT);

  describe.runIf(pages.length > 0)(`every audited ${group} page in Chromium`, () => {
    const session = suitePageSession();

    it.each(windows)(
      `$label: no finding on any audited ${group} page`,
      async (window) => {
        const page = await openAppPage(session(), { ...window, page: pages[0] ?? "home" });
        try {
          const findings: Array<Finding & { page: string }> = [];
          for (const id of pages) {
            await showAppPage(page, id);
            const found = await runPageAudit(page);
            if (found.length > 0) console.log(`${id} ${window.label}\t${JSON.stringify(countByKind(found))}`);
            findings.push(...found.map((finding) => ({ page: id, ...finding })));
          }
          expect(findings).toEqual([]);
        } finally {
          await page.close();
        }
      },
      600_000,
    );
  });
}
