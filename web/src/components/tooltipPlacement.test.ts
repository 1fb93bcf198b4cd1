// @vitest-environment node
import { describe, expect, it } from "vitest";
import { placeTooltip } from "./tooltipPlacement";

const VIEW = { width: 1100, height: 720 };
const CARD = { width: 240, height: 100 };
const anchorAt = (left: number, top: number) => ({ left, top, width: 40, height: 40 });

describe("tooltip placement", () => {
  it.each([
    {
      name: "above a rune with room above",
      anchor: anchorAt(500, 400),
      want: { left: 400, top: 292, side: "above" },
    },
    {
      name: "below a rune near the top",
      anchor: anchorAt(500, 60),
      want: { left: 400, top: 108, side: "below" },
    },
    { name: "inside the left edge", anchor: anchorAt(4, 400), want: { left: 8, top: 292, side: "above" } },
    {
      name: "inside the right edge",
      anchor: anchorAt(1080, 400),
      want: { left: 852, top: 292, side: "above" },
    },
  ])("puts the card $name", ({ anchor, want }) => {
    expect(placeTooltip(anchor, CARD, VIEW)).toEqual(want);
  });

  it("never covers the rune, whichever side it takes", () => {
    for (let top = 0; top <= VIEW.height - 40; top += 20) {
      const anchor = anchorAt(500, top);
      const { top: cardTop } = placeTooltip(anchor, CARD, VIEW);
      const overlaps = cardTop < anchor.top + anchor.height && cardTop + CARD.height > anchor.top;
      expect(overlaps, `rune at ${top}`).toBe(false);
    }
  });
});
