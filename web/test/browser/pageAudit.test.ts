// The page audit against small pages that show each fault and its mended form; with AUDIT_PAGE set,
// the audit of one app page (see pageAudit.ts for the variables).
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { openAppPage, openPageSession, pageCaseFromEnvironment } from "./appPages";
import { openChromium, type ChromiumSession } from "./chromium";
import { runPageAudit, type FindingKind } from "./pageAudit";

const PNG_1PX =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";
const PAGE_TEXT = `<p style="margin:20px 0 0;font-size:20px">Ranked solo duo with the team of five</p>`;
const PANEL = "position:fixed;top:10px;left:10px;width:500px;height:120px;color:#fff";
const STYLED = "background:#1d2433;color:#e8ecf4;border:1px solid #3a4660;border-radius:6px";

interface AuditCase {
  name: string;
  kind: FindingKind;
  /** The fault, and the text its finding names; none where the case only shows a form that passes. */
  fault?: { html: string; text: string };
  fixed: string;
}

const CASES: AuditCase[] = [
  {
    name: "a label and its value in a flex row",
    kind: "touching",
    fault: { html: `<div style="display:flex"><span>Region</span><span>TR</span></div>`, text: "Region|TR" },
    fixed: `<div style="display:flex;gap:8px"><span>Region</span><span>TR</span></div>`,
  },
  {
    name: "a sentence and the next element's sentence",
    kind: "touching",
    fault: {
      html: `<p>Hold the fight.<b>At the back</b> you live.</p>`,
      text: "Hold the fight.|At the back",
    },
    fixed: `<p>Hold the fight. <b>At the back</b> you live.</p>`,
  },
  {
    name: "a badge and a count inline",
    kind: "touching",
    fault: { html: `<p><em>High</em><span>12,000 games</span></p>`, text: "High|12,000 games" },
    fixed: `<p><em style="margin-right:6px">High</em><span>12,000 games</span></p>`,
  },
  {
    name: "figures joined by a slash and texts on separate lines",
    kind: "touching",
    fixed: `<p><span>6</span>/<span>7</span>/<span>6</span></p><div><div>Region</div><div>TR</div></div>`,
  },
  {
    name: "a button left as the browser draws it",
    kind: "default-control",
    fault: { html: `<button>Ban</button>`, text: "Ban" },
    fixed: `<button style="${STYLED}">Ban</button>`,
  },
  {
    name: "a button with a colour but the browser's border",
    kind: "default-control",
    fault: { html: `<button style="background:#1d2433;color:#fff">Pick</button>`, text: "Pick" },
    fixed: `<button style="background:#1d2433;color:#fff;border:none">Pick</button>`,
  },
  {
    name: "a text field and a list",
    kind: "default-control",
    fault: {
      html: `<input aria-label="Search"><select aria-label="Role"><option>Top</option></select>`,
      text: "Search",
    },
    fixed: `<input aria-label="Search" style="${STYLED}"><select aria-label="Role" style="${STYLED}"><option>Top</option></select>`,
  },
  {
    name: "a progress bar in the browser's grey",
    kind: "default-control",
    fault: { html: `<progress aria-label="Download" max="100" value="40"></progress>`, text: "Download" },
    fixed: `<progress aria-label="Download" max="100" value="40" style="appearance:none"></progress>`,
  },
  {
    name: "a message key as text",
    kind: "raw-key",
    fault: { html: `<p>Reason: ban.reason.meta</p>`, text: "ban.reason.meta" },
    fixed: `<p>Reason: strong in this patch</p>`,
  },
  {
    name: "a message key as an accessible name",
    kind: "raw-key",
    fault: { html: `<a href="#" aria-label="nav.home.hint">Home</a>`, text: "aria-label=nav.home.hint" },
    fixed: `<a href="#" aria-label="Your day at a glance">Home</a>`,
  },
  {
    name: "versions, hosts and file names",
    kind: "raw-key",
    fixed: `<p>Patch 16.16.1 from ddragon.leagueoflegends.com in map11.png, e.g. here.</p>`,
  },
  {
    name: "a picture that failed",
    kind: "broken-image",
    fault: {
      html: `<img src="data:image/png;base64,AAAA" alt="" width="32" height="32">`,
      text: "data:image/png;base64,AAAA",
    },
    fixed: `<img src="${PNG_1PX}" alt="" width="32" height="32"><img src="data:image/png;base64,AAAA" alt="" style="display:none"><span>LS</span>`,
  },
  {
    name: "a lazy picture below the fold that fails",
    kind: "broken-image",
    fault: {
      html: `<div style="height:3000px"></div><img src="http://127.0.0.1:9/item.png" loading="lazy" alt="" width="32" height="32">`,
      text: "http://127.0.0.1:9/item.png",
    },
    fixed: `<div style="height:3000px"></div><img src="${PNG_1PX}" loading="lazy" alt="" width="32" height="32">`,
  },
  {
    name: "a box wider than the window",
    kind: "overflow",
    fault: { html: `<div style="width:1200px">wide row</div>`, text: "8..1208px in 800px" },
    fixed: `<div style="max-width:100%;overflow-x:auto"><div style="width:1200px">wide row</div></div>`,
  },
  {
    name: "a name cut without an ellipsis",
    kind: "cut-text",
    fault: {
      html: `<div style="width:60px;overflow:hidden;white-space:nowrap">Miss Fortune</div>`,
      text: "Miss Fortune",
    },
    fixed: `<div style="width:60px;overflow:hidden;white-space:nowrap;text-overflow:ellipsis" title="Miss Fortune">Miss Fortune</div>`,
  },
  {
    name: "a name cut with an ellipsis but no title",
    kind: "cut-text",
    fault: {
      html: `<div style="width:60px;overflow:hidden;white-space:nowrap;text-overflow:ellipsis">Miss Fortune</div>`,
      text: "Miss Fortune",
    },
    fixed: `<div style="width:160px;overflow:hidden;white-space:nowrap;text-overflow:ellipsis">Miss Fortune</div>`,
  },
  {
    name: "a row of texts squeezed into a clipped line",
    kind: "cut-text",
    fault: {
      html: `<div style="display:flex;gap:6px;width:160px;overflow:hidden"><span>Twelve</span><span>summary</span><span>of the module</span></div>`,
      text: "of the module",
    },
    fixed: `<div style="display:flex;flex-wrap:wrap;gap:6px;width:160px;overflow:hidden"><span>Twelve</span><span>summary</span><span>of the module</span></div><div style="width:80px;overflow-x:auto;white-space:nowrap">A list that scrolls sideways</div>`,
  },
  {
    name: "a dialog panel of a see-through colour over page text",
    kind: "see-through",
    fault: {
      html: `${PAGE_TEXT}<div style="position:fixed;inset:0;background:#000000a0"><div role="dialog" style="${PANEL};background:#2226329e">Go to page</div></div>`,
      text: "Ranked solo duo with the team of five under 86%",
    },
    fixed: `${PAGE_TEXT}<div style="position:fixed;inset:0;background:#000000a0"><div role="dialog" style="${PANEL};background:#15181f">Go to page</div></div><div role="dialog" style="${PANEL};top:300px;background:#2226329e;backdrop-filter:blur(14px)">Blurred glass</div>`,
  },
  {
    name: "a sticky header of a see-through colour over scrolled text",
    kind: "see-through",
    fault: {
      html: `<header style="position:fixed;top:0;left:0;right:0;height:60px;background:#050507d1">History</header>${PAGE_TEXT}`,
      text: "Ranked solo duo with the team of five under 82%",
    },
    fixed: `<header style="position:fixed;top:0;left:0;right:0;height:60px;background:#050507">History</header>${PAGE_TEXT}<p style="margin-top:200px">Text beside the header</p>`,
  },
  {
    name: "a page hero that names the page again",
    kind: "repeated-title",
    fault: {
      html: `<h1>Match history</h1><section><h2>Match  History</h2><p>Your last twenty games</p></section>`,
      text: "Match History",
    },
    fixed: `<h1>Match history</h1><section><h2>Your last twenty games</h2><h3>Match history of Ada</h3></section>`,
  },
];

describe("page audit", () => {
  let session: ChromiumSession;
  let page: Page;

  beforeAll(async () => {
    session = await openChromium();
    page = await session.context.newPage();
    await page.setViewportSize({ width: 800, height: 600 });
  });
  afterAll(async () => {
    await session?.close();
  });

  const findingsOf = async (html: string, kind: FindingKind) => {
    await page.setContent(
      `<!doctype html><html><body style="margin:8px;font:14px sans-serif">${html}</body></html>`,
    );
    return runPageAudit(page, { kinds: [kind] });
  };

  it.each(CASES)("$kind: $name", async ({ kind, fault, fixed }) => {
    if (fault) {
      const findings = await findingsOf(fault.html, kind);
      expect(findings.map((finding) => finding.text)).toContain(fault.text);
      expect(findings.every((finding) => finding.kind === kind && finding.selector !== "")).toBe(true);
    }
    expect(await findingsOf(fixed, kind)).toEqual([]);
  });
});

const single = pageCaseFromEnvironment(process.env);

describe.runIf(single)("audit of one page", () => {
  it(`finds nothing on ${single?.label ?? ""}`, async () => {
    const session = await openPageSession();
    try {
      const page = await openAppPage(session, single!);
      const findings = await runPageAudit(page);
      for (const finding of findings) console.log(`${finding.kind}\t${finding.selector}\t${finding.text}`);
      expect(findings).toEqual([]);
    } finally {
      await session.close();
    }
  });
});
