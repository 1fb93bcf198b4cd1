// The frame hands the player's creep-score band from the archive to the native HUD once a game
// runs, and scores a stored match focus goal against the archive.
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import { installFakeBridge, type FakeCall } from "../fakeBridge";
import { series } from "../personal/records";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { installPageArchive } from "./pageArchive";

const PUUID = "band-player";
const NOW = Date.now();
const LINES = series([6, 6, 6, 6, 6, 8, 8, 8, 8, 8], (perMinute) => ({
  owner: PUUID,
  cs: perMinute * 30,
  duration: 1800,
}))
  .map((record, at) => JSON.stringify({ ...record, ts: NOW - 3_600_000 + at * 1000 }))
  .join("\n");
const GOAL = {
  kind: "deaths_max",
  target: 5,
  textKey: "focus.deathsMax",
  params: { n: 5 },
  role: "ADC",
  mode: "sr",
  createdAt: NOW - 3_600_000,
  sessionId: "live",
};

describe("personal figures through the frame in Chromium", () => {
  let fake: FakeStatsService;
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    [fake, session] = await Promise.all([startFakeStatsService(), openChromium()]);
    fake.setHistory(PUUID, []);
  });
  afterAll(async () => {
    await session?.close();
    await fake?.close();
  });

  it("pushes the band in game and clears the scored focus goal", async () => {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(
      ([goal]) => {
        localStorage.setItem("lumenvault-last-seen-version", "0.1.160");
        localStorage.setItem("lumenvault-match-focus-v1", goal as string);
      },
      [JSON.stringify(GOAL)],
    );
    await page.addInitScript(installFakeBridge, {
      statsServiceUrl: fake.base,
      answers: {
        get_gameflow_phase: { value: "InProgress" },
        get_current_summoner: { value: { game_name: "Band", tag_line: "TR1", puuid: PUUID, summoner_id: 1 } },
        get_own_match_history: { value: null },
        set_native_hud_cs_baseline: { value: null },
      },
    });
    await page.addInitScript(installPageArchive, { "matches-v1.ndjson": `${LINES}\n` });
    await page.goto(base);
    await page.waitForSelector(".lv-shell[data-client-state=in-game]", POLL);
    const pushes = () =>
      page.evaluate(() =>
        (window as unknown as { __LUMENVAULT_FAKE__: { calls: FakeCall[] } }).__LUMENVAULT_FAKE__.calls
          .filter((call) => call.cmd === "set_native_hud_cs_baseline")
          .map((call) => call.args),
      );
    await expect.poll(pushes, POLL).toContainEqual({ mean: 7, noise: 0.5 });
    await expect
      .poll(() => page.evaluate(() => localStorage.getItem("lumenvault-match-focus-v1")), POLL)
      .toBeNull();
    expect(errors).toEqual([]);
    await page.close();
  });
});
