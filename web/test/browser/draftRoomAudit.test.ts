// The draft window at each stage of champion select, and in ARAM, at every window size in English,
// German and Turkish: no finding of the page audit. DRAFT_AUDIT=stage,size,locale runs one case and
// prints its findings; DRAFT_SHOTS=<folder> keeps a picture of each case there to look at. One window
// per stage and language is opened at the first size and then resized to the others.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { banTurnSession, finalSession, pickTurnSession, status } from "../draftSessions";
import { AUDIT_LOCALES, WINDOW_SIZES, resizeWindow } from "./appPages";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { openDraftWindowPage } from "./draftWindowPage";
import { countByKind, runPageAudit } from "./pageAudit";
import { suiteSharedWindow } from "./sharedWindow";

const STAGES = {
  ban: {
    answer: status(banTurnSession()),
    ready: "[data-testid=draft-room][data-stage=ban] [data-testid=ban-grid]",
  },
  pick: {
    answer: status(pickTurnSession()),
    ready: "[data-testid=draft-room][data-stage=pick] [data-testid=pick-advice]",
  },
  final: {
    answer: status(finalSession(), 222),
    ready: "[data-testid=draft-room] [data-testid=lock-summary]",
  },
  aram: {
    answer: { ...status(finalSession(), 222), queue_id: 450 },
    ready: "[data-testid=draft-room] [data-testid=plan-aram-notes]",
  },
} as const;
type Stage = keyof typeof STAGES;

const chosen = process.env.DRAFT_AUDIT?.split(",");
const cases = (Object.keys(STAGES) as Stage[])
  .flatMap((stage) =>
    AUDIT_LOCALES.flatMap((locale) =>
      WINDOW_SIZES.map(({ width, height }) => ({
        stage,
        locale,
        width,
        height,
        label: `${stage} ${width}x${height} ${locale}`,
      })),
    ),
  )
  .filter(
    (c) =>
      !chosen || (c.stage === chosen[0] && `${c.width}x${c.height}` === chosen[1] && c.locale === chosen[2]),
  );

describe("draft window stages in Chromium", () => {
  let session: ChromiumSession;
  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });
  const onWindow = suiteSharedWindow();

  async function openDraftWindow(stage: Stage, locale: string, size: { width: number; height: number }) {
    const page = await openDraftWindowPage(session.context, {
      size,
      locale,
      champSelect: STAGES[stage].answer,
    });
    await page.waitForSelector(STAGES[stage].ready, POLL);
    await page.waitForLoadState("networkidle");
    await page.evaluate(() => document.fonts.ready.then(() => undefined));
    return page;
  }

  it.each(cases)("$label has no finding", ({ stage, locale, width, height }) =>
    onWindow({
      look: `${stage} ${locale}`,
      open: () => openDraftWindow(stage, locale, { width, height }),
      move: (page) => resizeWindow(page, { width, height }),
      check: async (page) => {
        if (process.env.DRAFT_SHOTS)
          await page.screenshot({
            path: `${process.env.DRAFT_SHOTS}/${stage}-${width}x${height}-${locale}.png`,
            fullPage: true,
          });
        const findings = await runPageAudit(page);
        if (findings.length > 0) {
          console.log(`${stage} ${width}x${height} ${locale}\t${JSON.stringify(countByKind(findings))}`);
          if (chosen) for (const f of findings) console.log(`${f.kind}\t${f.selector}\t${f.text}`);
        }
        expect(findings).toEqual([]);
      },
    }),
  );
});
