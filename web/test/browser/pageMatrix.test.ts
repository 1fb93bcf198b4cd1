// Every audited page at every window size, in English, German and Turkish, empty and filled: no
// finding of the page audit. One window per size, language and account visits the pages through
// the rail, as a player does. AUDIT_ALL=1 runs every page, audited or not, to see where the rest stand.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  ACCOUNT_FILLS,
  AUDITED_PAGES,
  AUDIT_LOCALES,
  PAGE_IDS,
  WINDOW_SIZES,
  openAppPage,
  openPageSession,
  showAppPage,
  type PageSession,
} from "./appPages";
import { countByKind, runPageAudit, type Finding } from "./pageAudit";

const pages = process.env.AUDIT_ALL === "1" ? PAGE_IDS : AUDITED_PAGES;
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

describe.runIf(pages.length > 0)("every audited page in Chromium", () => {
  let session: PageSession;

  beforeAll(async () => {
    session = await openPageSession();
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(windows)(
    "$label: no finding on any audited page",
    async (window) => {
      const page = await openAppPage(session, { ...window, page: pages[0] ?? "home" });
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
