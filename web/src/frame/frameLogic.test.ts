import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { defaultDemoDraft, type ChampSelectPhaseState, type DraftState } from "../draft";
import en from "../i18n/en";
import de from "../i18n/packs/de";
import { isNewerVersion, progressTracker } from "../update/updateClient";
import { effectiveDraft, readSelectedRole, SELECTED_ROLE_KEY } from "../liveClient/effectiveDraft";
import { startLiveClientPoll, type LiveClientSink, type LiveClientState } from "../liveClient/liveClient";
import { NAV_GROUPS, filterNavGroups, navPage } from "../components/navGroups";

const english = (key: string) => (en as Record<string, string>)[key] ?? key;
const german = (key: string) => (de as Record<string, string>)[key] ?? key;
const pagesOf = (groups: ReturnType<typeof filterNavGroups>) => groups.flatMap((group) => group.pages);

describe("navigation groups", () => {
  it("hold thirteen pages in four groups, unknown ids reading as home", () => {
    expect(NAV_GROUPS.map((group) => group.id)).toEqual(["play", "intelligence", "growth", "system"]);
    expect(NAV_GROUPS.flatMap((group) => group.pages)).toHaveLength(13);
    expect(navPage("nowhere")).toBe("home");
    expect(navPage("meta")).toBe("meta");
  });

  it.each([
    [" Tier ", ["meta", "arena", "aram"]],
    ["ar", ["home", "arena", "aram", "history", "collection"]],
    ["", NAV_GROUPS.flatMap((group) => group.pages)],
    ["no such page", []],
  ])("the English query %j keeps %j", (query, pages) => {
    expect(pagesOf(filterNavGroups(query, english))).toEqual(pages);
  });

  it("matches on the translated texts", () => {
    expect(pagesOf(filterNavGroups("liste", german))).toEqual(["meta", "aram"]);
    expect(pagesOf(filterNavGroups("liste", english))).toEqual([]);
  });

  it("drops groups left without pages and keeps their order", () => {
    expect(filterNavGroups("ar", english).map((group) => group.id)).toEqual([
      "play",
      "intelligence",
      "growth",
    ]);
  });
});

describe("update helpers", () => {
  it.each([
    ["0.1.160", "0.1.99", true],
    ["0.1.160", "0.1.160.0", false],
    ["0.1.160", "0.1.160", false],
    ["0.1.160", "0.2", false],
    ["1.0", "0.x.5", true],
    ["0.1.160", "0.1.161", false],
  ])("%s against %s is newer: %s", (a, b, newer) => expect(isNewerVersion(a, b)).toBe(newer));

  it("reports no fraction without a content length until the download finished", () => {
    const track = progressTracker();
    expect(track({ event: "Started", data: {} })).toBeNull();
    expect(track({ event: "Progress", data: { chunkLength: 10 } })).toBeNull();
    expect(track({ event: "Finished", data: {} })).toBe(1);
  });

  it("caps the fraction at one", () => {
    const track = progressTracker();
    expect(track({ event: "Started", data: { contentLength: 100 } })).toBe(0);
    expect(track({ event: "Progress", data: { chunkLength: 40 } })).toBe(0.4);
    expect(track({ event: "Progress", data: { chunkLength: 90 } })).toBe(1);
  });
});

describe("effective draft", () => {
  beforeEach(() => window.localStorage.clear());

  const input = (overrides: Partial<Parameters<typeof effectiveDraft>[0]> = {}) => ({
    liveDraft: null,
    clientState: "browser-preview" as LiveClientState,
    desktop: false,
    patchVersion: "16.16.1",
    selectedRole: "ADC" as const,
    youLabel: "Du",
    ...overrides,
  });

  it("is the first demo draft outside the shell, with the current patch", () => {
    const draft = effectiveDraft(input());
    expect(draft).toMatchObject({ dataSource: "demo", patchVersion: "16.16.1", playerRole: "ADC" });
    expect(draft.allyTeam[3]?.playerLabel).toBe("You");
  });

  it("is an empty live draft while the client answers", () => {
    const draft = effectiveDraft(input({ desktop: true, clientState: "waiting" }));
    expect(draft).toMatchObject({ dataSource: "riot-static", mode: "Live Champ Select" });
    expect(draft.allyTeam.every((slot) => slot.champion === null)).toBe(true);
  });

  it("moves the player's seat to a stored Jungle role", () => {
    window.localStorage.setItem(SELECTED_ROLE_KEY, "Jungle");
    const draft = effectiveDraft(input({ selectedRole: readSelectedRole() }));
    expect(draft.allyTeam[1]).toEqual({ lane: "Jungle", champion: null, playerLabel: "Du" });
    expect(draft.allyTeam[3]).toEqual({ lane: "ADC", champion: null });
  });

  it.each(["jungle", "", "Bot"])("reads a stored role %j as ADC", (stored) => {
    window.localStorage.setItem(SELECTED_ROLE_KEY, stored);
    expect(readSelectedRole()).toBe("ADC");
  });

  it("keeps the live draft's role", () => {
    const live: DraftState = { ...defaultDemoDraft(), playerRole: "Mid", dataSource: "computed" };
    expect(effectiveDraft(input({ liveDraft: live, selectedRole: "Top" })).playerRole).toBe("Mid");
  });
});

// The built-in champion-select session the program answers in self-test mode.
function builtinSession(): unknown {
  const source = readFileSync(resolve(__dirname, "../../../src/lcu/builtin_session_fixture.cpp"), "utf8");
  const start = source.indexOf('R"fixture(') + 'R"fixture('.length;
  return JSON.parse(source.slice(start, source.indexOf(')fixture"', start)));
}

interface Recorded {
  states: LiveClientState[];
  pages: string[];
  drafts: Array<DraftState | null>;
  phases: Array<ChampSelectPhaseState | null>;
}

describe("client poll", () => {
  let bridge: FakeBridgeHandle;
  afterEach(() => bridge?.uninstall());

  function sink(recorded: Recorded): LiveClientSink {
    return {
      patchVersion: () => "16.16.1",
      youLabel: () => "You",
      setPhase: () => {},
      setClientState: (state) => recorded.states.push(state),
      setDraft: (draft) => recorded.drafts.push(draft),
      setPhaseState: (state) => recorded.phases.push(state),
      setSelectedChampion: () => {},
      setSessionId: () => {},
      setLobbySessionId: () => {},
      setPhaseSeconds: () => {},
      showPage: (page) => recorded.pages.push(page),
    };
  }

  async function run(rounds: number, recorded: Recorded) {
    let done = 0;
    let finish: () => void = () => {};
    const finished = new Promise<void>((resolve) => (finish = resolve));
    const stop = startLiveClientPoll(sink(recorded), {
      sleep: async () => {
        done += 1;
        if (done >= rounds) finish();
        await new Promise((resolve) => setTimeout(resolve, 0));
      },
    });
    await finished;
    stop();
  }

  it("routes to the draft page once when the built-in session appears", async () => {
    const status = {
      connected: true,
      locked_champion_id: null,
      cell_id: 0,
      queue_id: 3140,
      raw: builtinSession(),
    };
    bridge = installFakeBridge({
      answers: {
        get_champ_select_status: { value: status },
        get_gameflow_phase: { value: "ChampSelect" },
        resolve_summoner_names: { value: {} },
      },
    });
    const recorded: Recorded = { states: [], pages: [], drafts: [], phases: [] };
    await run(3, recorded);
    expect(recorded.pages).toEqual(["draft"]);
    expect(recorded.states).toEqual(["champ-select"]);
    expect(recorded.drafts).toHaveLength(1);
    expect(recorded.drafts[0]?.mode).toBe("Live Champ Select");
    expect(recorded.phases).toHaveLength(1);
  });

  it("goes on after a round that throws, logging the run of failures once", async () => {
    bridge = installFakeBridge({ answers: {} });
    const warnings: unknown[] = [];
    const warn = console.warn;
    console.warn = (...args: unknown[]) => void warnings.push(args[0]);
    const recorded: Recorded = { states: [], pages: [], drafts: [], phases: [] };
    let throwsLeft = 3;
    const delays: number[] = [];
    let finish: () => void = () => {};
    const finished = new Promise<void>((resolve) => (finish = resolve));
    const stop = startLiveClientPoll(
      {
        ...sink(recorded),
        setClientState: (state) => {
          if (throwsLeft-- > 0) throw new Error("page state unavailable");
          recorded.states.push(state);
        },
      },
      {
        sleep: async (ms) => {
          delays.push(ms);
          if (delays.length >= 5) finish();
          await new Promise((resolve) => setTimeout(resolve, 0));
        },
      },
    );
    await finished;
    stop();
    console.warn = warn;
    expect(recorded.states).toEqual(["client-closed"]);
    expect(warnings).toEqual(["[App] client poll round failed"]);
    expect(delays.slice(0, 5)).toEqual([6_000, 6_000, 6_000, 6_000, 6_000]);
  });

  it("reads a closed client and leaves the page alone", async () => {
    bridge = installFakeBridge({ answers: {} });
    const recorded: Recorded = { states: [], pages: [], drafts: [], phases: [] };
    await run(2, recorded);
    expect(recorded.states).toEqual(["client-closed"]);
    expect(recorded.pages).toEqual([]);
  });
});
