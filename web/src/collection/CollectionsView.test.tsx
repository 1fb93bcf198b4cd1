import { act, Suspense } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import type { SkinCollectionEntry, WardSkinEntry } from "../api/leagueClient";
import { PAGE_COMPONENTS } from "../frame/pages";
import { COLLECTIONS_STORAGE_KEY, collections } from "../skins";

const Page = PAGE_COMPONENTS.collection;
const linked = (puuid: string) => ({
  linked: { puuid, gameName: "Me", tagLine: "TR1" },
  status: "linked" as const,
});

const skin = (
  id: number,
  owned: boolean,
  name: string,
  rarity: string | null = "kEpic",
): SkinCollectionEntry => ({
  id,
  championId: Math.trunc(id / 1000),
  name,
  owned,
  rarity,
});
const ward = (id: number, owned: boolean): WardSkinEntry => ({ id, name: `Ward ${id}`, owned });

const STORED_SKINS = [skin(103001, true, "Dynasty Ahri"), skin(22001, false, "Freljord Ashe", "kNoRarity")];
const STORED_WARDS = [ward(1, true), ward(2, false)];

let shown: Rendered | null = null;
let bridge: FakeBridgeHandle | null = null;

afterEach(() => {
  shown?.unmount();
  shown = null;
  bridge?.uninstall();
  bridge = null;
  localStorage.clear();
});

async function openPage(puuid = "P1") {
  shown = await render(
    <Suspense fallback={null}>
      <Page page="collection" account={linked(puuid)} />
    </Suspense>,
  );
  const container = shown.container;
  await waitFor(() => expect(container.querySelector(".lv-collection")).not.toBeNull());
  return container;
}

const names = (container: HTMLElement, selector = ".lv-collection-name") =>
  Array.from(container.querySelectorAll(selector), (node) => node.textContent);
const click = (element: Element | null) => act(async () => (element as HTMLElement).click());
const stored = () => JSON.parse(localStorage.getItem(COLLECTIONS_STORAGE_KEY) ?? "null");

describe("collection page", () => {
  it("shows the stored lists and their time while the client is closed", async () => {
    collections.write("P1", STORED_SKINS, STORED_WARDS, Date.UTC(2026, 0, 2, 9, 30));
    bridge = installFakeBridge({
      answers: { get_skin_collection: { value: null }, get_ward_skin_collection: { value: null } },
    });
    const container = await openPage();
    await waitFor(() => expect(container.querySelector("[data-loading=false]")).not.toBeNull());
    // Sorted by the champion's name: Ahri before Ashe.
    expect(names(container)).toEqual(["Dynasty Ahri", "Freljord Ashe"]);
    expect(container.querySelector(".lv-collection-cached")?.textContent).toContain("Jan 2, 2026");
    expect(container.querySelector(".lv-collection-empty")).toBeNull();
    expect(stored().at).toBe(Date.UTC(2026, 0, 2, 9, 30));
  });

  it("replaces the skins the client answers and keeps the stored wards", async () => {
    collections.write("P1", STORED_SKINS, STORED_WARDS, 1000);
    const fresh = [skin(103002, true, "Midnight Ahri")];
    bridge = installFakeBridge({
      answers: { get_skin_collection: { value: fresh }, get_ward_skin_collection: { value: null } },
    });
    const container = await openPage();
    await waitFor(() => expect(names(container)).toEqual(["Midnight Ahri"]));
    expect(stored().skins).toEqual(fresh);
    expect(stored().wards).toEqual(STORED_WARDS);
    expect(stored().at).toBeGreaterThan(1000);
    await click(container.querySelector("[data-tab=wards]"));
    expect(names(container, ".lv-collection-ward-name")).toEqual(["Ward 1", "Ward 2"]);

    // A refresh asks again and replaces the list.
    bridge.setAnswer("get_skin_collection", { value: [skin(22003, false, "Queen Ashe")] });
    await click(container.querySelector("[data-tab=skins]"));
    await click(container.querySelector(".lv-collection-refresh"));
    await waitFor(() => expect(names(container)).toEqual(["Queen Ashe"]));
  });

  it("ignores another player's record and says the client is closed", async () => {
    collections.write("P2", STORED_SKINS, STORED_WARDS, 1000);
    const container = await openPage("P1");
    expect(container.querySelector(".lv-collection-empty")?.textContent).toBe(
      "Open the League client to read your collection.",
    );
    expect(container.querySelector(".lv-collection-refresh")).toBeNull();
  });

  it("filters by ownership and search, and counts progress over the whole tab", async () => {
    const skins = [
      skin(103001, true, "Dynasty Ahri"),
      skin(103002, false, "Midnight Ahri", "kExalted"),
      skin(22001, false, "Freljord Ashe", "kNoRarity"),
      skin(22002, false, "Sherwood <img src=x onerror=alert(1)>"),
    ];
    const wards = Array.from({ length: 10 }, (_, index) => ward(index, index < 3));
    collections.write("P1", skins, wards, 1000);
    const container = await openPage();
    await click(container.querySelector(".lv-collection-ownership [data-tab=missing]"));
    const search = container.querySelector("input[type=search]") as HTMLInputElement;
    await act(async () => {
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      setValue.call(search, "  AHRI ");
      search.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(names(container)).toEqual(["Midnight Ahri"]);
    // The lock is drawn, so it shows without an emoji font.
    const missing = container.querySelector("[data-skin-id='103002']");
    expect(missing?.querySelector(".lv-collection-lock svg")).not.toBeNull();
    expect(missing?.textContent).not.toMatch(/\p{Extended_Pictographic}/u);
    const badge = container.querySelector(".lv-collection-rarity");
    expect([badge?.textContent, badge?.className]).toEqual([
      "Exalted",
      "lv-collection-rarity is-exalted is-warning",
    ]);

    await act(async () => {
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      setValue.call(search, "");
      search.dispatchEvent(new Event("input", { bubbles: true }));
    });
    // "kNoRarity" has no badge; markup in a name stays text.
    const ashe = container.querySelector("[data-skin-id='22001']");
    expect(ashe?.querySelector(".lv-collection-rarity")).toBeNull();
    expect(container.querySelector("img[src=x]")).toBeNull();
    expect(names(container)).toContain("Sherwood <img src=x onerror=alert(1)>");

    await click(container.querySelector("[data-tab=wards]"));
    for (const filter of ["all", "owned", "missing"]) {
      await click(container.querySelector(`.lv-collection-ownership [data-tab=${filter}]`));
      expect(container.querySelector(".lv-collection-count")?.textContent).toBe("3 / 10");
      expect(container.querySelector(".lv-collection-pct")?.textContent).toBe("30% owned");
    }
    expect(container.querySelectorAll(".lv-collection-ward")).toHaveLength(7);
  });

  it("drops answers that arrive after the page was left", async () => {
    let answer: (value: unknown) => void = () => undefined;
    bridge = installFakeBridge({
      answers: {
        get_skin_collection: () => new Promise((resolve) => (answer = resolve)),
        get_ward_skin_collection: { value: [ward(1, true)] },
      },
    });
    const container = await openPage();
    expect(container.querySelector(".lv-collection-empty")?.textContent).toBe("Reading your collection…");
    shown?.unmount();
    shown = null;
    answer([skin(103001, true, "Dynasty Ahri")]);
    // The answer reaches the page through promises alone, so a few turns of the event loop (not
    // a span of time) let it through.
    await settle();
    expect(localStorage.getItem(COLLECTIONS_STORAGE_KEY)).toBeNull();
  });
});
