import { afterEach, describe, expect, it } from "vitest";
import { act } from "react";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import type { TierRole } from "../stats/RiotDataProvider";
import { MetaTierView } from "./MetaTierView";
import type { MetaTierClient } from "./useMetaTierList";

let shown: Rendered | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
  localStorage.clear();
});

const row = (championName: string, roleShare: number | null) => ({
  rank: 1,
  championId: null,
  championName,
  role: "BOTTOM",
  tier: "S",
  winRate: 0.53,
  adjustedWinRate: 0.52,
  pickRate: 0.1,
  banRate: 0.02,
  games: 800,
  roleShare,
  source: "live",
  confidence: { level: "high", score: 90, sampleSize: 800 },
});

function client(
  answers: Partial<Record<TierRole, () => Promise<unknown>>>,
): MetaTierClient & { asked: string[] } {
  const asked: string[] = [];
  return {
    asked,
    setRegion: () => {},
    getTierList: (role, patch) => {
      asked.push(`${role}@${patch}`);
      return answers[role]?.() ?? Promise.reject(new Error("no answer"));
    },
    getCommunityMeta: async () => null,
  };
}

const version = async () => "16.16.1";

describe("MetaTierView", () => {
  it("hides the role-share column and disables the off-role switch when no row has a share", async () => {
    const fake = client({
      BOTTOM: async () => ({ patch: "16.16", rows: [row("Jinx", null)], metadata: {} }),
    });
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    await waitFor(() => expect(container.querySelector("[data-status='ready']")).not.toBeNull());
    expect(container.querySelector(".meta-patch-chip")?.textContent).toBe("Patch 26.16");
    const headers = [...container.querySelectorAll("th")].map((cell) => cell.textContent);
    expect(headers).not.toContain("Role share");
    const toggle = container.querySelector<HTMLInputElement>(".meta-offrole input");
    expect(toggle?.disabled).toBe(true);
    expect(toggle?.checked).toBe(false);
    expect(fake.asked).toEqual(["BOTTOM@16.16"]);
  });

  it("drops a late answer for a role that is no longer shown", async () => {
    let answerBottom: (value: unknown) => void = () => {};
    const fake = client({
      BOTTOM: () => new Promise((resolve) => (answerBottom = resolve)),
      TOP: async () => ({ patch: "16.16", rows: [row("Garen", 0.9)], metadata: {} }),
    });
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    await waitFor(() => expect(fake.asked).toEqual(["BOTTOM@16.16"]));
    await act(async () =>
      container.querySelector<HTMLButtonElement>("[role='tab'][data-role='TOP']")?.click(),
    );
    await waitFor(() => expect(container.querySelector("[data-champion='Garen']")).not.toBeNull());
    answerBottom({ patch: "16.16", rows: [row("Jinx", 0.9)], metadata: {} });
    await settle();
    expect(container.querySelector("[data-champion='Jinx']")).toBeNull();
    expect(container.querySelector("[data-champion='Garen']")).not.toBeNull();
  });

  it("shows the error state with a retry that asks again", async () => {
    const fake = client({});
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    await waitFor(() => expect(container.querySelector("[data-state='error']")).not.toBeNull());
    await act(async () => container.querySelector<HTMLButtonElement>(".meta-retry")?.click());
    await waitFor(() => expect(fake.asked).toHaveLength(2));
  });
});
