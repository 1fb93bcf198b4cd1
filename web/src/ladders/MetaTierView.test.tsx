import { afterEach, describe, expect, it, vi } from "vitest";
import { act } from "react";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import { USER_PREFS_KEY } from "../prefs/userPrefs";
import type { TierRole } from "../stats/RiotDataProvider";
import { MetaTierView } from "./MetaTierView";
import type { MetaTierClient } from "../tierLists/useMetaTierList";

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
  community: (patch?: string) => Promise<unknown> = async () => null,
): MetaTierClient & { asked: string[]; regions: string[] } {
  const asked: string[] = [];
  const regions: string[] = [];
  return {
    asked,
    regions,
    setRegion: (region) => void regions.push(region),
    getTierList: (role, patch) => {
      asked.push(`${role}@${patch}`);
      return answers[role]?.() ?? Promise.reject(new Error("no answer"));
    },
    getCommunityMeta: community,
  };
}

const version = async () => "16.16.1";

describe("MetaTierView", () => {
  // Without a service address nothing is asked and nothing "did not answer": the page says, as
  // the settings page does, that no service is set.
  it.each([
    {
      name: "no service set",
      configured: false,
      state: "unset",
      says: "no service address is set",
      asked: [],
    },
    {
      name: "a silent service",
      configured: true,
      state: "error",
      says: "did not answer",
      asked: ["BOTTOM@16.16"],
    },
  ])("with $name it shows the $state state", async ({ configured, state, says, asked }) => {
    const fake = { ...client({}), configured };
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    await waitFor(() => expect(container.querySelector(`[data-state='${state}']`)).not.toBeNull());
    expect(container.querySelector(".ladder-card")?.textContent).toContain(says);
    expect(fake.asked).toEqual(asked);
  });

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
      container.querySelector<HTMLButtonElement>("[role='tab'][data-tab='TOP']")?.click(),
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
    await act(async () => container.querySelector<HTMLButtonElement>("[data-state='error'] button")?.click());
    await waitFor(() => expect(fake.asked).toHaveLength(2));
  });

  it("turns the off-role filter off when a list without role shares arrives", async () => {
    const fake = client({
      BOTTOM: async () => ({ patch: "16.16", rows: [row("Jinx", 0.9), row("Ezreal", 0.3)], metadata: {} }),
      TOP: async () => ({ patch: "16.16", rows: [row("Garen", null)], metadata: {} }),
    });
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    const toggle = () => container.querySelector<HTMLInputElement>(".meta-offrole input");
    const names = () =>
      [...container.querySelectorAll(".meta-champion-name")].map((cell) => cell.textContent);
    const showRole = (role: TierRole) =>
      act(async () =>
        container.querySelector<HTMLButtonElement>(`[role='tab'][data-tab='${role}']`)?.click(),
      );
    await waitFor(() => expect(names()).toEqual(["Jinx", "Ezreal"]));
    await act(async () => toggle()?.click());
    expect(names()).toEqual(["Ezreal"]);

    await showRole("TOP");
    await waitFor(() => expect(names()).toEqual(["Garen"]));
    expect([toggle()?.checked, toggle()?.disabled]).toEqual([false, true]);
    await showRole("BOTTOM");
    await waitFor(() => expect(names()).toEqual(["Jinx", "Ezreal"]));
    expect([toggle()?.checked, toggle()?.disabled]).toEqual([false, false]);
  });

  it("follows a region saved elsewhere on focus, and the default one when the storage is cleared", async () => {
    const fake = client({
      BOTTOM: async () => ({ patch: "16.16", rows: [row("Jinx", 0.9)], metadata: {} }),
    });
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    const chip = () => container.querySelector(".meta-region-chip")?.textContent;
    await waitFor(() => expect(fake.asked).toHaveLength(1));
    const start = fake.regions.at(-1);

    localStorage.setItem("lumenvault-user-prefs", JSON.stringify({ region: "euw1" }));
    await act(async () => window.dispatchEvent(new Event("focus")));
    await waitFor(() => expect(fake.asked).toHaveLength(2));
    expect([fake.regions.at(-1), chip()]).toEqual(["euw1", "EUW"]);

    localStorage.clear();
    await act(async () => window.dispatchEvent(new StorageEvent("storage", { key: null })));
    await waitFor(() => expect(fake.asked).toHaveLength(3));
    expect(fake.regions.at(-1)).toBe(start);
  });

  // The community statistics name the service's role and the game's name; the rows "Miss Fortune".
  const community = async (patch?: string) => ({
    champions: {
      MissFortune: { byRole: { BOTTOM: { games: 10_000, winRate: patch === "16.16" ? 0.55 : 0.52 } } },
    },
  });

  it.each([
    ["16.16", "shows the change", "+3.0%"],
    ["26.1", "has no change column", null],
  ])("a list for patch %s %s", async (patch, _name, change) => {
    const fake = client(
      { BOTTOM: async () => ({ patch, rows: [row("Miss Fortune", 0.9)], metadata: {} }) },
      community,
    );
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    await waitFor(() => expect(container.querySelector("[data-status='ready']")).not.toBeNull());
    if (change === null) {
      await settle();
      expect(container.querySelector(".meta-delta")).toBeNull();
    } else {
      await waitFor(() => expect(container.querySelector(".meta-delta")?.textContent).toBe(change));
    }
  });

  it("marks the sorted column with its direction, three clicks returning to the service's order", async () => {
    const fake = client({
      BOTTOM: async () => ({ patch: "16.16", rows: [row("Jinx", 0.9)], metadata: {} }),
    });
    shown = await render(<MetaTierView client={fake} loadVersion={version} />);
    const container = shown.container;
    const header = () => container.querySelector<HTMLButtonElement>(".meta-sort[data-sort='wr']");
    await waitFor(() => expect(header()).not.toBeNull());
    const label = header()?.textContent ?? "";
    const seen: string[] = [];
    for (let click = 0; click < 3; click += 1) {
      await act(async () => header()?.click());
      seen.push((header()?.textContent ?? "").slice(label.length));
    }
    expect(seen).toEqual([" ▾", " ▴", ""]);
  });
});

describe("MetaTierView's patch changes after a failed request", () => {
  // Jinx and Garen win three points more than in the patch before, over enough games to show it.
  const documentOf = (winRate: number) => ({
    champions: {
      Jinx: { byRole: { BOTTOM: { games: 10_000, winRate } } },
      Garen: { byRole: { TOP: { games: 10_000, winRate } } },
    },
  });
  const listsOf = (patch: string) => ({
    BOTTOM: async () => ({ patch, rows: [row("Jinx", 0.9)], metadata: {} }),
    TOP: async () => ({ patch, rows: [{ ...row("Garen", 0.9), role: "TOP" }], metadata: {} }),
  });
  const showRole = (container: HTMLElement, role: TierRole) =>
    act(async () => container.querySelector<HTMLButtonElement>(`[role='tab'][data-tab='${role}']`)?.click());
  const reloadRegion = () => {
    localStorage.setItem(USER_PREFS_KEY, JSON.stringify({ region: "euw1" }));
    act(() => window.dispatchEvent(new StorageEvent("storage", { key: USER_PREFS_KEY })));
  };
  const retry = (container: HTMLElement) =>
    act(async () => container.querySelector<HTMLButtonElement>("[data-state='error'] button")?.click());

  // Each case reads its own patch: the change cache of the page outlives a case.
  it.each([
    ["a role change", "16.13.1", false, (container: HTMLElement) => showRole(container, "TOP")],
    ["a region reload", "16.14.1", false, () => reloadRegion()],
    ["the retry button", "16.15.1", true, (container: HTMLElement) => retry(container)],
  ])("asks again on %s", async (_name, version, listFailsFirst, trigger) => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    let failing = true;
    let communityAsks = 0;
    const [, minor] = version.split(".").map(Number);
    const community = async (patch?: string) => {
      communityAsks += 1;
      if (failing) throw new Error("community meta unavailable");
      return documentOf(patch === `16.${minor}` ? 0.55 : 0.52);
    };
    const lists = listsOf(`16.${minor}`);
    let listAsks = 0;
    const fake = client(
      {
        BOTTOM: () =>
          listFailsFirst && listAsks++ === 0 ? Promise.reject(new Error("down")) : lists.BOTTOM(),
        TOP: lists.TOP,
      },
      community,
    );
    shown = await render(<MetaTierView client={fake} loadVersion={async () => version} />);
    const container = shown.container;
    const deltaHead = () => container.querySelector(".meta-delta-head");
    await waitFor(() => expect(communityAsks).toBe(2));
    await waitFor(() =>
      expect(
        container.querySelector(listFailsFirst ? "[data-state='error']" : "[data-status='ready']"),
      ).not.toBeNull(),
    );
    expect(deltaHead()).toBeNull();

    failing = false;
    await trigger(container);
    await waitFor(() => expect(deltaHead()).not.toBeNull());
    expect(container.querySelector(".meta-delta.is-up")?.textContent).toContain("3");
    vi.restoreAllMocks();
  });
});
