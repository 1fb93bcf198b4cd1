import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { render, waitFor, type Rendered } from "../../test/render";
import { AramTierView } from "./AramTierView";
import { ArenaTierView } from "./ArenaTierView";
import type { ModeRecord } from "../tierLists/modeTierStats";

let shown: Rendered | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
});

const played = (champion: string, count: number, fields: Partial<ModeRecord> = {}): ModeRecord[] =>
  Array.from({ length: count }, (_, index) => ({
    matchId: `${champion}-${index}`,
    queueId: 450,
    duration: 1200,
    champion,
    win: index % 2 === 0,
    ...fields,
  }));

const version = async () => "16.16.1";

describe("ARAM ladder page", () => {
  it("shows its waiting state without records or community statistics", async () => {
    shown = await render(<AramTierView records={[]} />);
    expect(shown.container.querySelector("[data-state='empty']")?.textContent).toContain(
      "Waiting for ARAM matches",
    );
  });

  it("ranks the community over own games and numbers the filtered list from 1", async () => {
    const fetcher = async () => ({ champions: { Ahri: { games: 120, wins: 66 } }, poolWinRate: 0.52 });
    shown = await render(
      <AramTierView
        records={[...played("Ahri", 2), ...played("Zed", 5)]}
        fetcher={fetcher}
        loadVersion={version}
      />,
    );
    const container = shown.container;
    await waitFor(() => expect(container.querySelector("[data-champion='ahri']")).not.toBeNull());
    const zed = container.querySelector("[data-champion='zed']");
    expect(zed?.textContent).toContain("Too few games");
    expect(zed?.querySelector(".ladder-rank")?.textContent).toBe("#2");
    const search = container.querySelector<HTMLInputElement>(".ladder-search");
    await act(async () => {
      const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
      setter?.call(search, "zed");
      search?.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(container.querySelectorAll("tbody tr")).toHaveLength(1);
    expect(container.querySelector("[data-champion='zed'] .ladder-rank")?.textContent).toBe("#1");
  });
});

describe("Arena ladder page", () => {
  const arena = (champion: string, count: number) =>
    played(champion, count, { queueId: 1700, placement: 2, teams: 8 });

  it("gives a card only from 8 comparable finishes", async () => {
    const records = [
      ...arena("Garen", 8),
      ...arena("Lux", 7),
      ...played("Lux", 3, { queueId: 1700, matchId: undefined }),
    ];
    shown = await render(<ArenaTierView records={records} />);
    const container = shown.container;
    expect(container.querySelector("[data-champion='garen']")).not.toBeNull();
    expect(container.querySelector("[data-champion='lux']")).toBeNull();
    expect(container.querySelector(".arena-scanned")?.textContent).toBe("18 Arena matches scanned");
    expect(container.querySelector(".ladder-sample strong")?.textContent).toBe("15");
  });
});

describe("Arena augments tab", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("shows a mirror name with markup as plain text", async () => {
    const name = "<img src=x onerror=alert(1)>";
    const catalogue = {
      augments: [{ id: 7, name, desc: "Gain @Haste@ haste.", dataValues: { Haste: [20] }, rarity: 1 }],
    };
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(JSON.stringify(catalogue))),
    );
    shown = await render(<ArenaTierView records={[]} />);
    const container = shown.container;
    await act(async () => container.querySelectorAll<HTMLButtonElement>("[role='tab']")[1]?.click());
    await waitFor(() => expect(container.querySelector(".augment-toggle")).not.toBeNull());
    await act(async () => container.querySelector<HTMLButtonElement>(".augment-toggle")?.click());
    expect(container.querySelector(".augment-name")?.textContent).toBe(name);
    expect(container.querySelector(".augment-description")?.textContent).toBe("Gain 20 haste.");
    expect(container.querySelector("img[src='x']")).toBeNull();
  });
});
