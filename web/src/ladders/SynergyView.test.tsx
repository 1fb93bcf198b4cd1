import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, waitFor, type Rendered } from "../../test/render";
import { archiveRecord, fullRoster } from "../../test/uploads/archiveRecords";
import { SynergyView } from "./SynergyView";

let shown: Rendered | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
});

// Six wins of Jinx with Thresh, four of Ezreal in her seat, and Caitlyn with Lux losing all ten.
const withEzreal = () => {
  const roster = fullRoster();
  roster[3] = { ...roster[3]!, c: "Ezreal" };
  return roster;
};
const RECORDS = [
  ...Array.from({ length: 6 }, (_, index) => archiveRecord({ matchId: `TR1_${index}` })),
  ...Array.from({ length: 4 }, (_, index) =>
    archiveRecord({ matchId: `TR1_${10 + index}`, roster: withEzreal() }),
  ),
];

describe("synergy ladder page on the player's own matches", () => {
  it("filters by role and partner, resets the partner with the role, and sorts both ways", async () => {
    shown = await render(<SynergyView records={RECORDS} loadVersion={async () => "16.16.1"} />);
    const container = shown.container;
    const rows = () =>
      [...container.querySelectorAll(".synergy-table tbody tr")].map((row) => row.getAttribute("data-pair"));
    const tab = (list: string, value: string) =>
      container.querySelector<HTMLButtonElement>(`.${list} [data-tab='${value}']`) as HTMLButtonElement;
    const click = (button: Element | null) => act(async () => (button as HTMLButtonElement).click());
    await waitFor(() => expect(rows()).toHaveLength(12));
    expect(tab("synergy-roles", "ADC").getAttribute("aria-selected")).toBe("true");
    expect(container.querySelector(".ladder-source-text strong")?.textContent).toBe(
      "From 10 of your matches",
    );
    expect(container.querySelector(".synergy-table")?.getAttribute("data-source")).toBe("local");

    await click(tab("synergy-partners", "Support"));
    // Every delta is 0 here (each champion's own rate is the base), so games break the tie.
    expect(rows()).toEqual(["caitlyn|lux", "jinx|thresh", "ezreal|thresh"]);
    await click(tab("synergy-roles", "Mid"));
    expect(tab("synergy-partners", "all").getAttribute("aria-selected")).toBe("true");
    expect(rows()).toHaveLength(9);

    const sortBy = (column: string) => container.querySelector(`[data-sort='${column}']`);
    const games = () =>
      [...container.querySelectorAll(".synergy-table tbody tr td:nth-child(6) .ladder-figure-value")].map(
        (cell) => Number.parseInt(cell.textContent ?? "", 10),
      );
    await click(sortBy("games"));
    expect(sortBy("games")?.closest("th")?.getAttribute("aria-sort")).toBe("descending");
    expect(games()[0]).toBe(10);
    await click(sortBy("games"));
    expect(sortBy("games")?.closest("th")?.getAttribute("aria-sort")).toBe("ascending");
    expect(games()[0]).toBe(4);
    await click(sortBy("winRate"));
    expect(sortBy("winRate")?.closest("th")?.getAttribute("aria-sort")).toBe("descending");

    await click(tab("synergy-roles", "all"));
    expect(container.querySelector(".synergy-partners")).toBeNull();
    const search = container.querySelector<HTMLInputElement>(".ladder-search");
    await act(async () => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set?.call(search, "EZREAL");
      search?.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(rows()).toHaveLength(4);
    expect(rows().every((pair) => pair?.includes("ezreal"))).toBe(true);
  });
});
