import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge, type FakeCall } from "../fakeBridge";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { startMatchOnDraftPage } from "./matchStart";

// Champion select: the local player on bottom locks Jinx against a Thresh.
const SESSION = {
  gameId: 9002,
  localPlayerCellId: 3,
  myTeam: [
    { cellId: 0, assignedPosition: "top", championId: 86 },
    { cellId: 3, assignedPosition: "bottom", championId: 222 },
  ],
  theirTeam: [{ cellId: 5, assignedPosition: "bottom", championId: 412 }],
  actions: [[{ type: "pick", actorCellId: 3, championId: 222, completed: true, isInProgress: false }]],
  timer: { phase: "FINALIZATION", adjustedTimeLeftInPhase: 10_000 },
};

describe("in-game companion in the frame", () => {
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    session = await openChromium();
  });
  afterAll(async () => {
    await session?.close();
  });

  async function openCompanion(): Promise<{ page: Page; errors: string[] }> {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.addInitScript(installFakeBridge, {
      answers: {
        get_champ_select_status: {
          value: { connected: true, locked_champion_id: 222, cell_id: 3, queue_id: 420, raw: SESSION },
        },
        get_gameflow_phase: { value: "ChampSelect" },
        resolve_summoner_names: { value: {} },
        set_native_hud_modules: { value: null },
        set_native_hud_route: { value: null },
        set_native_hud_build: { value: null },
      },
    });
    await page.goto(base);
    await page.waitForSelector(".lv-shell[data-client-state=champ-select]", POLL);

    await startMatchOnDraftPage(page);
    await page.locator(".lv-ingame[data-view=in-game-companion]").waitFor(POLL);
    return { page, errors };
  }

  it("shows the companion with the live build guidance once the match is in progress", async () => {
    const { page, errors } = await openCompanion();
    const companion = page.locator(".lv-ingame[data-view=in-game-companion]");
    expect(await page.getAttribute(".lv-shell", "data-client-state")).toBe("in-game");
    expect(await companion.getAttribute("data-mode-group")).toBe("lanes");
    expect(
      await page.getAttribute(".lv-ingame-lane[data-lane=ADC] .lv-ingame-player.is-you", "data-champion"),
    ).toBe("jinx");
    await page.waitForSelector(".lv-ingame-loadout[data-selected-path=draft_best]", POLL);
    // The adapted build of the running match reaches the companion: the off-plan item leads the core.
    await page.waitForSelector(
      '.lv-ingame-items li[data-item="Rabadon\'s Deathcap"][data-marks=new-core]',
      POLL,
    );
    expect(await page.textContent(".lv-ingame-live-build")).toBe("Draft Best Adapted");
    expect(await page.textContent(".lv-ingame-ledger p")).toBe("Adapted to an item bought off plan.");
    const builds = await page.evaluate(
      () =>
        (
          window as unknown as { __LUMENVAULT_FAKE__: { calls: FakeCall[] } }
        ).__LUMENVAULT_FAKE__.calls.filter((call) => call.cmd === "set_native_hud_build").length,
    );
    expect(builds).toBeGreaterThan(0);
    expect(errors).toEqual([]);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });

  it("keeps the lane roster in columns and no two texts touching", async () => {
    const { page, errors } = await openCompanion();
    await page.waitForSelector(".lv-ingame-loadout[data-selected-path=draft_best]", POLL);
    const lanes = await page.$$eval(".lv-ingame-lane", (rows) =>
      rows.map((row) => {
        const box = (selector: string) => row.querySelector(selector)!.getBoundingClientRect();
        const [ally, enemy] = Array.from(row.querySelectorAll(".lv-ingame-player"), (card) =>
          card.getBoundingClientRect(),
        );
        const vs = box(".lv-ingame-vs");
        return {
          vs: vs.left,
          allyEnd: ally!.right,
          vsStart: vs.left,
          vsEnd: vs.right,
          enemyStart: enemy!.left,
        };
      }),
    );
    expect(lanes).toHaveLength(5);
    // "VS" stands in one column on every row, the player's and the others, between the two cards.
    for (const lane of lanes) {
      expect(lane.vs).toBeCloseTo(lanes[0]!.vs, 1);
      expect(lane.allyEnd).toBeLessThanOrEqual(lane.vsStart);
      expect(lane.enemyStart).toBeGreaterThanOrEqual(lane.vsEnd);
    }
    // Neighbouring texts on one line keep a visible gap: package buttons, team lines, summoner spells.
    const touching = await page.$$eval(
      ".lv-ingame-packages button, .lv-ingame-damage-side, .lv-ingame-kit > div",
      (groups) =>
        groups.flatMap((group) => {
          const boxes = Array.from(group.querySelectorAll("span, img"))
            .filter(
              (element) => element.parentElement === group || element.parentElement?.parentElement === group,
            )
            .map((element) => ({ text: element.textContent ?? "", box: element.getBoundingClientRect() }))
            .filter(({ box }) => box.width > 0)
            .sort((a, b) => a.box.left - b.box.left);
          const found: string[] = [];
          boxes.forEach((a, i) =>
            boxes.slice(i + 1).forEach((b) => {
              const sameLine = a.box.top < b.box.bottom && b.box.top < a.box.bottom;
              const nested = a.box.left <= b.box.left && b.box.right <= a.box.right;
              if (sameLine && !nested && b.box.left - a.box.right < 2) found.push(`${a.text}|${b.text}`);
            }),
          );
          return found;
        }),
    );
    expect(touching).toEqual([]);
    expect(errors).toEqual([]);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });
});
