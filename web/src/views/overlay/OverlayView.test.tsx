import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { emptyHudSnapshot, type LiveGameSnapshot, type LiveOverlayState } from "../../api/fallbacks";
import { invokeCommand } from "../../api/invoke";
import ViewSlot from "../../frame/ViewSlot";
import { OVERLAY_PREFS_KEY } from "../../sharedRecords/overlayPrefs";
import { installFakeBridge, type FakeBridgeHandle } from "../../../test/fakeBridge";
import { render, type Rendered } from "../../../test/render";

// The static data comes from the publisher's CDN, which a unit test cannot reach.
vi.mock("../../staticData/loader", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../staticData/loader")>()),
  loadStaticData: vi.fn(() => Promise.resolve("16.1.1")),
}));

let live: LiveGameSnapshot;
let keyHeld = false;
let contentBox = { width: 40, height: 57 };
let bridge: FakeBridgeHandle | null = null;
let view: Rendered | null = null;

function inGame(overlay: Partial<LiveOverlayState>): LiveGameSnapshot {
  const empty = emptyHudSnapshot();
  return {
    ...empty,
    overlay: {
      ...empty.overlay,
      in_game: true,
      game_time: 200,
      champion: "Ahri",
      level: 5,
      cs: 30,
      ...overlay,
    },
    roster: { in_game: true, game_mode: "CLASSIC", game_time: 200, players: [] },
  };
}

const calls = (cmd: string) =>
  (bridge?.calls ?? []).filter((call) => call.cmd === cmd).map((call) => call.args);

async function advance(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

async function mount(search: string, prefs: Record<string, unknown>, label: string) {
  localStorage.setItem(OVERLAY_PREFS_KEY, JSON.stringify(prefs));
  window.history.replaceState(null, "", `/index.html${search}`);
  bridge = installFakeBridge({
    windowLabel: label,
    answers: {
      get_live_hud_data: () => live,
      get_hud_settings: { error: "no client" },
      get_gameflow_phase: { value: "InProgress" },
      is_scoreboard_key_held: () => keyHeld,
      set_overlay_shown: { value: null },
      position_overlay: { value: null },
      log_hud_metrics: { value: null },
      "plugin:window|start_dragging": { value: null },
      "plugin:window|scale_factor": { value: 2 },
      "plugin:window|set_position": { value: null },
      "plugin:window|set_size": { value: null },
    },
  });
  // The shell interface loads on the first command; it is loaded before the clock is faked.
  await invokeCommand("log_hud_metrics", { payload: "{}" });
  bridge.calls.length = 0;
  vi.useFakeTimers();
  view = await render(<ViewSlot view="overlay" />);
  await advance(0);
}

beforeEach(() => {
  live = emptyHudSnapshot();
  keyHeld = false;
  contentBox = { width: 40, height: 57 };
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    const box = this.classList.contains("lv-overlay-content") ? contentBox : { width: 0, height: 0 };
    return {
      ...box,
      x: 0,
      y: 0,
      top: 0,
      left: 0,
      right: box.width,
      bottom: box.height,
      toJSON: () => box,
    } as DOMRect;
  });
});

afterEach(() => {
  view?.unmount();
  view = null;
  bridge?.uninstall();
  bridge = null;
  vi.useRealTimers();
  vi.restoreAllMocks();
  localStorage.clear();
  window.history.replaceState(null, "", "/");
});

const WARD_READY = { trinket_item_id: 3340, trinket_ready: true, trinket_count: 1 };

describe("overlay view in the shell", () => {
  it("shows the ward window while the trinket is ready, re-asserting at most every 4 s, and hides it once", async () => {
    live = inGame(WARD_READY);
    await mount(
      "?view=overlay&zone=ward",
      { wardReminder: true, nudge: { ward: { x: 3, y: -2 } } },
      "overlay-ward",
    );
    expect(calls("log_hud_metrics")).toHaveLength(1);
    expect(JSON.parse(calls("log_hud_metrics")[0]!.payload as string)).toMatchObject({
      zone: "overlay-ward",
    });
    expect(calls("set_overlay_shown")).toEqual([
      { shown: false, label: "overlay-ward" },
      { shown: true, label: "overlay-ward" },
    ]);
    expect(calls("position_overlay")).toEqual([
      { corner: "trinket", label: "overlay-ward", width: null, height: null, dx: 3, dy: -2 },
    ]);

    // Unchanged rounds neither place again nor ask again before 4 s have passed.
    await advance(1_200 * 3);
    expect(calls("set_overlay_shown")).toHaveLength(2);
    expect(calls("position_overlay")).toHaveLength(1);
    await advance(1_200);
    expect(calls("set_overlay_shown").slice(2)).toEqual([{ shown: true, label: "overlay-ward" }]);

    live = inGame({ ...WARD_READY, trinket_ready: false });
    await advance(1_200);
    expect(calls("set_overlay_shown").at(-1)).toEqual({ shown: false, label: "overlay-ward" });
    const afterHide = calls("set_overlay_shown").length;
    live = emptyHudSnapshot();
    await advance(3_500 * 3);
    expect(calls("set_overlay_shown")).toHaveLength(afterHide);
    expect(calls("log_hud_metrics")).toHaveLength(1);

    view?.unmount();
    view = null;
    expect(calls("set_overlay_shown").at(-1)).toEqual({ shown: false, label: "overlay-ward" });
  });

  it("never shows a ward whose readiness is unknown", async () => {
    live = inGame({ ...WARD_READY, trinket_ready: null });
    await mount("?view=overlay&zone=ward", { wardReminder: true }, "overlay-ward");
    await advance(3_500 * 2);
    expect(calls("set_overlay_shown")).toEqual([{ shown: false, label: "overlay-ward" }]);
    expect(calls("position_overlay")).toEqual([]);
  });

  it("acts on the scoreboard key at once", async () => {
    live = inGame({});
    await mount("?view=overlay&zone=tab", { itemValue: true }, "overlay-tab");
    // The key poll speeds up to 50 ms once the match is seen running.
    await advance(400);
    expect(calls("set_overlay_shown")).toEqual([{ shown: false, label: "overlay-tab" }]);
    keyHeld = true;
    await advance(50);
    expect(calls("set_overlay_shown").at(-1)).toEqual({ shown: true, label: "overlay-tab" });
    keyHeld = false;
    await advance(50);
    expect(calls("set_overlay_shown").at(-1)).toEqual({ shown: false, label: "overlay-tab" });
    expect(calls("set_overlay_shown")).toHaveLength(3);
  });

  it.each([
    [25, 0],
    [26, 1],
  ])(
    "serves the card for an unknown zone and places a %i-pixel-wide box %i time(s)",
    async (width, placed) => {
      contentBox = { width, height: 60 };
      live = inGame({});
      await mount("?view=overlay&zone=minimap", { cs: true, corner: "bottom-left" }, "overlay");
      expect(calls("set_overlay_shown").at(-1)).toEqual({ shown: true, label: "overlay" });
      const placements = calls("position_overlay");
      expect(placements).toHaveLength(placed);
      if (placed > 0)
        expect(placements[0]).toEqual({
          corner: "bottom-left",
          label: "overlay",
          width: 28,
          height: 62,
          dx: null,
          dy: null,
        });
    },
  );

  it.each([
    [
      "skill",
      { skill: true, nudge: { skill: { x: 0, y: -4 } } },
      { level: 3, q_level: 1, w_level: 1, e_level: 0, r_level: 0 },
      { corner: "skill-Q", label: "overlay-skill", width: null, height: null, dx: 0, dy: -4 },
    ],
    [
      "map",
      { minimapTimers: true, mapSide: "left" },
      {},
      { corner: "minimap-left", label: "overlay-map", width: null, height: null, dx: 0, dy: 0 },
    ],
  ])("places the %s zone at its anchor", async (zone, prefs, overlay, placement) => {
    live = inGame({ ...overlay, game_mode: "CLASSIC" });
    await mount(`?view=overlay&zone=${zone}`, prefs, placement.label);
    expect(calls("set_overlay_shown").at(-1)).toEqual({ shown: true, label: placement.label });
    expect(calls("position_overlay")).toEqual([placement]);
  });

  it("hides at once when the zone's switch is turned off in another window", async () => {
    live = inGame(WARD_READY);
    await mount("?view=overlay&zone=ward", { wardReminder: true }, "overlay-ward");
    localStorage.setItem(OVERLAY_PREFS_KEY, JSON.stringify({ wardReminder: false }));
    await act(async () => {
      window.dispatchEvent(new StorageEvent("storage", { key: OVERLAY_PREFS_KEY }));
    });
    expect(calls("set_overlay_shown").at(-1)).toEqual({ shown: false, label: "overlay-ward" });
    expect(view?.container.querySelector(".lv-overlay-content")).toBeNull();
  });

  it("pins the card where a drag from its grip ends, and places it there from then on", async () => {
    live = inGame({});
    await mount("?view=overlay", { cs: true }, "overlay");
    const grip = view!.container.querySelector(".lv-ov-grip")!;
    await act(async () => {
      grip.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    });
    expect(calls("plugin:window|start_dragging")).toHaveLength(1);
    await act(async () => {
      bridge!.dispatch("lumenvault://window-moved", { x: 301, y: 200 });
    });
    await advance(100);
    expect(JSON.parse(localStorage.getItem(OVERLAY_PREFS_KEY)!).cardPosition ?? null).toBeNull();
    await advance(60);
    expect(JSON.parse(localStorage.getItem(OVERLAY_PREFS_KEY)!).cardPosition).toEqual({ x: 151, y: 100 });
    // The 2.5 s preference poll sees the pin; the next change of content places it by position.
    const placedBefore = calls("position_overlay").length;
    await advance(2_500);
    live = inGame({ cs: 31 });
    await advance(1_500);
    expect(calls("position_overlay")).toHaveLength(placedBefore);
    expect(calls("plugin:window|set_position").at(-1)).toEqual({ x: 151, y: 100 });
  });

  it("leaves the card where the pointer has it while it is dragged, then places it where the drag ended", async () => {
    live = inGame({});
    await mount("?view=overlay", { cs: true, cardPosition: { x: 40, y: 50 } }, "overlay");
    await act(async () => {
      view!.container
        .querySelector(".lv-ov-grip")!
        .dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
      bridge!.dispatch("lumenvault://window-moved", { x: 301, y: 200 });
    });
    const movesBefore = calls("plugin:window|set_position").length;
    // A late champion image and a new value both land inside the drag.
    contentBox = { width: 40, height: 61 };
    await act(async () => {
      view!.container.querySelector(".lv-ov-card img")!.dispatchEvent(new Event("load"));
    });
    live = inGame({ cs: 31 });
    await advance(150);
    expect(calls("plugin:window|set_position")).toHaveLength(movesBefore);
    expect(calls("position_overlay")).toEqual([]);
    expect(calls("plugin:window|set_size").at(-1)).toEqual({ width: 42, height: 63 });
    // Once stored, the next change places the card where it was left, without waiting for the poll.
    await advance(700);
    live = inGame({ cs: 32 });
    await advance(1_300);
    expect(calls("plugin:window|set_position").at(-1)).toEqual({ x: 151, y: 100 });
  });
});

describe("overlay view outside the shell", () => {
  it("renders the empty root and starts no loop", async () => {
    window.history.replaceState(null, "", "/index.html?view=overlay&zone=tab&colorkey=1");
    vi.useFakeTimers();
    view = await render(<ViewSlot view="overlay" />);
    expect(view.container.querySelector(".lv-overlay")?.childElementCount).toBe(0);
    expect(document.documentElement.classList.contains("hud-colorkey")).toBe(true);
    expect(vi.getTimerCount()).toBe(0);
    view.unmount();
    view = null;
    expect(document.documentElement.classList.contains("hud-colorkey")).toBe(false);
  });
});
