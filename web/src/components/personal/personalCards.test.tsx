import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../../test/render";
import type { AdviceRecord } from "../../archive/recordTypes";
import type { MatchFocusGoal } from "../../personal/focus";
import { FocusGoalCard, FocusResultCard } from "./FocusCards";
import { CalibrationView } from "./PickCalibrationCard";

let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
});
const text = () => document.body.textContent ?? "";

const goal: MatchFocusGoal = {
  kind: "deaths_max",
  target: 4,
  textKey: "focus.deathsMax",
  params: { n: 4 },
  role: "ADC",
  mode: "sr",
  createdAt: 0,
};

describe("focus cards", () => {
  it("fills the goal text from its params", async () => {
    rendered = await render(<FocusGoalCard goal={goal} />);
    expect(text()).toContain("Die at most 4 times");
  });

  it.each([
    [{ goal, met: true, actual: 3, resultKey: "focus.resultMet" } as const, ["Goal met", "3 (goal 4)"]],
    [{ goal, met: null, actual: null, resultKey: "focus.resultUnknown" } as const, ["Result unknown"]],
  ])("shows the result %#", async (result, parts) => {
    rendered = await render(<FocusResultCard result={result} />);
    for (const part of parts) expect(text()).toContain(part);
    if (result.actual === null) expect(text()).not.toContain("goal 4");
  });
});

describe("calibration card", () => {
  const entry = (id: number, top: boolean, chosen: string, win: boolean) =>
    ({
      lobbySessionId: `l${id}`,
      owner: "me",
      recordedAt: id,
      recommendedPicks: [{ champion: "jinx", score: 1 }],
      chosenChampion: chosen,
      outcome: "matched",
      win,
      playedTopPick: top,
    }) as AdviceRecord;
  const entries = (count: number) =>
    Array.from({ length: count }, (_, at) =>
      at < 9 ? entry(at, false, "lux", true) : entry(at, true, "jinx", at % 2 === 0),
    );

  it("shows progress below 30 matched games", async () => {
    rendered = await render(<CalibrationView entries={entries(29)} />);
    expect(text()).toContain("29 of 30 matched games so far");
  });

  it("shows the rates at 30, with a dash for a bucket of 9 games", async () => {
    rendered = await render(<CalibrationView entries={entries(30)} />);
    const rows = [...document.querySelectorAll("[data-calib-row]")].map((row) => row.textContent);
    expect(rows).toEqual([
      "Followed the top pick47.6%21 games",
      "Picked from the list—0 games",
      "Went off the list—9 games",
    ]);
  });

  it("is hidden without entries", async () => {
    rendered = await render(<CalibrationView entries={[]} />);
    expect(document.querySelector(".calib-card")).toBeNull();
  });
});
