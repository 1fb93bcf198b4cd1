// Every audited page at every window size, in English, German and Turkish, empty and filled: no
// finding of the page audit. One window per size, language and account visits the pages through the
// rail, as a player does. The windows are shared among MATRIX_SLICES test files.
import { describe, expect, it } from "vitest";
import {
  ACCOUNT_FILLS,
  AUDIT_LOCALES,
  PAGES_TO_AUDIT,
  WINDOW_SIZES,
  casesOfSlice,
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

/** The number of pageMatrix.slice<N>.test.ts files. */
export const MATRIX_SLICES = 4;

export function describePageMatrix(slice: number): void {
  describe.runIf(PAGES_TO_AUDIT.length > 0)(`every audited page in Chromium, slice ${slice}`, () => {
    const session = suitePageSession();

    it.each(casesOfSlice(windows, slice, MATRIX_SLICES))(
      "$label: no finding on any audited page",
      async (window) => {
        const [first = "home"] = PAGES_TO_AUDIT;
        const page = await openAppPage(session(), { ...window, page: first });
        try {
          const findings: Array<Finding & { page: string }> = [];
          for (const id of PAGES_TO_AUDIT) {
            // The window opened on the first page and has settled on it.
            if (id !== first) await showAppPage(page, id);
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
