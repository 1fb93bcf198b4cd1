// @vitest-environment node
import { describe, expect, it } from "vitest";
import { enemyCounterRows } from "./enemyCounters";
import { testDraft } from "../../test/draft/drafts";

describe("enemyCounterRows", () => {
  const draft = testDraft(
    {},
    { Top: ["darius", 1], Mid: ["zed", 3], ADC: ["caitlyn", 2] },
    { bans: ["vayne"] },
  );

  it("lists enemies latest pick first, leaving out the focused one and banned counters", () => {
    const rows = enemyCounterRows(draft, "zed", null, false);
    expect(rows.map((row) => row.enemy)).toEqual(["caitlyn", "darius"]);
    expect(rows.flatMap((row) => row.counters.map((entry) => entry.id))).not.toContain("vayne");
  });

  it("puts the lane enemy first only while no counter rail is shown", () => {
    expect(enemyCounterRows(draft, null, "darius", false).map((row) => row.enemy)[0]).toBe("darius");
    expect(enemyCounterRows(draft, null, "darius", true).map((row) => row.enemy)[0]).toBe("zed");
  });

  it("gives nothing without a draft", () => {
    expect(enemyCounterRows(null, null, null, false)).toEqual([]);
  });
});
