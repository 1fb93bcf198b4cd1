import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { record, series } from "../../../test/personal/records";
import { render, type Rendered } from "../../../test/render";
import { ProgressStrip } from "./ProgressStrip";

let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
});

const tiles = () =>
  [...document.querySelectorAll(".progress-tile")].map((tile) => [
    tile.getAttribute("data-metric"),
    tile.querySelector("strong")?.textContent,
  ]);

describe("progress strip", () => {
  it("defaults to the family with the most records and toggles to another", async () => {
    const records = [
      ...series([1, 2, 3], () => ({ queueId: 450, gold: 18000, duration: 1200 })),
      ...series([1, 2], () => ({}), 10),
      record(20, { queueId: 1700, placement: 0 }),
      record(21, { duration: 200 }),
    ];
    rendered = await render(<ProgressStrip records={records} />);
    expect(document.querySelector(".progress-strip")?.getAttribute("data-family")).toBe("aram");
    expect(tiles()).toEqual([
      ["kdaRatio", "2.8"],
      ["deathsPerGame", "4.0"],
      ["goldPerMin", "900"],
    ]);
    const buttons = [...document.querySelectorAll(".progress-toggle button")].map(
      (button) => button.textContent,
    );
    expect(buttons).toEqual(["Summoner's Rift", "ARAM"]);
    await act(async () => (document.querySelector(".progress-toggle button") as HTMLButtonElement).click());
    expect(tiles()[0]).toEqual(["csPerMin", "7.0"]);
  });

  it("says so when no tile has a value", async () => {
    rendered = await render(<ProgressStrip records={[record(1, { duration: 30 })]} />);
    expect(document.querySelector(".progress-empty")?.textContent).toBe(
      "Play a few matches to see your progress.",
    );
  });
});
