import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { LINKED_ACCOUNT_KEY } from "../../account/accountBook";
import type { OwnedSkinDetail } from "../../api/leagueClient";
import { render, type Rendered } from "../../../test/render";
import ViewSlot from "../../frame/ViewSlot";
import { SKINS_STORAGE_KEY } from "../../skins";

const KEY = SKINS_STORAGE_KEY;

const skin = (
  id: number,
  name: string,
  rarity: string,
  championId = 103,
  isBase = false,
): OwnedSkinDetail => ({
  id,
  championId,
  name,
  isBase,
  rarity,
});

const RECORDS = [
  skin(103001, "Dynasty Ahri", "kEpic"),
  skin(103015, "Arcade Ahri", "kMythic"),
  skin(222004, "Star Guardian Jinx", "kEpic", 222),
  skin(21001, "Cowgirl Miss Fortune", "kRare", 21),
  skin(103000, "Ahri", "kNoRarity", 103, true),
  skin(5, "Broken", "kEpic", 0),
];

function store(record: Record<string, unknown>) {
  localStorage.setItem(
    KEY,
    JSON.stringify({ v: 2, owner: "me", ids: [1], at: 1_700_000_000_000, records: RECORDS, ...record }),
  );
}

let shown: Rendered | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
  localStorage.clear();
});

const names = () =>
  Array.from(shown!.container.querySelectorAll(".lv-skin-tile-name"), (item) => item.textContent).sort();
const filters = () =>
  Array.from(shown!.container.querySelectorAll("[data-filter]"), (button) => button.textContent);

describe("skins window", () => {
  it.each([
    ["a cache of another account", { owner: "someone-else" }],
    ["a version-1 cache", { v: 1, records: undefined }],
    ["only base and out-of-range skins", { records: [RECORDS[4], RECORDS[5]] }],
  ])("shows the empty text for %s", async (_name, record) => {
    localStorage.setItem(LINKED_ACCOUNT_KEY, JSON.stringify({ puuid: "me", gameName: "Me", tagLine: "TR1" }));
    store(record);
    shown = await render(<ViewSlot view="skins" />);
    expect(shown.container.querySelector(".lv-skins-empty")?.textContent).toContain("Open the profile page");
  });

  it("filters by tier with counts, hiding empty tiers, and searches names anywhere in any case", async () => {
    localStorage.setItem(LINKED_ACCOUNT_KEY, JSON.stringify({ puuid: "me", gameName: "Me", tagLine: "TR1" }));
    store({});
    shown = await render(<ViewSlot view="skins" />);
    expect(filters()).toEqual(["All 4", "Legendary 1", "Epic 2", "Standard 1"]);
    expect(names()).toEqual(["Arcade Ahri", "Cowgirl Miss Fortune", "Dynasty Ahri", "Star Guardian Jinx"]);
    await act(async () => (shown!.container.querySelector("[data-filter=epic]") as HTMLElement).click());
    expect(names()).toEqual(["Dynasty Ahri", "Star Guardian Jinx"]);
    await act(async () => (shown!.container.querySelector("[data-filter=all]") as HTMLElement).click());
    const search = shown.container.querySelector(".lv-skins-search") as HTMLInputElement;
    for (const [text, expected] of [
      ["AR", ["Arcade Ahri", "Star Guardian Jinx"]],
      ["dy", ["Dynasty Ahri"]],
      ["zz", []],
    ] as const) {
      await act(async () => {
        const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
        setter.call(search, text);
        search.dispatchEvent(new Event("input", { bubbles: true }));
      });
      expect(names()).toEqual(expected);
    }
    expect(shown.container.querySelector(".lv-skins-no-match")?.textContent).toBe("No skin matches.");
  });

  it("reads again when another window stores or clears the collection", async () => {
    shown = await render(<ViewSlot view="skins" />);
    expect(shown.container.querySelector(".lv-skins-empty")).not.toBeNull();
    store({ owner: "anon" });
    await act(async () => window.dispatchEvent(new StorageEvent("storage", { key: KEY })));
    expect(names()).toHaveLength(4);
    expect(shown.container.querySelector(".lv-skins-count")?.textContent).toContain(" · read ");
    localStorage.clear();
    await act(async () => window.dispatchEvent(new StorageEvent("storage", { key: null })));
    expect(shown.container.querySelector(".lv-skins-empty")).not.toBeNull();
  });
});
