import { afterEach, describe, expect, it, vi } from "vitest";
import { record } from "../../test/personal/records";
import { render, settle, type Rendered } from "../../test/render";
import { patchChangelog } from "../builds/patchPulse";
import type { LearnedBuilds } from "../builds/buildLearner";
import { HomeDashboard, type HomeDashboardProps } from "./HomeDashboard";
import type { HomeService } from "../feeds/useHomeFeeds";

const noop = () => undefined;
function props(service: HomeService | null): HomeDashboardProps {
  return {
    desktop: false,
    liveActive: false,
    patchNotes: null,
    patchInSync: true,
    patchChangelog: patchChangelog("16.16.1", []),
    linkedAccount: null,
    accountPanel: null,
    coachFocusLine: null,
    playerRole: "ADC",
    soloEntry: { tier: "GOLD", rank: "II", leaguePoints: 40, wins: 10, losses: 8 },
    learnRecords: [record(1), record(2)],
    learnedBuilds: {
      byChampion: {},
      learnedGames: 0,
      patch: "16.16",
      gameMode: "sr",
    } as unknown as LearnedBuilds,
    communityMeta: null,
    activePatch: "16.16",
    statusChips: {
      accountLabel: "Demo mode",
      accountTone: "idle",
      region: "TR",
      liveLabel: "Preview",
      liveTone: "idle",
      dataLabel: "Live",
      dataTone: "ok",
      patchLabel: "16.16",
      archiveLabel: "2 matches",
      archiveTone: "ok",
    },
    regionLabel: "TR",
    ledgerOwner: "local",
    service,
    loadDataVersion: async () => "16.16.1",
    onOpenDraft: noop,
    onOpenMeta: noop,
    onReviewLastMatch: noop,
    onOpenMatch: noop,
  };
}

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
  vi.useRealTimers();
});

const row = (rank: number) => ({
  rank,
  championId: 222,
  championName: "Jinx",
  tier: "S",
  adjustedWinRate: 0.52,
  pickRate: 0.1,
  games: 4200,
});

describe("home dashboard", () => {
  it("keeps the meta card hidden while every tier-list request fails", async () => {
    const service: HomeService = { getTierList: vi.fn(async () => Promise.reject(new Error("down"))) };
    view = await render(<HomeDashboard {...props(service)} />);
    await settle();
    expect(service.getTierList).toHaveBeenCalledWith("BOTTOM", "16.16");
    expect(view.container.querySelector("[data-testid=dash-meta]")).toBeNull();
    expect(view.container.querySelector(".dash-rank-title")?.textContent).toBe("GOLD II");
    expect(view.container.querySelector(".dash-rank-detail")?.textContent).toBe("40 LP · 10W-8L");
  });

  it("shows the meta card once a role answers with rows", async () => {
    const service: HomeService = { getTierList: vi.fn(async () => ({ rows: [row(1), row(2)] })) };
    view = await render(<HomeDashboard {...props(service)} />);
    await settle();
    expect(view.container.querySelectorAll("[data-testid=dash-meta] li")).toHaveLength(2);
    expect(view.container.querySelector(".dash-meta-games")?.textContent).toBe("4,200");
  });

  it("polls the platform status every five minutes and stops when the page goes", async () => {
    vi.useFakeTimers();
    const getPlatformStatus = vi.fn(async () => ({ incidents: [], maintenances: [] }));
    view = await render(<HomeDashboard {...props({ getPlatformStatus })} />);
    await vi.advanceTimersByTimeAsync(0);
    expect(getPlatformStatus).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(300_000);
    expect(getPlatformStatus).toHaveBeenCalledTimes(2);
    view.unmount();
    view = null;
    await vi.advanceTimersByTimeAsync(900_000);
    expect(getPlatformStatus).toHaveBeenCalledTimes(2);
  });
});
