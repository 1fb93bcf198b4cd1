import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import { coachProfile } from "../coach/coachProfile";
import type { MatchSlice } from "../coach/matchSlice";
import type { CoachingFeed } from "../feeds/coachingFeed";
import { useHistoryPanels } from "./historyPanels";

const slice = (matchId: string, change: Partial<MatchSlice> = {}): MatchSlice => ({
  matchId,
  championName: "Jinx",
  role: "BOTTOM",
  win: true,
  durationMin: 28,
  kills: 6,
  deaths: 2,
  assists: 8,
  segments: [{ segment: "early", minutes: 7, csPerMin: 6, goldPerMin: 380 }],
  csAt7: 42,
  csAt14: null,
  laneOpponentChampion: "Caitlyn",
  laneGoldDiffAt10: null,
  laneGoldDiffAt14: 620,
  laneCsDiffAt10: null,
  laneCsDiffAt14: null,
  killParticipation: 0.7,
  ...change,
});

function coaching(change: Partial<CoachingFeed> = {}): CoachingFeed {
  const slices = [slice("TR1_1"), slice("TR1_2", { win: false, deaths: 7 })];
  return {
    status: "ready",
    profile: coachProfile(slices, "ADC", { rankedTier: "GOLD" }),
    samples: { status: "ready", slices, analyzed: 2, total: 2 },
    recentIds: ["TR1_1", "TR1_2"],
    selectedMatchId: "TR1_1",
    goalProgress: [],
    timelinePoints: Array.from({ length: 13 }, (_, minute) => ({
      minute,
      cs: minute * 7,
      gold: 500 + minute * 380,
    })),
    soloEntry: null,
    retry: () => undefined,
    ...change,
  };
}

function Panels({ feed, matchId }: { feed: CoachingFeed; matchId: string }) {
  const panels = useHistoryPanels({
    coaching: feed,
    records: [],
    memory: null,
    focusResult: null,
    linkedPuuid: null,
    service: null,
  });
  return (
    <>
      {panels.aggregateHeader}
      <div className="report">{panels.renderMatchReport(matchId)}</div>
    </>
  );
}

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

describe("history panels", () => {
  it("puts the coach card above the progress strip and reviews the selected match with a two-axis chart", async () => {
    view = await render(<Panels feed={coaching()} matchId="TR1_1" />);
    const header = view.container.querySelector(".history-aggregate-header")!;
    expect(header.firstElementChild?.getAttribute("data-testid")).toBe("coach-card");
    expect(header.querySelector(".progress-strip")).not.toBeNull();
    expect(view.container.querySelector(".coach-badge")?.textContent).toBe("GOLD band");
    expect(view.container.querySelector(".coach-focus p")?.textContent).toContain(
      "Loss death swing: +5 deaths in losses",
    );
    const review = view.container.querySelector(".report [data-testid=match-review]")!;
    expect(review.getAttribute("data-source")).toBe("live-match");
    expect(review.querySelectorAll(".review-axis-cs").length).toBe(1);
    expect(review.querySelectorAll(".review-axis-gold").length).toBe(1);
    expect(review.querySelector(".review-axis-minutes")?.textContent).toContain("10'");
    expect(review.querySelector(".review-numbers")?.textContent).toContain("84");
    expect(review.querySelector(".review-insight strong")?.textContent).toBe("Lane lead");
  });

  it("reports only the selected match with a slice", async () => {
    view = await render(<Panels feed={coaching()} matchId="TR1_2" />);
    expect(view.container.querySelector(".report")?.childElementCount).toBe(0);
    view.unmount();
    view = await render(<Panels feed={coaching({ selectedMatchId: "TR1_9" })} matchId="TR1_9" />);
    expect(view.container.querySelector(".report")?.childElementCount).toBe(0);
  });

  it.each([
    ["unlinked", "Link your account"],
    ["error", "Matches could not be read"],
    ["empty", "No matches to analyse"],
    ["loading", "Analysing your matches…"],
  ] as const)("shows the %s state without data", async (status, title) => {
    view = await render(
      <Panels
        feed={coaching({ status, profile: null, samples: { status, slices: [], analyzed: 0, total: 0 } })}
        matchId="x"
      />,
    );
    expect(view.container.querySelector(".coach-state strong")?.textContent).toBe(title);
  });
});
