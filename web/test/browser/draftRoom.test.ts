import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { championNumericKey } from "../../src/champSelect/champSelectUtils";
import { championsForRole } from "../../src/data/champions/catalogue";
import { startFakeCdn, type FakeCdn } from "../cdn/fakeCdn";
import { gameRuneTreesDocument } from "../cdn/gameRuneTrees";
import { banTurnSession, finalSession, pickTurnSession, status } from "../draftSessions";
import { installFakeBridge, type FakeAnswer } from "../fakeBridge";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { commandTimes, overlapping, timeCommands } from "./commandTimes";

type Answers = Record<string, FakeAnswer>;

describe("draft window in Chromium", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  async function openDraftWindow(answers: Answers) {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(installFakeBridge, { windowLabel: "draft", answers });
    await page.goto(`${base}?view=draft`);
    return { page, errors };
  }

  const commands = (page: import("playwright-core").Page) =>
    page.evaluate(() =>
      (
        window as unknown as { __LUMENVAULT_FAKE__: { calls: Array<{ cmd: string }> } }
      ).__LUMENVAULT_FAKE__.calls.map((call) => call.cmd),
    );

  it("polls champion select as one chain from the first request on", async () => {
    const page = await session.context.newPage();
    await page.addInitScript(installFakeBridge, {
      windowLabel: "draft",
      answers: { get_champ_select_status: { value: status(pickTurnSession()) } },
    });
    // A client that takes a while to answer: a second chain would start while the first waits.
    await page.addInitScript(timeCommands, { get_champ_select_status: 200 });
    await page.goto(`${base}?view=draft`);
    await page.waitForSelector("[data-testid=draft-room][data-stage=pick]", POLL);
    await expect
      .poll(async () => (await commandTimes(page, "get_champ_select_status")).length, POLL)
      .toBeGreaterThanOrEqual(3);
    const times = await commandTimes(page, "get_champ_select_status");
    expect(overlapping(times)).toBe(false);
    await page.close();
  });

  it("ban stage: a refused preview shows the client's text literally and locks nothing", async () => {
    const { page, errors } = await openDraftWindow({
      get_champ_select_status: { value: status(banTurnSession()) },
      hover_ban: { value: { ok: false, message: "Ban preview failed (409): <b>x</b>" } },
      ban_champion: { value: { ok: true, message: "" } },
    });
    await page.waitForSelector("main[data-testid=draft-room][data-stage=ban]", POLL);
    await page
      .locator("[data-testid=draft-room] .ban-grid button, [data-testid=draft-room] button[data-champion]")
      .first()
      .click();
    await page.getByText("Ban preview failed (409): <b>x</b>").waitFor(POLL);
    expect(await page.locator("[data-testid=draft-room] b").count()).toBe(0);
    expect(await commands(page)).not.toContain("ban_champion");
    expect(errors).toEqual([]);
    await page.close();
  });

  it("pick stage: the suggestion grid and the roster with the player's lane preview", async () => {
    const { page, errors } = await openDraftWindow({
      get_champ_select_status: { value: status(pickTurnSession()) },
    });
    await page.waitForSelector("[data-testid=draft-room][data-stage=pick]", POLL);
    expect(await page.locator("[data-testid=pick-grid] .draft-pick-card").count()).toBeGreaterThan(3);
    const selected = await page.getAttribute("[data-testid=draft-room]", "data-selected");
    expect(await page.getAttribute("[data-testid=roster-ally] li[data-lane=ADC]", "data-champion")).toBe(
      selected,
    );
    expect(await page.locator("[data-testid=pick-detail] [data-testid=score-pips] li").count()).toBe(5);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("final stage: one import writes runes, items and spells in order and ticks the checklist", async () => {
    const ok = { value: { ok: true, message: "" } };
    const { page, errors } = await openDraftWindow({
      get_champ_select_status: { value: status(finalSession(), 222) },
      import_rune_page: ok,
      import_item_set: ok,
      import_summoner_spells: ok,
    });
    await page.waitForSelector(
      "[data-testid=draft-room][data-stage=final] [data-testid=loadout-panel]",
      POLL,
    );
    await page.locator("[data-testid=loadout-runes] .draft-import-button").click();
    await page.waitForSelector("[data-testid=import-checklist] li[data-row=spells][data-done=true]", POLL);
    const imports = (await commands(page)).filter((cmd) => cmd.startsWith("import_"));
    expect(imports).toEqual(["import_rune_page", "import_item_set", "import_summoner_spells"]);
    expect(await page.locator("[data-testid=import-checklist] li[data-done=true]").count()).toBe(3);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("ARAM: the mode panel with the bench in place of the stages", async () => {
    const raw = {
      ...pickTurnSession(),
      benchEnabled: true,
      benchChampions: [{ championId: 51 }, { championId: 89 }],
    };
    const { page, errors } = await openDraftWindow({
      get_champ_select_status: { value: { ...status(raw, 0), queue_id: 450 } },
    });
    await page.waitForSelector(
      "[data-testid=draft-room][data-mode-panel=aram] [data-testid=aram-panel]",
      POLL,
    );
    expect(await page.locator("[data-testid=aram-bench] li").count()).toBeGreaterThan(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe("rune editor in the draft window", () => {
  let cdn: FakeCdn;
  let session: ChromiumSession;
  const ok = { value: { ok: true, message: "" } };

  beforeAll(async () => {
    cdn = await startFakeCdn({ runes: gameRuneTreesDocument() });
    session = await openChromium({ cdnBase: cdn.base });
  });
  afterAll(async () => {
    await session?.close();
    await cdn?.close();
  });

  it("applies only a complete page, and the import sends the edited page", async () => {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(installFakeBridge, {
      windowLabel: "draft",
      answers: {
        get_champ_select_status: { value: status(finalSession(), 222) },
        import_rune_page: ok,
        import_item_set: ok,
        import_summoner_spells: ok,
      },
    });
    await page.goto(`${inject("pageBase")}?view=draft`);
    const runes = page.locator("[data-testid=loadout-runes]");
    await runes.locator("[data-testid=rune-tree-view]").waitFor(POLL);
    await runes.locator("header > button:not(.draft-import-button)").click();

    const editor = page.locator(".draft-rune-editor");
    const apply = editor.locator(".draft-rune-apply");
    await editor.locator("[data-testid=rune-tree-view]").waitFor(POLL);
    // The page shown is complete to begin with.
    expect(await apply.isEnabled()).toBe(true);
    // Another primary tree drops the keystone and the minor runes: nothing to apply until all are chosen.
    const primary = editor.locator("[data-column=primary]");
    const current = Number(
      await primary.locator("button[data-tree][aria-pressed=true]").getAttribute("data-tree"),
    );
    const secondary = Number(
      await editor
        .locator("[data-column=secondary] button[data-tree][aria-pressed=true]")
        .getAttribute("data-tree"),
    );
    const other = [8000, 8100, 8200, 8300, 8400].find((id) => id !== current && id !== secondary)!;
    await primary.locator(`button[data-tree="${other}"]`).click();
    expect(await apply.isDisabled()).toBe(true);
    const rows = primary.locator("[data-row]");
    const chosen: number[] = [];
    for (let row = 0; row < 4; row += 1) {
      const rune = rows.nth(row).locator("button[data-rune]").last();
      chosen.push(Number(await rune.getAttribute("data-rune")));
      // A forced click: a disabled Apply must stay disabled, and clicking it must change nothing.
      await apply.click({ force: true });
      expect(await editor.count()).toBe(1);
      expect(await apply.isDisabled()).toBe(true);
      await rune.click();
    }
    expect(await apply.isEnabled()).toBe(true);
    await apply.click();
    await editor.waitFor({ state: "detached", timeout: POLL.timeout });
    await runes.locator(".draft-edited-mark").waitFor(POLL);

    await runes.locator(".draft-import-button").click();
    await page.waitForSelector("[data-testid=import-checklist] li[data-row=runes][data-done=true]", POLL);
    const sent = await page.evaluate(
      () =>
        (
          window as unknown as {
            __LUMENVAULT_FAKE__: { calls: Array<{ cmd: string; args: Record<string, unknown> }> };
          }
        ).__LUMENVAULT_FAKE__.calls.find((call) => call.cmd === "import_rune_page")?.args,
    );
    expect(JSON.stringify(sent)).toContain(`"primaryStyleId":${other}`);
    expect(JSON.stringify(sent)).toContain(`"selectedPerkIds":[${chosen.join(",")},`);
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe("draft window and the statistics service", () => {
  let service: FakeStatsService;
  let session: ChromiumSession;

  beforeAll(async () => {
    [session, service] = await Promise.all([openChromium(), startFakeStatsService()]);
  });
  afterAll(async () => {
    await session?.close();
    await service?.close();
  });

  // The pick grid's champions, best first, once the window has ranked its pool.
  async function rankedPool(statsServiceUrl?: string) {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(installFakeBridge, {
      windowLabel: "draft",
      ...(statsServiceUrl ? { statsServiceUrl } : {}),
      answers: { get_champ_select_status: { value: status(pickTurnSession()) } },
    });
    await page.goto(`${inject("pageBase")}?view=draft`);
    await page.waitForSelector(
      "[data-testid=draft-room][data-stage=pick] [data-testid=pick-grid] button",
      POLL,
    );
    const order = () =>
      page
        .locator("[data-testid=pick-grid] .draft-pick-card")
        .evaluateAll((cards) => cards.map((card) => card.getAttribute("data-champion") ?? ""));
    return { page, errors, order };
  }

  it("asks the service for the role's figures and ranks the pool with them", async () => {
    const offline = await rankedPool();
    const before = await offline.order();
    expect(offline.errors).toEqual([]);
    await offline.page.close();

    // The service favours a champion low in the room's own order, and finds the rest weak.
    const role = championsForRole("ADC");
    const favourite = before.filter((id) => role.includes(id)).at(-1)!;
    service.setChampionRows(
      role.map((id) => ({
        championId: Number(championNumericKey(id)),
        championName: id,
        role: "ADC",
        sampleSize: 5_000,
        winRate: id === favourite ? 0.65 : 0.4,
        pickRate: 0.05,
        patch: "16.17",
      })),
    );
    const { page, errors, order } = await rankedPool(service.base);
    const risen = async () => {
      const at = (await order()).indexOf(favourite);
      return at >= 0 && at < before.indexOf(favourite);
    };
    await expect.poll(risen, POLL).toBe(true);
    const asked = service.calls().filter((call) => call.path.startsWith("/stats/champions/"));
    expect(asked.map((call) => `${call.method} ${call.path}`)).toEqual(["GET /stats/champions/BOTTOM"]);
    expect(errors).toEqual([]);
    await page.close();
  });
});
