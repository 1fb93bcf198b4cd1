import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { numberLocaleOf } from "../i18n/numberLocale";
import { SeatSynergyList } from "./PickDeck";
import { CounterRailList } from "./PickMatchups";

let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
});

const format = (language: string) => new Intl.NumberFormat(numberLocaleOf(language));

describe("draft room numbers", () => {
  it.each([
    ["en", "52.4%", "1,234"],
    ["de", "52,4%", "1.234"],
    ["tr", "52,4%", "1.234"],
    ["fr", "52,4%", "1\u202f234"],
    ["xx", "52.4%", "1,234"],
  ])("counter rail in %s", async (language, rate, games) => {
    rendered = await render(
      <CounterRailList
        rows={[{ id: "garen", winRate: 0.5237, games: 1234 }]}
        format={format(language)}
        onPick={() => {}}
      />,
    );
    const cells = [...rendered.container.querySelectorAll("li span, li small")].map(
      (cell) => cell.textContent,
    );
    expect(cells).toContain(rate);
    expect(cells).toContain(games);
  });

  it("seat synergy with the Turkish format writes a decimal comma and Turkish thousands", async () => {
    rendered = await render(
      <SeatSynergyList
        rows={[{ id: "thresh", role: "Support", winRate: 0.8111, games: 12_345, botPair: true }]}
        format={format("tr")}
      />,
    );
    const text = rendered.container.textContent ?? "";
    expect(text).toContain("81,1%");
    expect(text).toContain("12.345");
  });
});
