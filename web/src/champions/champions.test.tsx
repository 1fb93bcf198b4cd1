import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { setMediaCdn } from "../config/addresses";
import { resetChampionCatalogue } from "../data/champions/catalogue";
import type { ChampionAbilities } from "../championFacts/abilities";
import { AbilityShowcase } from "./AbilityShowcase";
import { chartPoints, parseChampionTrends } from "../championFacts/championStats";
import { TrendCharts } from "./TrendCharts";

let view: Rendered | null = null;

afterEach(() => {
  view?.unmount();
  view = null;
  setMediaCdn(null);
  resetChampionCatalogue();
});

describe("ability clips", () => {
  const abilities = (championId: string): ChampionAbilities => ({
    championId,
    locale: "en",
    title: null,
    difficulty: null,
    abilities: (["P", "Q"] as const).map((slot) => ({
      slot,
      name: `${championId} ${slot}`,
      icon: "",
      description: "<b>plain</b>",
      cooldown: [8],
      cost: [],
      range: [550, 600],
    })),
  });

  it("shows figures as text and starts clean after a champion switch with a failed clip", async () => {
    let show: (champion: string) => void = () => {};
    function Harness() {
      const [champion, setChampion] = useState("ashe");
      show = setChampion;
      return <AbilityShowcase champion={champion} abilities={abilities(champion)} loading={false} />;
    }
    view = await render(<Harness />);
    const clipState = () => view?.container.querySelector(".ability-clip")?.getAttribute("data-clip-state");
    expect(view.container.querySelector(".ability-description")?.textContent).toBe("<b>plain</b>");
    expect(view.container.querySelector(".ability-stat")?.textContent).toBe("Cooldown8");
    await act(async () => {
      view?.container.querySelector("source[type='video/mp4']")?.dispatchEvent(new Event("error"));
    });
    expect(clipState()).toBe("failed");
    expect(view.container.textContent).toContain("No clip for this ability.");
    await act(async () => show("jinx"));
    expect(clipState()).toBe("paused");
    expect(
      view.container.querySelector("[data-testid=ability-showcase]")?.getAttribute("data-selected"),
    ).toBe("P");
  });
});

describe("champion statistics", () => {
  it("shows the thin message in all three charts with one non-empty day", async () => {
    const trends = parseChampionTrends({
      since: "2026-11-16",
      days: [
        { day: "2026-11-16", games: 0, wins: 0, totalGames: 0, bans: null },
        { day: "2026-11-17", games: 40, wins: 22, totalGames: 1000, bans: 12 },
      ],
    });
    view = await render(<TrendCharts trends={trends} />);
    expect(view.container.querySelectorAll(".trend-thin")).toHaveLength(3);
    expect(chartPoints([0.5, 0.5])).toBe("8.0,88.0 292.0,88.0");
  });
});
