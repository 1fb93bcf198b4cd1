// axe-core run inside the page: the serious and critical violations under a selector, or in the
// whole page. The engine is shipped into a window once and stays for the window's later pages; the
// run collects the details of violations only, and the page keeps no second window for merging
// results, which is where the Playwright wrapper spent most of a scan's time.
import axe from "axe-core";
import type { Page } from "playwright-core";

export interface GraveViolation {
  rule: string;
  impact: string;
  /** The first few elements in violation, as axe names them. */
  nodes: string[];
}

type AxeWindow = Window & { axe?: typeof axe };

/** The serious and critical axe violations inside `include` (the whole page unless given). */
export async function graveViolations(page: Page, include?: string): Promise<GraveViolation[]> {
  if (!(await page.evaluate(() => (window as AxeWindow).axe !== undefined))) await page.evaluate(axe.source);
  return page.evaluate(async (selector) => {
    const engine = (window as AxeWindow).axe;
    if (!engine) throw new Error("axe did not load");
    const { violations } = await engine.run(selector ?? document, { resultTypes: ["violations"] });
    return violations
      .filter((violation) => violation.impact === "serious" || violation.impact === "critical")
      .map((violation) => ({
        rule: violation.id,
        impact: violation.impact ?? "",
        nodes: violation.nodes.slice(0, 5).map((node) => node.target.join(" ")),
      }));
  }, include);
}
