import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { champSelectDraftPage } from "../../test/draft/champSelectDraftPage";
import { finalSession } from "../../test/draftSessions";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, waitFor, type Rendered } from "../../test/render";
import { itemPrioritiesFor } from "../buildSets/itemPriorities";
import { itemIdNumberByName } from "../staticData/lookups";
import type { CommunityMeta } from "../evidence";
import { writeFinalBuildPath } from "../sharedRecords/buildChoiceRecords";
import type { DraftRoomEvidence } from "./useDraftRoomStats";

let bridge: FakeBridgeHandle | null = null;
let rendered: Rendered | null = null;

beforeEach(() => localStorage.clear());
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  bridge?.uninstall();
  bridge = null;
});

const room = () => rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
const calls = (cmd: string) => bridge!.calls.filter((call) => call.cmd === cmd);
const { draft, page } = champSelectDraftPage(finalSession(), { lobby: "lcu-gameId-7010", lockedId: "jinx" });

async function showFinal(evidence: DraftRoomEvidence) {
  rendered?.unmount();
  rendered = await render(page({ evidence }));
  await waitFor(() => expect(room()?.querySelector("[data-testid=loadout-panel]")).toBeTruthy(), 25_000);
}

const importButton = () =>
  room()!.querySelector<HTMLButtonElement>("[data-testid=loadout-runes] .draft-import-button");

describe("imports and the auto-push wait for the lobby's evidence", () => {
  it("keeps the import button off until the evidence settles", async () => {
    bridge = installFakeBridge({ answers: {} });
    await showFinal({ settled: false, communityMeta: null });
    expect(importButton()?.disabled).toBe(true);
    await showFinal({ settled: true, communityMeta: null });
    await waitFor(() => expect(importButton()?.disabled).toBe(false));
  }, 40_000);

  it("pushes once the evidence settles, with the engine's item priorities in the set", async () => {
    localStorage.setItem("lumenvault-user-prefs", JSON.stringify({ autoPushLoadout: true }));
    bridge = installFakeBridge({
      answers: {
        import_rune_page: { value: { ok: true, message: "" } },
        import_item_set: { value: { ok: true, message: "" } },
        import_summoner_spells: { value: { ok: true, message: "" } },
      },
    });
    await showFinal({ settled: false, communityMeta: null });
    // The import's own button says the room has weighed the unsettled evidence, which the push
    // waits on in the same render.
    await waitFor(() => expect(importButton()?.disabled).toBe(true));
    expect(calls("import_rune_page")).toHaveLength(0);

    await showFinal({ settled: true, communityMeta: null });
    await waitFor(() => expect(calls("import_item_set")).toHaveLength(1), 10_000);
    expect(calls("import_rune_page")).toHaveLength(1);
    const payload = calls("import_item_set")[0]!.args.set as { blocks: { items: number[] }[] };
    const sent = new Set(payload.blocks.flatMap((block) => block.items));
    const priorities = itemPrioritiesFor("jinx", draft)
      .map((entry) => itemIdNumberByName(entry.item))
      .filter((id): id is number => id !== null);
    expect(priorities.length).toBeGreaterThan(0);
    expect(priorities.filter((id) => !sent.has(id))).toEqual([]);
  }, 40_000);
});

describe("community trend in the final loadout", () => {
  it("shows the frame's community figures for the champion, else the empty note", async () => {
    bridge = installFakeBridge({ answers: {} });
    const trend = () => room()!.querySelector("[data-testid=community-trend]")?.textContent ?? "";
    await showFinal({ settled: true, communityMeta: null });
    expect(trend()).toContain("No community build data for this champion yet.");
    const communityMeta = {
      byChampion: {
        Jinx: {
          games: 900,
          wins: 450,
          rawGames: 900,
          firstItems: [{ value: 3031, games: 420, wins: 240, rawGames: 420 }],
          secondItems: [],
          keystones: [],
          byRole: {},
        },
      },
      totalRows: 900,
      mode: "sr",
      patch: "16.16",
    } as unknown as CommunityMeta;
    await showFinal({ settled: true, communityMeta });
    await waitFor(() => expect(trend()).toContain("Infinity Edge"));
    expect(trend()).toContain("420 games");
    expect(trend()).not.toContain("No community build data");
  }, 40_000);
});

describe("the service's build aggregate in the final loadout", () => {
  const items = () => room()!.querySelector("[data-testid=loadout-items]")?.textContent ?? "";
  const aggregate = (patch: string) => ({
    championId: 222,
    role: "BOTTOM",
    patch,
    games: 600,
    wins: 330,
    firstItems: [{ id: 3031, games: 420, wins: 270 }],
  });

  it.each([
    ["the lobby's patch leads with the service's first item", "16.16", true],
    ["another patch leaves the engine's path", "16.15", false],
  ])("%s", async (_name, patch, shown) => {
    bridge = installFakeBridge({ answers: {} });
    // The draft's own best keeps the engine's order; the durable path takes the evidence.
    writeFinalBuildPath("jinx", "durable");
    await showFinal({ settled: true, communityMeta: null, serviceBuilds: aggregate(patch) });
    await waitFor(() => expect(items()).toContain("Immortal Shieldbow"));
    if (shown) await waitFor(() => expect(items()).toContain("Infinity Edge"));
    else expect(items()).not.toContain("Infinity Edge");
  }, 40_000);
});
