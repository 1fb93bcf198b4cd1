import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import * as fallbacks from "./fallbacks";
import * as hud from "./hud";
import * as imports from "./imports";
import * as leagueClient from "./leagueClient";
import * as shellCommands from "./shellCommands";
import * as stores from "./stores";
import * as views from "./views";
import * as windows from "./windows";

const client = {
  ...fallbacks,
  ...imports,
  ...leagueClient,
  ...hud,
  ...stores,
  ...shellCommands,
  ...windows,
  ...views,
};

const TICKET = { id: 7, generation: 3 };
const RUNE_PAGE = {
  name: "Lumenvault Jinx",
  primaryStyleId: 8000,
  subStyleId: 8300,
  selectedPerkIds: [8005],
};
const ITEM_SET = {
  title: "Jinx",
  associatedChampions: [222],
  blocks: [{ title: "Core", items: [3031] }],
  missingItems: [],
};

const PASSES = Symbol("passes");
type Expected = unknown;

interface Row {
  name: string;
  cmd: string;
  call: () => Promise<unknown>;
  outside: Expected;
  onError: Expected | typeof PASSES;
}

const failed = (cmd: string) => ({ ok: false, message: `Command ${cmd} not found` });

const ROWS: Row[] = [
  {
    name: "setAutostart",
    cmd: "set_autostart",
    call: () => client.setAutostart(true),
    outside: false,
    onError: false,
  },
  {
    name: "importRunePage",
    cmd: "import_rune_page",
    call: () => client.importRunePage(RUNE_PAGE, "sr"),
    outside: client.IMPORT_REFUSAL,
    onError: failed("import_rune_page"),
  },
  {
    name: "importItemSet",
    cmd: "import_item_set",
    call: () => client.importItemSet(ITEM_SET, "aram"),
    outside: client.IMPORT_REFUSAL,
    onError: failed("import_item_set"),
  },
  {
    name: "importSummonerSpells",
    cmd: "import_summoner_spells",
    call: () => client.importSummonerSpells("Flash", "Ignite", "sr"),
    outside: client.IMPORT_REFUSAL,
    onError: failed("import_summoner_spells"),
  },
  ...(["hoverChampion", "banChampion", "hoverBan"] as const).map((name) => {
    const cmd = { hoverChampion: "hover_champion", banChampion: "ban_champion", hoverBan: "hover_ban" }[name];
    return { name, cmd, call: () => client[name](222), outside: client.IMPORT_REFUSAL, onError: failed(cmd) };
  }),
  {
    name: "getLiveOverlayData",
    cmd: "get_live_overlay_data",
    call: client.getLiveOverlayData,
    outside: client.emptyOverlayState(),
    onError: client.emptyOverlayState(),
  },
  {
    name: "getLiveHudData",
    cmd: "get_live_hud_data",
    call: client.getLiveHudData,
    outside: client.emptyHudSnapshot(),
    onError: client.emptyHudSnapshot(),
  },
  {
    name: "getHudSettings",
    cmd: "get_hud_settings",
    call: client.getHudSettings,
    outside: client.defaultHudSettings(),
    onError: client.defaultHudSettings(),
  },
  {
    name: "getOwnMatchHistory",
    cmd: "get_own_match_history",
    call: () => client.getOwnMatchHistory(),
    outside: null,
    onError: null,
  },
  ...(
    [
      ["getSkinCollection", "get_skin_collection"],
      ["getWardSkinCollection", "get_ward_skin_collection"],
      ["getRegionLocale", "get_region_locale"],
      ["getGameflowSession", "get_gameflow_session"],
      ["getCurrentSummoner", "get_current_summoner"],
      ["getCurrentRankedStats", "get_current_ranked_stats"],
      ["getOwnedSkins", "get_owned_skins"],
      ["getOwnedSkinsDetailed", "get_owned_skins_detailed"],
      ["getGameflowPhase", "get_gameflow_phase"],
    ] as const
  ).map(([name, cmd]) => ({ name, cmd, call: () => client[name](), outside: null, onError: null })),
  {
    name: "getLiveGameRoster",
    cmd: "get_live_game_roster",
    call: client.getLiveGameRoster,
    outside: client.emptyRoster(),
    onError: client.emptyRoster(),
  },
  {
    name: "getChampSelectStatus",
    cmd: "get_champ_select_status",
    call: client.getChampSelectStatus,
    outside: client.emptyChampSelectStatus(),
    onError: client.emptyChampSelectStatus(),
  },
  {
    name: "resolveSummonerNames",
    cmd: "resolve_summoner_names",
    call: () => client.resolveSummonerNames([11]),
    outside: {},
    onError: {},
  },
  {
    name: "readClientItemSet",
    cmd: "read_client_item_set",
    call: () => client.readClientItemSet(222, "sr"),
    outside: null,
    onError: null,
  },
  {
    name: "isNativeHudEnabled",
    cmd: "native_hud_enabled",
    call: client.isNativeHudEnabled,
    outside: false,
    onError: false,
  },
  {
    name: "getNativeHudCompatibility",
    cmd: "get_native_hud_compatibility",
    call: client.getNativeHudCompatibility,
    outside: client.unknownCompatibility(),
    onError: client.unknownCompatibility(),
  },
  {
    name: "setNativeHudModules",
    cmd: "set_native_hud_modules",
    call: () => client.setNativeHudModules({ cs: true, skill: true, itemValue: false, kda: true }),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "setNativeHudRelics",
    cmd: "set_native_hud_relics",
    call: () => client.setNativeHudRelics([]),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "setNativeHudBuild",
    cmd: "set_native_hud_build",
    call: () => client.setNativeHudBuild([]),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "setNativeHudRoute",
    cmd: "set_native_hud_route",
    call: () => client.setNativeHudRoute([]),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "setNativeHudCsBaseline",
    cmd: "set_native_hud_cs_baseline",
    call: () => client.setNativeHudCsBaseline({ mean: 7 }),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "setNativeHudLayout",
    cmd: "set_native_hud_layout",
    call: () =>
      client.setNativeHudLayout({
        cs: { dx: 0, dy: 0, scale: 100 },
        skill: { dx: 0, dy: 0, scale: 100 },
        timers: { dx: 0, dy: 0, scale: 100 },
      }),
    // Says why the layout was not saved, for the HUD page to show.
    outside: null,
    onError: "Command set_native_hud_layout not found",
  },
  {
    name: "getNativeHudLayout",
    cmd: "get_native_hud_layout",
    call: client.getNativeHudLayout,
    outside: null,
    onError: null,
  },
  ...(
    [
      ["setNativeHudCalibrate", "set_native_hud_calibrate"],
      ["setNativeHudFixed", "set_native_hud_fixed"],
      ["setNativeHudForce", "set_native_hud_force"],
    ] as const
  ).map(([name, cmd]) => ({
    name,
    cmd,
    call: () => client[name](true),
    outside: undefined,
    onError: undefined,
  })),
  {
    name: "logHudMetrics",
    cmd: "log_hud_metrics",
    call: () => client.logHudMetrics({ zone: "cs" }),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "setOverlayShown",
    cmd: "set_overlay_shown",
    call: () => client.setOverlayShown(true),
    outside: false,
    onError: false,
  },
  {
    name: "positionOverlay",
    cmd: "position_overlay",
    call: () => client.positionOverlay("top-right"),
    outside: false,
    onError: false,
  },
  {
    name: "isScoreboardKeyHeld",
    cmd: "is_scoreboard_key_held",
    call: client.isScoreboardKeyHeld,
    outside: false,
    onError: false,
  },
  {
    name: "archiveRead",
    cmd: "archive_read",
    call: () => client.archiveRead("lp-v1.ndjson"),
    outside: "",
    onError: PASSES,
  },
  {
    name: "archiveReadChunk",
    cmd: "archive_read_chunk",
    call: () => client.archiveReadChunk("matches-v1.ndjson", 0, 4096),
    outside: client.emptyArchiveChunk(),
    onError: PASSES,
  },
  { name: "archiveBegin", cmd: "archive_begin", call: client.archiveBegin, outside: null, onError: PASSES },
  {
    name: "archiveRelease",
    cmd: "archive_release",
    call: () => client.archiveRelease(TICKET),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "archiveAppend",
    cmd: "archive_append",
    call: () => client.archiveAppend("lp-v1.ndjson", "{}\n", TICKET),
    outside: undefined,
    onError: PASSES,
  },
  {
    name: "archiveWrite",
    cmd: "archive_write",
    call: () => client.archiveWrite("state-v1.json", "{}", TICKET),
    outside: undefined,
    onError: PASSES,
  },
  {
    name: "archiveTransaction",
    cmd: "archive_transaction",
    call: () => client.archiveTransaction([{ name: "state-v1.json", text: "{}" }], TICKET),
    outside: undefined,
    onError: PASSES,
  },
  {
    name: "archiveClearAll",
    cmd: "archive_clear_all",
    call: client.archiveClearAll,
    outside: undefined,
    onError: PASSES,
  },
  {
    name: "archiveStat",
    cmd: "archive_stat",
    call: () => client.archiveStat("matches-v1.ndjson"),
    outside: null,
    onError: null,
  },
  {
    name: "archiveRemove",
    cmd: "archive_remove",
    call: () => client.archiveRemove("export-v1.json", TICKET),
    outside: undefined,
    onError: PASSES,
  },
  {
    name: "cacheRead",
    cmd: "ddragon_cache_read",
    call: () => client.cacheRead("ddragon-manifest-v1.json"),
    outside: "",
    onError: PASSES,
  },
  {
    name: "cacheWrite",
    cmd: "ddragon_cache_write",
    call: () => client.cacheWrite("ddragon-manifest-v1.json", "{}"),
    outside: undefined,
    onError: PASSES,
  },
  {
    name: "cacheStat",
    cmd: "ddragon_cache_stat",
    call: () => client.cacheStat("ddragon-items-v1.json"),
    outside: null,
    onError: null,
  },
  { name: "cacheClear", cmd: "ddragon_cache_clear", call: client.cacheClear, outside: 0, onError: 0 },
  {
    name: "tryAcquireRefreshLease",
    cmd: "ddragon_refresh_try_acquire",
    call: () => client.tryAcquireRefreshLease("main:1", 30_000),
    outside: true,
    onError: true,
  },
  {
    name: "releaseRefreshLease",
    cmd: "ddragon_refresh_release",
    call: () => client.releaseRefreshLease("main:1"),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "updateDiscordPresence",
    cmd: "update_discord_presence",
    call: () => client.updateDiscordPresence("In Command Center", "Patch 26.16"),
    outside: undefined,
    onError: undefined,
  },
  {
    name: "clearDiscordPresence",
    cmd: "clear_discord_presence",
    call: client.clearDiscordPresence,
    outside: undefined,
    onError: undefined,
  },
  {
    name: "openSkinsWindow",
    cmd: "open_skins_window",
    call: client.openSkinsWindow,
    outside: { ok: false, message: "desktop-only" },
    onError: failed("open_skins_window"),
  },
  {
    name: "openLoadingWindow",
    cmd: "open_loading_window",
    call: client.openLoadingWindow,
    outside: false,
    onError: false,
  },
  {
    name: "closeLoadingWindow",
    cmd: "close_loading_window",
    call: client.closeLoadingWindow,
    outside: undefined,
    onError: undefined,
  },
];

let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  bridge?.uninstall();
  bridge = null;
  vi.restoreAllMocks();
});

describe("client outside the desktop shell", () => {
  it.each(ROWS.map((row) => [row.name, row] as const))(
    "%s answers its fixed fallback",
    async (_name, row) => {
      const open = vi.spyOn(window, "open").mockReturnValue(null);
      await expect(row.call()).resolves.toEqual(row.outside);
      expect(open).not.toHaveBeenCalled();
    },
  );

  it("hands out a fresh empty record on every call", async () => {
    const first = await client.getLiveHudData();
    first.roster.players.push({
      team: "ORDER",
      is_local: true,
      is_bot: false,
      position: "top",
      champion: "Garen",
    });
    expect((await client.getLiveHudData()).roster.players).toEqual([]);
  });
});

describe("client inside the shell when every command fails", () => {
  it.each(ROWS.map((row) => [row.name, row] as const))("%s", async (_name, row) => {
    bridge = installFakeBridge();
    if (row.onError === PASSES) {
      await expect(row.call()).rejects.toBe(`Command ${row.cmd} not found`);
    } else {
      await expect(row.call()).resolves.toEqual(row.onError);
    }
    expect(bridge.calls.map((call) => call.cmd)).toEqual([row.cmd]);
  });

  it("checks for the shell on every call", async () => {
    await expect(client.getGameflowPhase()).resolves.toBeNull();
    bridge = installFakeBridge({ answers: { get_gameflow_phase: { value: "ChampSelect" } } });
    await expect(client.getGameflowPhase()).resolves.toBe("ChampSelect");
    bridge.uninstall();
    await expect(client.getGameflowPhase()).resolves.toBeNull();
    expect(bridge.calls).toHaveLength(1);
  });
});

describe("answers inside the shell", () => {
  it.each([
    ["setAutostart", () => client.setAutostart(false), "set_autostart", null, true],
    ["getGameflowPhase with no answer", client.getGameflowPhase, "get_gameflow_phase", null, null],
    [
      "readClientItemSet with no answer",
      () => client.readClientItemSet(222, "sr"),
      "read_client_item_set",
      null,
      null,
    ],
    [
      "tryAcquireRefreshLease refused",
      () => client.tryAcquireRefreshLease("a", 1),
      "ddragon_refresh_try_acquire",
      false,
      false,
    ],
    ["cacheClear", client.cacheClear, "ddragon_cache_clear", 4, 4],
    ["archiveClearAll", client.archiveClearAll, "archive_clear_all", 12, 12],
    ["openLoadingWindow", client.openLoadingWindow, "open_loading_window", null, true],
    ["openSkinsWindow", client.openSkinsWindow, "open_skins_window", null, { ok: true, message: "ok" }],
  ] as const)("%s", async (_name, call, cmd, value, expected) => {
    bridge = installFakeBridge({ answers: { [cmd]: { value } } });
    await expect((call as () => Promise<unknown>)()).resolves.toEqual(expected);
  });
});
