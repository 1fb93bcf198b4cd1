import type { Page } from "playwright-core";

// Champion select ends and the game is in progress with Jinx, who has bought an item off the plan;
// then the player opens the draft page, where the in-game companion takes over.
export async function startMatchOnDraftPage(page: Page): Promise<void> {
  await page.evaluate(() => {
    const fake = (
      window as unknown as { __LUMENVAULT_FAKE__: { setAnswer(cmd: string, answer: unknown): void } }
    ).__LUMENVAULT_FAKE__;
    fake.setAnswer("get_champ_select_status", { value: { connected: false } });
    fake.setAnswer("get_gameflow_phase", { value: "InProgress" });
    fake.setAnswer("get_live_game_roster", { value: { in_game: false, players: [] } });
    fake.setAnswer("get_live_overlay_data", {
      value: { in_game: true, champion: "Jinx", current_gold: 120, own_items: [3089] },
    });
  });
  await page.click(".lv-rail-item[data-page=draft]");
}
