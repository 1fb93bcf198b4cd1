import { act } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { startFakeCdn, type FakeCdn } from "../../test/cdn/fakeCdn";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import { setStaticDataAddresses } from "../config/addresses";
import { loadArenaAugments, resetArenaAugments, type ArenaAugment } from "../powers/arenaAugments";
import { AugmentReference } from "./AugmentReference";
import { augmentSections } from "../powers/augmentSections";
import { POWER_PREFS_KEYS } from "../powers/powerPrefs";
import { powerRows } from "../powers/relicRows";

const augment = (apiName: string, rarity: ArenaAugment["rarity"], description = ""): ArenaAugment => ({
  id: apiName.length,
  apiName,
  name: apiName,
  description,
  rarity,
  iconSmall: null,
  iconLarge: null,
});

describe("augment sections", () => {
  const catalogue = [
    augment("Zeal", "silver", "Gain attack speed."),
    augment("Anvil", "gold", "Gain armor."),
    augment("Prism", "prismatic", "Gain ability power."),
    augment("Blade", "silver", "Gain Attack  Speed and crit."),
  ];
  const options = {
    rarity: "all" as const,
    query: "",
    picks: new Set<string>(),
    fitSet: new Set<string>(),
    withChampion: true,
    locale: "en",
  };
  const names = (list: ArenaAugment[]) => list.map((entry) => entry.apiName);

  it.each([
    ["rarity, then name", {}, [], ["Prism", "Anvil", "Blade", "Zeal"]],
    ["picked first, in the fit group", { picks: new Set(["Zeal"]) }, ["Zeal"], ["Prism", "Anvil", "Blade"]],
    [
      "the fit set as the first group",
      { fitSet: new Set(["Blade", "Prism"]) },
      ["Prism", "Blade"],
      ["Anvil", "Zeal"],
    ],
    [
      "no fit group without a champion",
      { fitSet: new Set(["Blade"]), withChampion: false },
      [],
      ["Prism", "Anvil", "Blade", "Zeal"],
    ],
    ["search in any case and spacing", { query: "Attack-Speed" }, [], ["Blade", "Zeal"]],
    ["one rarity", { rarity: "silver" as const }, [], ["Blade", "Zeal"]],
  ])("%s", (_name, change, fit, others) => {
    const sections = augmentSections(catalogue, { ...options, ...change });
    expect([names(sections.fit), names(sections.others)]).toEqual([fit, others]);
  });

  it("keeps six in the fit group", () => {
    const many = Array.from({ length: 8 }, (_, i) => augment(`A${i}`, "silver"));
    const sections = augmentSections(many, {
      ...options,
      fitSet: new Set(many.map((entry) => entry.apiName)),
    });
    expect([sections.fit.length, sections.others.length]).toEqual([6, 2]);
  });
});

describe("augment reference", () => {
  let cdn: FakeCdn;
  let shown: Rendered | null = null;

  beforeAll(async () => {
    cdn = await startFakeCdn();
    setStaticDataAddresses({ mirror: cdn.base });
  });
  afterEach(() => {
    shown?.unmount();
    shown = null;
    localStorage.clear();
  });
  afterAll(async () => {
    setStaticDataAddresses({});
    resetArenaAugments();
    await cdn.close();
  });

  const click = (element: Element | null | undefined) =>
    act(async () => {
      (element as HTMLElement).click();
    });
  const texts = (container: HTMLElement, selector: string) =>
    Array.from(container.querySelectorAll(selector), (node) => node.textContent);

  it("groups the augments that fit the champion and remembers the picks", async () => {
    shown = await render(<AugmentReference mode="arena" champion="Jinx" />);
    const container = shown.container;
    await waitFor(() => expect(texts(container, ".augment-tile .augment-name")).toHaveLength(2));
    // An AD marksman: the attack damage and attack speed augments, prismatic first.
    expect(texts(container, ".augment-tile .augment-name")[1]).toBe("Blade Waltz");
    expect(container.querySelector(".augment-toggle")?.textContent).toBe("Other augments · 2");
    expect(container.querySelector(".augment-source")?.textContent).toContain("fit this champion");

    await click(container.querySelector(".augment-toggle"));
    await click(container.querySelector("[data-augment=Bulwark] .augment-pick"));
    expect(JSON.parse(localStorage.getItem(POWER_PREFS_KEYS.augment) ?? "null")).toEqual({
      byChampion: { jinx: { Bulwark: 1 } },
    });
    const bulwark = container.querySelector(".augment-tile[data-augment=Bulwark]");
    expect(bulwark?.getAttribute("aria-pressed")).toBe("true");
    expect(texts(container, ".augment-tile .augment-name")[0]).toBe("Bulwark");
    expect(bulwark?.querySelector(".augment-your-pick")?.textContent).toBe("Your pick");

    await click(bulwark);
    expect(JSON.parse(localStorage.getItem(POWER_PREFS_KEYS.augment) ?? "null")).toEqual({ byChampion: {} });
    expect(container.querySelector(".augment-tile[data-augment=Bulwark]")).toBeNull();
  });

  it("has no fit group and no pick buttons without a champion", async () => {
    shown = await render(<AugmentReference mode="arena" />);
    const container = shown.container;
    await waitFor(() => expect(container.querySelector(".augment-toggle")?.textContent).toContain("· 4"));
    await click(container.querySelector(".augment-toggle"));
    expect(container.querySelectorAll(".augment-row")).toHaveLength(4);
    expect(container.querySelector(".augment-tile, .augment-pick")).toBeNull();
  });

  it.each([
    ["mayhem", "AugmentsMayhem augments are not listed yet"],
    ["sr", ""],
  ])("mode %s shows only its status", async (mode, text) => {
    shown = await render(<AugmentReference mode={mode} champion="Jinx" />);
    expect(shown.container.textContent?.slice(0, text.length)).toBe(text);
    if (text === "") expect(shown.container.textContent).toBe("");
  });

  it("shows nothing and sends no augment rows when the mirror's catalogue fails", async () => {
    const path = "/latest/cdragon/arena/en_us.json";
    resetArenaAugments();
    cdn.failPath(path, 500);
    try {
      const asked = cdn.requests.length;
      shown = await render(<AugmentReference mode="arena" champion="Jinx" />);
      await waitFor(() => expect(cdn.requests.slice(asked)).toContain(path));
      // The view's read of the catalogue has ended once a read of it ends: one that is still
      // running is shared, and a later one starts only after it.
      expect(await loadArenaAugments("en")).toEqual([]);
      await settle();
      expect(shown.container.textContent).toBe("");
      const rows = await powerRows({
        champion: "jinx",
        mode: "arena",
        planItems: [],
        planIsAp: false,
        locale: "en",
        translate: (key) => key,
      });
      expect(rows).toEqual([]);
    } finally {
      cdn.failPath(path, 0);
    }
  });
});
