// The synergy page through the whole frame in Chromium: a seeded archive behind the fake native
// bridge, whose shell settings point the page at the fake statistics service; its community slices
// are laid over the archive's duos only while their digests check out.
import { afterAll, beforeAll, beforeEach, describe, expect, inject, it } from "vitest";
import { validateCohortQuery } from "../../src/stats/core";
import { installFakeBridge } from "../fakeBridge";
import { cohortSynergyDocument } from "../stats/serviceAnswers";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { archiveRecord } from "../uploads/archiveRecords";
import { POLL, openChromium, type ChromiumSession } from "./chromium";
import { installPageArchive } from "./pageArchive";

const PUUID = "synergy-player";
const MATCH_LINES = Array.from({ length: 5 }, (_, index) =>
  JSON.stringify(
    archiveRecord({ matchId: `TR1_${500 + index}`, owner: PUUID, ts: 1_760_000_000_000 + index }),
  ),
).join("\n");

describe("synergy page in Chromium", () => {
  let fake: FakeStatsService;
  let session: ChromiumSession;
  const base = inject("pageBase");

  beforeAll(async () => {
    [fake, session] = await Promise.all([startFakeStatsService(), openChromium()]);
  });
  afterAll(async () => {
    await session?.close();
    await fake?.close();
  });
  beforeEach(() => {
    fake.reset();
    fake.setHistory(PUUID, []);
  });

  async function openSynergyPage() {
    const page = await session.context.newPage();
    const errors: string[] = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.addInitScript(() => localStorage.setItem("lumenvault-last-seen-version", "0.1.160"));
    await page.addInitScript(installFakeBridge, {
      statsServiceUrl: fake.base,
      answers: {
        get_gameflow_phase: { value: "Lobby" },
        get_current_summoner: { value: { game_name: "Duo", tag_line: "TR1", puuid: PUUID, summoner_id: 1 } },
        get_own_match_history: { value: null },
      },
    });
    await page.addInitScript(installPageArchive, { "matches-v1.ndjson": `${MATCH_LINES}\n` });
    await page.goto(base);
    await page.click(".lv-rail-item[data-page=synergy]", POLL);
    await page.waitForSelector(".ladder-page[data-page=synergy]", POLL);
    return { page, errors };
  }

  const rowSources = (page: Awaited<ReturnType<typeof openSynergyPage>>["page"]) =>
    page.$$eval(".synergy-table tbody tr", (rows) =>
      rows.map((row) => [row.getAttribute("data-pair"), row.getAttribute("data-source")]),
    );

  it("lays the verified community slices of role ADC over the archive's duos", async () => {
    const { page, errors } = await openSynergyPage();
    await page.waitForSelector(".synergy-table[data-source=global]", POLL);
    const synergyCalls = fake.calls().filter((call) => call.path === "/stats/global-synergy");
    const asked = synergyCalls.map((call) => new URL(call.url, fake.base).searchParams);
    // The main window's own evidence feed asks too; the page's ladder is the one with Top|ADC.
    const patch = asked.find((params) => params.get("ra") === "Top")?.get("currentPatch") as string;
    const sent = asked.filter((params) => params.get("currentPatch") === patch);
    expect(new Set(sent.map((params) => `${params.get("ra")}|${params.get("rb")}`))).toEqual(
      new Set(["Top|ADC", "Jungle|ADC", "Mid|ADC", "ADC|Support"]),
    );
    const cohortRevision = cohortSynergyDocument(
      validateCohortQuery({ currentPatch: patch, mode: "sr" })!,
    ).revision;

    expect(await page.textContent(".ladder-source-text strong")).toBe("100 community matches and 5 of yours");
    const sources = await rowSources(page);
    expect(sources).toContainEqual(["jinx|thresh", "archive"]);
    expect(sources.filter(([, source]) => source === "community").length).toBe(4);
    const tooltip = await page.getAttribute(
      ".synergy-table tr[data-source=community] .synergy-source",
      "title",
    );
    expect(tooltip).toBe(
      ["weighted-patch-history", patch, `community-evidence:v1:sr:${patch}`, cohortRevision].join(" · "),
    );
    expect(await page.textContent(".synergy-table tr[data-source=community] .synergy-source")).toBe(
      "Community",
    );
    expect(errors).toEqual([]);
    await page.close();
  });

  it("shows the archive's duos alone when the service names a digest one character off", async () => {
    fake.alterDigests(true);
    const { page, errors } = await openSynergyPage();
    await page.waitForSelector(".synergy-table[data-source=local]", POLL);
    await expect
      .poll(() => fake.calls().filter((call) => call.path === "/stats/global-synergy").length, POLL)
      .toBeGreaterThan(0);
    expect(await page.textContent(".ladder-source-text strong")).toBe("From 5 of your matches");
    const sources = await rowSources(page);
    expect(sources.length).toBeGreaterThan(0);
    expect(sources.every(([, source]) => source === "archive")).toBe(true);
    expect(sources).toContainEqual(["jinx|thresh", "archive"]);
    expect(errors).toEqual([]);
    await page.close();
  });
});
