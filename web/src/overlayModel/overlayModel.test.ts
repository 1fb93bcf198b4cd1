// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  defaultHudSettings,
  emptyHudSnapshot,
  type LiveGameSnapshot,
  type LiveOverlayState,
  type LivePlayer,
} from "../api/fallbacks";
import { applyItemIndex, resetItemTables } from "../staticData/itemTables";
import { DEFAULT_OVERLAY_PREFS, type OverlayPrefs } from "../sharedRecords/overlayPrefs";
import {
  mapLayerSide,
  mapPanelWidth,
  placedSize,
  placementFor,
  stripColumns,
  stripRows,
} from "./overlayGeometry";
import { dragonSummary, teamValues } from "./overlayValues";
import { shouldShow, zoneHasContent, zoneOfSearch, type OverlayZone } from "./overlayZones";
import { nextAbility, skillSequence } from "./skillSequence";

const prefs = (patch: Partial<OverlayPrefs> = {}): OverlayPrefs => ({
  ...(JSON.parse(JSON.stringify(DEFAULT_OVERLAY_PREFS)) as OverlayPrefs),
  ...patch,
});

const NO_CARD = { cs: false, kda: false, winProb: false, nextItem: false, objectives: false };

const player = (patch: Partial<LivePlayer>): LivePlayer => ({
  team: "ORDER",
  is_local: false,
  is_bot: false,
  position: "",
  champion: "Ahri",
  ...patch,
});

function snapshot(overlay: Partial<LiveOverlayState> = {}, players: LivePlayer[] = []): LiveGameSnapshot {
  const empty = emptyHudSnapshot();
  return {
    overlay: { ...empty.overlay, in_game: true, game_time: 120, champion: "Ahri", level: 3, ...overlay },
    roster: {
      in_game: players.length > 0,
      players,
      game_time: 120,
      game_mode: overlay.game_mode ?? "CLASSIC",
    },
    objectives: [],
  };
}

const abilities = (q: number, w: number, e: number, r: number) => ({
  q_level: q,
  w_level: w,
  e_level: e,
  r_level: r,
});

describe("zone from the page address", () => {
  it.each([
    ["?view=overlay&zone=skill", "skill"],
    ["?view=overlay&zone=tab", "tab"],
    ["?view=overlay&zone=ward", "ward"],
    ["?view=overlay&zone=map", "map"],
    ["?view=overlay&zone=minimap", "card"],
    ["?view=overlay", "card"],
    ["", "card"],
  ])("%s serves %s", (search, zone) => {
    expect(zoneOfSearch(search)).toBe(zone);
  });
});

interface ShowCase {
  name: string;
  zone: OverlayZone;
  overlay?: Partial<LiveOverlayState>;
  prefs?: Partial<OverlayPrefs>;
  phase?: string | null;
  keyHeld?: boolean;
  players?: LivePlayer[];
  role?: "Jungle" | null;
  shown: boolean;
}

const WARD: Partial<LiveOverlayState> = { trinket_item_id: 3340, trinket_ready: true, trinket_count: 1 };

const SHOW_CASES: ShowCase[] = [
  { name: "card with cs on", zone: "card", prefs: { cs: true }, shown: true },
  {
    name: "card with only nextItem on never shows",
    zone: "card",
    prefs: { ...NO_CARD, nextItem: true },
    shown: false,
  },
  {
    name: "card with objectives in ARAM",
    zone: "card",
    prefs: { ...NO_CARD, objectives: true },
    overlay: { game_mode: "ARAM" },
    shown: false,
  },
  {
    name: "card with objectives on the rift",
    zone: "card",
    prefs: { ...NO_CARD, objectives: true },
    shown: true,
  },
  {
    name: "card with the clock at exactly 0",
    zone: "card",
    prefs: { cs: true },
    overlay: { game_time: 0 },
    shown: false,
  },
  { name: "card out of game", zone: "card", prefs: { cs: true }, overlay: { in_game: false }, shown: false },
  { name: "ward ready", zone: "ward", prefs: { wardReminder: true }, overlay: WARD, shown: true },
  {
    name: "ward with trinket_ready absent",
    zone: "ward",
    prefs: { wardReminder: true },
    overlay: { ...WARD, trinket_ready: null },
    shown: false,
  },
  {
    name: "ward with no charges",
    zone: "ward",
    prefs: { wardReminder: true },
    overlay: { ...WARD, trinket_count: 0 },
    shown: false,
  },
  {
    name: "ward before 3 s",
    zone: "ward",
    prefs: { wardReminder: true },
    overlay: { ...WARD, game_time: 2.5 },
    shown: false,
  },
  {
    name: "ward known from the items",
    zone: "ward",
    prefs: { wardReminder: true },
    overlay: { trinket_ready: true, own_items: [3363] },
    shown: true,
  },
  {
    name: "ward without a trinket",
    zone: "ward",
    prefs: { wardReminder: true },
    overlay: { trinket_ready: true, own_items: [1055] },
    shown: false,
  },
  { name: "ward module off", zone: "ward", prefs: { wardReminder: false }, overlay: WARD, shown: false },
  {
    name: "skill point free",
    zone: "skill",
    overlay: { level: 3, ...abilities(1, 1, 0, 0) },
    phase: "InProgress",
    shown: true,
  },
  {
    name: "skill levels summing to the level",
    zone: "skill",
    overlay: { level: 3, ...abilities(1, 1, 1, 0) },
    phase: "InProgress",
    shown: false,
  },
  {
    name: "skill outside InProgress",
    zone: "skill",
    overlay: { level: 3, ...abilities(1, 1, 0, 0) },
    phase: "ChampSelect",
    shown: false,
  },
  {
    name: "skill with an unknown ability level",
    zone: "skill",
    overlay: { level: 3, ...abilities(1, 1, 0, 0), r_level: null },
    phase: "InProgress",
    shown: false,
  },
  { name: "tab with the key down", zone: "tab", prefs: { itemValue: true }, keyHeld: true, shown: true },
  { name: "tab with the key up", zone: "tab", prefs: { itemValue: true }, keyHeld: false, shown: false },
  {
    name: "map ARAM timers in ARAM",
    zone: "map",
    prefs: { aramTimers: true },
    overlay: { game_mode: "ARAM" },
    shown: true,
  },
  { name: "map ARAM timers on the rift", zone: "map", prefs: { aramTimers: true }, shown: false },
  { name: "map minimap timers on the rift", zone: "map", prefs: { minimapTimers: true }, shown: true },
  {
    name: "map jungle path for the jungler",
    zone: "map",
    prefs: { junglePath: true },
    players: [player({ is_local: true, position: "JUNGLE" })],
    shown: true,
  },
  {
    name: "map jungle path by the HUD role",
    zone: "map",
    prefs: { junglePath: true },
    role: "Jungle",
    shown: true,
  },
  {
    name: "map jungle path after 10 minutes",
    zone: "map",
    prefs: { junglePath: true },
    role: "Jungle",
    overlay: { game_time: 600 },
    shown: false,
  },
  {
    name: "map jungle path for a laner",
    zone: "map",
    prefs: { junglePath: true },
    players: [player({ is_local: true, position: "MIDDLE" })],
    shown: false,
  },
];

describe("show decision", () => {
  it.each(SHOW_CASES)("$name", (entry) => {
    const input = {
      zone: entry.zone,
      snapshot: snapshot(entry.overlay, entry.players),
      prefs: prefs(entry.prefs),
      hudRole: entry.role ?? null,
      phase: entry.phase ?? null,
      keyHeld: entry.keyHeld ?? false,
    };
    expect(shouldShow(input)).toBe(entry.shown);
  });

  it("places the card only when a row has something to show", () => {
    const base = { zone: "card" as const, hudRole: null, phase: null, keyHeld: false, mapItems: 0 };
    const kdaOnly = prefs({ ...NO_CARD, kda: true });
    expect(
      zoneHasContent({
        ...base,
        snapshot: snapshot({ kills: null, deaths: null, assists: null }),
        prefs: kdaOnly,
      }),
    ).toBe(false);
    expect(zoneHasContent({ ...base, snapshot: snapshot({ kills: 0 }), prefs: kdaOnly })).toBe(true);
    expect(
      zoneHasContent({ ...base, zone: "map", snapshot: snapshot(), prefs: prefs({ minimapTimers: true }) }),
    ).toBe(false);
  });
});

describe("skill sequence", () => {
  it("lays an order over 18 levels with R at 6, 11 and 16 and the caps kept", () => {
    const sequence = skillSequence({ firstSix: ["Q", "W", "E"], priority: ["Q", "E", "W"] });
    expect(sequence.join("")).toBe("QWEQQRQQEEREEWWRWW");
    expect(sequence.length).toBe(18);
    const count = (slot: string) => sequence.filter((entry) => entry === slot).length;
    expect([count("Q"), count("W"), count("E"), count("R")]).toEqual([5, 5, 5, 3]);
    expect([sequence[5], sequence[10], sequence[15]]).toEqual(["R", "R", "R"]);
  });

  it.each([
    [
      "a capped first-six entry falls to the priority list",
      ["Q", "Q", "Q", "Q", "Q", "Q"],
      ["W", "E"],
      "QQQQQW",
    ],
    ["the full first six as given", ["Q", "W", "Q", "E", "Q", "R"], ["Q", "W", "E"], "QWQEQR"],
  ])("%s", (_name, firstSix, priority, start) => {
    expect(skillSequence({ firstSix, priority }).slice(0, 6).join("")).toBe(start);
  });

  it("names the entry at the sum of ability levels, else at level − 1", () => {
    const order = { firstSix: ["Q", "W", "E", "Q", "Q", "R"], priority: ["Q", "W", "E"] };
    const overlay = snapshot({ level: 4, ...abilities(1, 1, 1, 0) }).overlay;
    expect(nextAbility(order, overlay)).toBe("Q");
    expect(nextAbility(order, { ...overlay, r_level: null, level: 6 })).toBe("R");
    expect(nextAbility(order, { ...overlay, ...abilities(5, 5, 5, 3), level: 18 })).toBe(
      skillSequence(order)[17],
    );
  });
});

describe("geometry", () => {
  it("uses the default strip rows until the stored rows differ by more than 1", () => {
    const h = 460;
    const defaults = {
      header: Math.round((0.0295 / 0.4245) * h),
      firstRow: Math.round((0.105 / 0.4245) * h),
      pitch: Math.round((0.0704 / 0.4245) * h),
    };
    expect(stripRows(h, { scoreboardFirstRow: 354, scoreboardRowPitch: 76 })).toEqual(defaults);
    expect(stripRows(h, { scoreboardFirstRow: 355, scoreboardRowPitch: 76 })).toEqual(defaults);
    expect(stripRows(h, { scoreboardFirstRow: 356, scoreboardRowPitch: 76 })).toEqual({
      header: defaults.header,
      firstRow: Math.round(((356 - 240) * h) / 1080),
      pitch: Math.round((h / 1080) * 76),
    });
  });

  it.each([
    [1080, 100, 250, 155],
    [720, 100, 170, 142],
    [2160, 120, 430, 224],
    [1440, 80, 267, 166],
  ])("map layer at screen height %i and scale %i", (height, scale, side, panel) => {
    expect(mapLayerSide(height, scale)).toBe(side);
    expect(mapPanelWidth(mapLayerSide(height, scale))).toBe(panel);
  });

  it("places nothing below 28 × 18 with the 2-pixel margin", () => {
    expect(placedSize({ width: 25, height: 40 })).toBeNull();
    expect(placedSize({ width: 26, height: 40 })).toEqual({ width: 28, height: 42 });
    expect(placedSize({ width: 40, height: 15 })).toBeNull();
    expect(placedSize({ width: 40, height: 16 })).toEqual({ width: 42, height: 18 });
  });

  it("asks each zone's anchor with its size and nudge", () => {
    const nudged = prefs({
      corner: "bottom-left",
      mapSide: "left",
      nudge: {
        ...DEFAULT_OVERLAY_PREFS.nudge,
        skill: { x: 1, y: 2 },
        ward: { x: 3, y: 4 },
        tab: { x: 5, y: 6 },
        map: { x: 7, y: 8 },
      },
    });
    const size = { width: 400, height: 900 };
    expect(placementFor("tab", size, nudged, null, true)).toEqual({
      kind: "native",
      corner: "scoreboard",
      size: { width: 300, height: 760 },
      offset: { x: 5, y: 6 },
    });
    expect(placementFor("ward", size, nudged, null, true)).toEqual({
      kind: "native",
      corner: "trinket",
      size: null,
      offset: { x: 3, y: 4 },
    });
    expect(placementFor("map", size, nudged, null, true)).toEqual({
      kind: "native",
      corner: "minimap-left",
      size: null,
      offset: { x: 7, y: 8 },
    });
    expect(placementFor("skill", size, nudged, "E", true)).toEqual({
      kind: "native",
      corner: "skill-E",
      size: null,
      offset: { x: 1, y: 2 },
    });
    expect(placementFor("card", size, nudged, null, true)).toEqual({
      kind: "native",
      corner: "bottom-left",
      size,
      offset: null,
    });
    expect(placementFor("card", size, { ...nudged, cardPosition: { x: 10, y: 20 } }, null, true)).toEqual({
      kind: "pinned",
      size,
      position: { x: 10, y: 20 },
    });
  });
});

describe("scoreboard strip columns", () => {
  const hud = { ...defaultHudSettings(), mirrored_scoreboard: false, relative_team_colors: false };
  const roster = (team: string) => ({
    in_game: true,
    game_time: 1,
    players: [player({ team, is_local: true }), player({ team: team === "ORDER" ? "CHAOS" : "ORDER" })],
  });
  it.each([
    ["ORDER", false, false, "blue", "blue"],
    ["CHAOS", false, false, "blue", "blue"],
    ["CHAOS", true, false, "red", "red"],
    ["ORDER", true, false, "blue", "blue"],
    ["CHAOS", false, true, "blue", "red"],
  ])(
    "local on %s, mirrored %s, relative colours %s: left %s coloured %s",
    (team, mirrored, relative, left, colour) => {
      const columns = stripColumns(roster(team), {
        ...hud,
        mirrored_scoreboard: mirrored,
        relative_team_colors: relative,
      });
      expect([columns.left, columns.leftColour]).toEqual([left, colour]);
    },
  );
});

describe("values", () => {
  it("counts dragons per side and the next one, none after an Elder", () => {
    const events = [
      { kind: "dragon", subtype: "Fire", team: "ally", game_time: 310 },
      { kind: "dragon", subtype: "Ocean", team: "enemy", game_time: 700 },
    ];
    const summary = dragonSummary(events, 800);
    expect([summary.ally.letters, summary.enemy.letters, summary.nextIn]).toEqual(["F", "O", 200]);
    expect(dragonSummary([], 100).nextIn).toBe(200);
    expect(
      dragonSummary([...events, { kind: "dragon", subtype: "Elder", team: "ally", game_time: 1500 }], 1600),
    ).toMatchObject({
      elder: true,
      nextIn: null,
    });
  });

  it("reads item values as 0 until the price table is loaded, then TEAM as blue minus red", () => {
    const roster = {
      in_game: true,
      game_time: 1,
      players: [
        player({ team: "CHAOS", is_local: true, item_ids: [3031, 1001] }),
        player({ team: "ORDER", item_ids: [1001] }),
      ],
    };
    expect(teamValues(roster)).toEqual({ blue: 0, red: 0, diff: 0 });
    applyItemIndex({
      byName: {},
      namesById: {},
      consumables: [],
      apItems: [],
      satisfiedBy: {},
      goldById: { "3031": 3400, "1001": 300 },
    });
    try {
      expect(teamValues(roster)).toEqual({ blue: 300, red: 3700, diff: -3400 });
    } finally {
      resetItemTables();
    }
  });
});
