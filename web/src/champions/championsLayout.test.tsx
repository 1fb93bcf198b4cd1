import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { buildVariantsForDraft, neutralDemoDraft } from "../championFacts/buildVariants";
import { skillLevels, type SkillOrderInput } from "../championFacts/skillLevels";
import { championCatalogue, championInfo, ROLE_ORDER } from "../data/champions/catalogue";
import { ChampionsView } from "./ChampionsView";
import { SkillGrid } from "./SkillGrid";

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

const idleClient = {
  getChampionCloudStats: () => new Promise<unknown>(() => undefined),
  getChampionTrends: () => new Promise<unknown>(() => undefined),
};

describe("champion grid lane filter", () => {
  const cards = () => [...(view?.container.querySelectorAll<HTMLElement>(".champions-card") ?? [])];
  const press = (selector: string) =>
    act(async () => view?.container.querySelector<HTMLButtonElement>(selector)?.click());
  const pressed = () =>
    [...(view?.container.querySelectorAll(".champions-lanes [aria-selected=true]") ?? [])].map((button) =>
      button.getAttribute("data-tab"),
    );

  it.each(ROLE_ORDER)(
    "keeps only %s champions, marks the lane pressed and clears on a second press",
    async (role) => {
      view = await render(<ChampionsView patchVersion="16.16.1" client={idleClient} />);
      const all = cards().length;
      expect(all).toBe(championCatalogue().length);
      expect(pressed()).toEqual(["all"]);

      await press(`.champions-lanes [data-tab=${role}]`);
      const shown = cards().map((card) => card.getAttribute("data-champion") ?? "");
      const expected = championCatalogue().filter((champion) => champion.role === role);
      expect(shown).toHaveLength(expected.length);
      expect(shown.length).toBeGreaterThan(5);
      expect(shown.every((id) => championInfo(id).role === role)).toBe(true);
      expect(pressed()).toEqual([role]);
      // Cards show the display name, with the name as the tooltip for a cut one.
      const first = cards()[0]!;
      expect(first.querySelector(".champions-card-name")?.textContent).toBe(championInfo(shown[0]!).name);
      expect(first.getAttribute("title")).toBe(championInfo(shown[0]!).name);

      await press(`.champions-lanes [data-tab=${role}]`);
      expect(cards()).toHaveLength(all);
      expect(pressed()).toEqual(["all"]);
    },
  );
});

describe("skill order grid", () => {
  const takenByLevel = (container: HTMLElement) =>
    Array.from({ length: 18 }, (_, index) =>
      [...container.querySelectorAll(`td[data-level="${index + 1}"][data-taken]`)].map(
        (cell) => cell.closest("tr")?.getAttribute("data-slot") ?? "?",
      ),
    );

  it("fills one cell per level in its ability's row and colour", async () => {
    const order: SkillOrderInput = { firstSix: ["Q", "E", "W", "Q", "Q", "R"], priority: ["Q", "E"] };
    view = await render(<SkillGrid order={order} />);
    const expected = "Q E W Q Q R Q Q E E R E E W W R W W".split(" ");
    expect(takenByLevel(view.container)).toEqual(expected.map((slot) => [slot]));
    for (const cell of view.container.querySelectorAll("td[data-taken]")) {
      const slot = cell.closest("tr")?.getAttribute("data-slot");
      expect(cell.className).toContain(`skill-${slot?.toLowerCase()}`);
      expect(cell.textContent).toBe(slot);
    }
    // The header counts the levels 1 to 18 and each row names its ability.
    expect([...view.container.querySelectorAll("thead th")].map((cell) => cell.textContent)).toEqual(
      Array.from({ length: 18 }, (_, index) => String(index + 1)),
    );
    expect([...view.container.querySelectorAll("tbody th")].map((cell) => cell.textContent)).toEqual([
      "Q",
      "W",
      "E",
      "R",
    ]);
  });

  it("draws every build option of a champion from its own skill order", async () => {
    const options = buildVariantsForDraft("jinx", neutralDemoDraft("jinx", "16.16.1"));
    expect(options.length).toBeGreaterThan(0);
    for (const option of options) {
      view?.unmount();
      view = await render(<SkillGrid order={option.skillOrder} />);
      const levels = skillLevels(option.skillOrder);
      expect(takenByLevel(view.container)).toEqual(levels.map((slot) => (slot ? [slot] : [])));
      expect([6, 11, 16].map((level) => levels[level - 1])).toEqual(["R", "R", "R"]);
    }
  });

  it("leaves every cell empty without an order", async () => {
    view = await render(<SkillGrid order={null} />);
    expect(view.container.querySelectorAll("td[data-taken]")).toHaveLength(0);
    expect(view.container.querySelectorAll("td[data-level]")).toHaveLength(18 * 4);
  });
});
