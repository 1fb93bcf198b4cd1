import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, waitFor, type Rendered } from "../../test/render";
import { PatchNotesCard, type PatchNotesSummary } from "./PatchNotesCard";
import { PatchPulse } from "./PatchPulse";
import { patchChangelog } from "../builds/patchPulse";

const NOTES = "https://www.leagueoflegends.com/en-us/news/game-updates/league-of-legends-patch-26-16-notes/";
const CHAMPIONS = ["jinx", "ashe", "caitlyn", "ezreal", "jhin", "kaisa", "lux", "thresh", "braum", "zed"];
const SUMMARY: PatchNotesSummary = {
  patch: "26.16",
  theme: "Summer",
  ddragonVersion: "16.16.1",
  nerfed: CHAMPIONS,
  buffed: ["garen"],
  adjusted: [],
  newChampions: ["Yunara"],
  items: Array.from({ length: 14 }, (_, index) => ({ itemId: index === 0 ? 3031 : 3000 + index })),
};

let view: Rendered | null = null;
let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
  bridge?.uninstall();
  bridge = null;
  vi.restoreAllMocks();
});

const click = async (element: Element | null) => {
  await act(async () => {
    (element as HTMLElement).click();
  });
};

describe("patch-notes card", () => {
  it("shows nothing without champions or items", async () => {
    view = await render(<PatchNotesCard summary={{ patch: "26.16", nerfed: [], items: [] }} />);
    expect(view.container.innerHTML).toBe("");
  });

  it("shows eight portraits collapsed and the items when expanded", async () => {
    view = await render(<PatchNotesCard summary={SUMMARY} inSync={false} />);
    const card = view.container.querySelector("[data-testid=patch-notes-card]")!;
    expect(card.querySelectorAll(".patch-notes-row")[0]?.querySelectorAll("[data-testid=champion-portrait]").length).toBe(8);
    expect(card.textContent).toContain("+2");
    expect(card.textContent).toContain("14 item and system changes");
    expect(card.textContent).toContain("New: Yunara");
    expect(card.querySelector("[data-tone=warn]")?.textContent).toBe("Data differs");
    expect(card.querySelectorAll("[data-testid=item-token]").length).toBe(0);
    await click(card.querySelector(".patch-notes-expand"));
    expect(card.querySelectorAll(".patch-notes-row")[0]?.querySelectorAll("[data-testid=champion-portrait]").length).toBe(
      10,
    );
    expect(card.querySelectorAll("[data-testid=item-token]").length).toBe(12);
    expect(card.querySelector("[data-testid=item-token]")?.getAttribute("title")).toBe("Infinity Edge");
  });

  it("falls back to the browser when the window is refused, and says so", async () => {
    bridge = installFakeBridge({
      answers: { open_patch_notes_window: { error: "no window" }, open_external_url: { value: null } },
    });
    view = await render(<PatchNotesCard summary={SUMMARY} />);
    await click(view.container.querySelector(".patch-notes-read"));
    await waitFor(() => expect(view!.container.querySelector("[role=alert]")).not.toBeNull());
    expect(bridge.calls.map((call) => call.cmd)).toEqual(["open_patch_notes_window", "open_external_url"]);
    expect(bridge.calls[0]?.args).toEqual({ url: NOTES, title: "Patch 26.16 notes" });
    expect(bridge.calls[1]?.args).toEqual({ url: NOTES });
  });

  it("opens the notes externally without an error when the pop-up is blocked", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    view = await render(<PatchNotesCard summary={SUMMARY} />);
    await click(view.container.querySelector(".patch-notes-read"));
    await waitFor(() => expect(open).toHaveBeenCalledTimes(2));
    expect(open.mock.calls[1]).toEqual([NOTES, "_blank", "noopener,noreferrer"]);
    expect(view.container.querySelector("[role=alert]")).toBeNull();
  });
});

describe("patch pulse", () => {
  it("shows the bar and, on request, the nine item changes and the changelog", async () => {
    view = await render(<PatchPulse changelog={patchChangelog("16.16.1", [])} />);
    const pulse = view.container.querySelector("[data-testid=patch-pulse]")!;
    expect(pulse.getAttribute("data-in-sync")).toBe("true");
    expect(pulse.querySelector(".patch-pulse-label")?.textContent).toBe("Patch 26.16 · DD 16.16.1");
    await click(pulse.querySelector(".patch-pulse-details"));
    const rows = [...pulse.querySelectorAll(".patch-diff-row")];
    expect(rows).toHaveLength(9);
    const cleaver = rows.find((row) => row.textContent?.includes("Black Cleaver"));
    expect(cleaver?.textContent).toBe("BuffBlack Cleaver+5 FlatPhysicalDamageMod");
    expect(pulse.textContent).toContain("Meta list of patch 26.14: 24 champions");
    expect(pulse.querySelectorAll(".patch-meta-chip")).toHaveLength(6);
    expect(pulse.querySelectorAll(".patch-watch-chip")).toHaveLength(8);
  });
});
