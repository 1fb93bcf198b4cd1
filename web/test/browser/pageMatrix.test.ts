// Every audited page at every window size, in English, German and Turkish, empty and filled: no
// finding of the page audit. AUDIT_ALL=1 runs every page, audited or not, to see where the rest stand.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  ACCOUNT_FILLS,
  AUDITED_PAGES,
  AUDIT_LOCALES,
  PAGE_IDS,
  WINDOW_SIZES,
  caseLabel,
  openAppPage,
  type PageCase,
  openPageSession,
  type PageSession,
} from "./appPages";
import { countByKind, runPageAudit } from "./pageAudit";

const pages = process.env.AUDIT_ALL === "1" ? PAGE_IDS : AUDITED_PAGES;
const cases: PageCase[] = pages.flatMap((page) =>
  ACCOUNT_FILLS.flatMap((account) =>
    AUDIT_LOCALES.flatMap((locale) => WINDOW_SIZES.map((size) => ({ page, locale, account, ...size }))),
  ),
);

describe.runIf(cases.length > 0)("every audited page in Chromium", () => {
  let session: PageSession;

  beforeAll(async () => {
    session = await openPageSession();
  });
  afterAll(async () => {
    await session?.close();
  });

  it.each(cases.map((pageCase) => ({ ...pageCase, label: caseLabel(pageCase) })))(
    "$label has no finding",
    async (pageCase) => {
      const page = await openAppPage(session, pageCase);
      try {
        const findings = await runPageAudit(page);
        if (findings.length > 0) console.log(`${pageCase.label}\t${JSON.stringify(countByKind(findings))}`);
        expect(findings).toEqual([]);
      } finally {
        await page.close();
      }
    },
  );
});
