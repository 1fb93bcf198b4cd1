import { act, Profiler } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { banTurnSession, finalSession, pickTurnSession, status } from "../../test/draftSessions";
import { installFakeBridge, type FakeAnswer, type FakeBridgeHandle } from "../../test/fakeBridge";
import { champSelectDraftPage } from "../../test/draft/champSelectDraftPage";
import { loadDraftViewFirst } from "../../test/draft/draftWindowTest";
import { render, waitFor, type Rendered } from "../../test/render";
import { championNumericKey } from "../champSelect/champSelectUtils";
import { championName, championsForRole } from "../data/champions/catalogue";
import type { DraftRoomStats } from "./useDraftRoomStats";
import { POLL_GAP_MS } from "./useChampSelectState";
import { RootView } from "../frame/RootView";
import { emptySynergyAggregate } from "../synergy/synergySnapshot";

let bridge: FakeBridgeHandle | null = null;
let rendered: Rendered | null = null;

loadDraftViewFirst();

beforeEach(() => {
  localStorage.clear();
  window.history.replaceState(null, "", "/");
});
afterEach(() => {
  vi.useRealTimers();
  rendered?.unmount();
  rendered = null;
  bridge?.uninstall();
  bridge = null;
  window.history.replaceState(null, "", "/");
});

const statusCalls = () => bridge!.calls.filter((call) => call.cmd === "get_champ_select_status").length;
const room = () => rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
// Runs the faked timers for the given time, with React settling what they set off.
const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

async function openWindow(answers: Record<string, FakeAnswer>, onCommit?: () => void) {
  bridge = installFakeBridge({ windowLabel: "draft", answers });
  window.history.replaceState(null, "", "/?view=draft");
  const tree = <RootView />;
  rendered = await render(
    onCommit ? (
      <Profiler id="draft" onRender={onCommit}>
        {tree}
      </Profiler>
    ) : (
      tree
    ),
  );
}

describe("draft window", () => {
  it("polls as a chain: a slow answer is never overlapped, and unmounting stops the chain", async () => {
    let inFlight = 0;
    let overlapped = false;
    // The first answer comes at once; every later one waits until the test lets it go.
    const held: Array<() => void> = [];
    await openWindow({
      get_champ_select_status: () => {
        inFlight += 1;
        if (inFlight > 1) overlapped = true;
        const answer = status(pickTurnSession());
        if (statusCalls() === 1) {
          inFlight -= 1;
          return answer;
        }
        return new Promise((resolve) =>
          held.push(() => {
            inFlight -= 1;
            resolve(answer);
          }),
        );
      },
    });
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 25_000);
    await waitFor(() => expect(held).toHaveLength(1));
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await advance(POLL_GAP_MS * 10);
    expect(statusCalls()).toBe(2);
    await act(async () => held[0]!());
    for (let gap = 0; gap < 10 && statusCalls() < 3; gap += 1) await advance(POLL_GAP_MS);
    expect(statusCalls()).toBe(3);
    await act(async () => held[1]!());
    await advance(0);
    rendered!.unmount();
    rendered = null;
    await advance(POLL_GAP_MS * 10);
    expect(statusCalls()).toBe(3);
    expect(overlapped).toBe(false);
  });

  it("clears the draft when the client answers connected without a session", async () => {
    let raw: unknown = pickTurnSession();
    await openWindow({ get_champ_select_status: () => status(raw) });
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 25_000);
    raw = null;
    await waitFor(() => expect(room()?.dataset.stage).toBe("waiting"), 5_000);
  });

  it("keeps the last stat anvil strip after champion select ends, and a normal draft drops it", async () => {
    let answer: unknown = { ...status(pickTurnSession()), queue_id: 2400 };
    await openWindow({ get_champ_select_status: () => answer });
    await waitFor(() => expect(room()?.dataset.modePanel).toBe("mayhem"), 25_000);
    await waitFor(() =>
      expect(localStorage.getItem("lumenvault-relic-context-v1")).toContain('"mode":"mayhem"'),
    );
    answer = status(null);
    await waitFor(() => expect(room()?.dataset.stage).toBe("waiting"), 5_000);
    expect(room()!.querySelector(".anvil-strip")).not.toBeNull();
    answer = status(pickTurnSession());
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 5_000);
    answer = status(null);
    await waitFor(() => expect(room()?.dataset.stage).toBe("waiting"), 5_000);
    expect(room()!.querySelector(".anvil-strip")).toBeNull();
    expect(localStorage.getItem("lumenvault-relic-context-v1")).toBeNull();
  }, 40_000);

  it("commits nothing for a poll that brings nothing new", async () => {
    let commits = 0;
    await openWindow({ get_champ_select_status: () => status(pickTurnSession()) }, () => {
      commits += 1;
    });
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 25_000);
    await waitFor(() => expect(statusCalls()).toBeGreaterThanOrEqual(3), 10_000);
    const settled = commits;
    const polls = statusCalls();
    await waitFor(() => expect(statusCalls()).toBeGreaterThanOrEqual(polls + 2), 10_000);
    expect(commits).toBe(settled);
  }, 40_000);

  it("previews a ban, then locks it only after an ok preview", async () => {
    let previewOk = false;
    await openWindow({
      get_champ_select_status: () => status(banTurnSession()),
      hover_ban: () => ({ ok: previewOk, message: previewOk ? "" : "Ban preview failed (409): <b>x</b>" }),
      ban_champion: { value: { ok: true, message: "" } },
    });
    await waitFor(() => expect(room()?.dataset.stage).toBe("ban"), 25_000);
    const firstSuggestion = () =>
      rendered!.container.querySelector<HTMLButtonElement>(
        ".ban-grid button, [data-testid=ban-panel] button[data-champion]",
      );
    await waitFor(() => expect(firstSuggestion()).not.toBeNull());
    await act(async () => firstSuggestion()!.click());
    await waitFor(() => expect(bridge!.calls.some((call) => call.cmd === "hover_ban")).toBe(true));
    await waitFor(() => expect(room()!.textContent).toContain("Ban preview failed (409): <b>x</b>"));
    expect(room()!.querySelector("b")).toBeNull();
    expect(bridge!.calls.some((call) => call.cmd === "ban_champion")).toBe(false);
    previewOk = true;
    await act(async () => firstSuggestion()!.click());
    await waitFor(() => expect(bridge!.calls.filter((call) => call.cmd === "ban_champion")).toHaveLength(1));
  }, 40_000);

  it("leads the suggestions with the player's own favourites that the pool holds", async () => {
    localStorage.setItem("lumenvault-champion-pool", JSON.stringify({ ADC: ["jinx", "garen", "ashe"] }));
    await openWindow({ get_champ_select_status: () => status(pickTurnSession()) });
    await waitFor(() => expect(room()?.querySelector("[data-testid=quick-picks]")).not.toBeNull(), 25_000);
    const titles = [...room()!.querySelectorAll("[data-testid=quick-picks] button")].map((button) =>
      button.getAttribute("title"),
    );
    expect(titles).toEqual(["Jinx", "Ashe"]);
  }, 40_000);

  it("hovers the selected pick and shows the translated hint for the client's sentence", async () => {
    await openWindow({
      get_champ_select_status: () => status(pickTurnSession()),
      hover_champion: { value: { ok: true, message: "Champion hovered — lock it in yourself when ready." } },
    });
    await waitFor(() => expect(room()?.querySelector(".draft-hover-button")).not.toBeNull(), 10_000);
    await act(async () => room()!.querySelector<HTMLButtonElement>(".draft-hover-button")!.click());
    await waitFor(() =>
      expect(room()!.querySelector("[data-testid=pick-note]")?.textContent).toBe(
        "Hovered in the client; lock it in yourself when ready.",
      ),
    );
    const sent = bridge!.calls.find((call) => call.cmd === "hover_champion")!.args.championId;
    expect(sent).toBe(championNumericKey(room()!.dataset.selected));
  }, 40_000);

  it("heads the focus counters with the champion they answer", async () => {
    await openWindow({ get_champ_select_status: () => status(pickTurnSession()) });
    await waitFor(() => expect(room()?.dataset.selected).toBeTruthy(), 25_000);
    const matchupsTab = [...room()!.querySelectorAll<HTMLButtonElement>("[role=tab]")][2]!;
    await act(async () => matchupsTab.click());
    const focus = () => room()!.querySelector<HTMLElement>("[data-testid=focus-counters]");
    await waitFor(() => expect(focus()).not.toBeNull());
    const target = focus()!.dataset.target!;
    expect(target).not.toBe("");
    expect(focus()!.querySelector("h4")?.textContent).toBe(`Counters to ${championName(target)}`);
  }, 40_000);

  it("shows counters per enemy and sums up the selected pick's partner and threat under the lane board", async () => {
    // The enemy is picking, so the board shows beside the deck.
    const session = pickTurnSession();
    session.actions[3] = [
      { type: "pick", actorCellId: 7, championId: 0, completed: false, isInProgress: true },
    ];
    await openWindow({ get_champ_select_status: () => status(session) });
    await waitFor(() => expect(room()?.dataset.selected).toBeTruthy(), 25_000);
    const matchupsTab = [...room()!.querySelectorAll<HTMLButtonElement>("[role=tab]")][2]!;
    await act(async () => matchupsTab.click());
    const summary = () => room()!.querySelector<HTMLElement>("[data-testid=lane-synergy-summary]");
    await waitFor(() => expect(summary()).not.toBeNull());
    // Ashe brings engage, peel and a front-to-back kit herself: the team lacks nothing.
    expect(room()!.dataset.selected).toBe("ashe");
    expect(summary()!.querySelector<HTMLElement>("[data-partner]")?.dataset.partner).toBe("garen");
    expect(summary()!.textContent).toContain("Top threat: Darius");
    expect(summary()!.querySelector("[data-gap]")).toBeNull();
    const countered = [...room()!.querySelectorAll<HTMLElement>("[data-testid=enemy-counters] [data-enemy]")];
    expect(countered.map((row) => row.dataset.enemy).sort()).toEqual(expect.arrayContaining(["darius"]));
    expect(countered.every((row) => row.querySelectorAll("button").length > 0)).toBe(true);
  }, 40_000);

  it("names the likely lane opponents beside the selected pick while the lane enemy is unknown", async () => {
    await openWindow({ get_champ_select_status: () => status(pickTurnSession()) });
    const detail = () => room()?.querySelector<HTMLElement>("[data-testid=pick-detail]");
    await waitFor(
      () => expect(detail()?.querySelector("[data-testid=likely-opponents]")).toBeTruthy(),
      25_000,
    );
    const likely = [
      ...detail()!.querySelectorAll<HTMLElement>("[data-testid=likely-opponents] [data-champion]"),
    ].map((face) => face.dataset.champion);
    expect(likely.length).toBeGreaterThan(0);
    expect(likely.length).toBeLessThanOrEqual(4);
    expect(likely).not.toContain(detail()!.dataset.champion);
    expect(likely).not.toContain("yasuo");
    expect(detail()!.querySelector("[data-testid=pick-lane-plan]")).toBeNull();
  }, 40_000);

  it("gives the selected pick a verdict: a headline and at most three points", async () => {
    await openWindow({ get_champ_select_status: () => status(pickTurnSession()) });
    const verdict = () =>
      room()?.querySelector<HTMLElement>("[data-testid=pick-detail] [data-testid=pick-verdict]");
    await waitFor(() => expect(verdict()).toBeTruthy(), 25_000);
    expect(verdict()!.querySelector("h4")!.textContent).toMatch(
      /^Verdict (Open draft: a steady pick|Strong pick|Playable pick|Hard pick)/,
    );
    const points = [...verdict()!.querySelectorAll<HTMLElement>("li")];
    expect(points.length).toBeGreaterThan(0);
    expect(points.length).toBeLessThanOrEqual(3);
    expect(points[0]!.textContent).toMatch(/^Score \d+, lane \d+$/);
    expect(points[1]!.textContent).toMatch(/^Enemy: \d+ tanks/);
  }, 40_000);

  it("marks each composition alert with the icon of its kind", async () => {
    await openWindow({ get_champ_select_status: () => status(pickTurnSession()) });
    const alerts = () => [...(room()?.querySelectorAll<HTMLElement>("[data-testid=comp-alerts] li") ?? [])];
    await waitFor(() => expect(alerts().length).toBeGreaterThan(0), 25_000);
    for (const alert of alerts()) {
      const id = alert.dataset.alert ?? "";
      const kind = id.startsWith("duo_") ? "duo" : id.startsWith("damage_") ? "damage" : "team";
      const icon = alert.querySelector<HTMLElement>(".draft-alert-icon");
      expect(icon?.dataset.icon, id).toBe(kind);
      expect(icon!.querySelector("svg path")).toBeTruthy();
    }
  }, 40_000);

  it("shows the final stage with the loadout panel once both sides are locked", async () => {
    await openWindow({ get_champ_select_status: () => status(finalSession(), 222) });
    await waitFor(() => expect(room()?.dataset.stage).toBe("final"), 25_000);
    expect(room()!.dataset.selected).toBe("jinx");
    await waitFor(() => expect(room()!.querySelector("[data-testid=loadout-panel]")).not.toBeNull());
    expect(room()!.querySelectorAll("[data-testid=import-checklist] li")).toHaveLength(3);
  }, 40_000);
});

describe("loadout import from the final stage", () => {
  it("runs one import for a double click and ticks the checklist", async () => {
    let release: () => void = () => {};
    const slowRunes = new Promise<void>((resolve) => (release = resolve));
    await openWindow({
      get_champ_select_status: () => status(finalSession(), 222),
      import_rune_page: async () => {
        await slowRunes;
        return { ok: true, message: "" };
      },
      import_item_set: { value: { ok: true, message: "" } },
      import_summoner_spells: { value: { ok: true, message: "" } },
    });
    const button = () =>
      room()?.querySelector<HTMLButtonElement>("[data-testid=loadout-runes] .draft-import-button");
    await waitFor(() => expect(button()).toBeTruthy(), 25_000);
    const first = button()!;
    await act(async () => {
      first.click();
      first.click();
    });
    release();
    await waitFor(() =>
      expect(room()!.querySelectorAll("[data-testid=import-checklist] li[data-done=true]")).toHaveLength(3),
    );
    expect(bridge!.calls.filter((call) => call.cmd === "import_rune_page")).toHaveLength(1);
    expect(room()!.querySelector("[data-testid=import-status]")?.textContent).toBe(
      "Imported: runes + items + spells.",
    );
  }, 40_000);
});

describe("draft page of the main window", () => {
  it("shows the frame's snapshot and never asks the client itself", async () => {
    bridge = installFakeBridge({ answers: { get_champ_select_status: () => status(pickTurnSession()) } });
    const { page } = champSelectDraftPage(pickTurnSession(), { lobby: "lcu-gameId-7001" });
    rendered = await render(page());
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 25_000);
    expect(room()!.tagName).toBe("SECTION");
    expect(room()!.dataset.snapshotDraft).toBe("live");
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    await advance(POLL_GAP_MS * 10);
    expect(statusCalls()).toBe(0);
  });

  it("ranks the pool with the frame's service figures", async () => {
    bridge = installFakeBridge({ answers: {} });
    const { draft, page: draftPage } = champSelectDraftPage(pickTurnSession(), { lobby: "lcu-gameId-7002" });
    const page = (stats?: DraftRoomStats) => draftPage({ stats });
    const recommended = () => room()?.dataset.recommended ?? "";
    rendered = await render(page());
    await waitFor(() => expect(recommended()).not.toBe(""), 25_000);
    const plain = recommended();
    const candidates = championsForRole(draft.playerRole).filter((id) => id !== plain && id !== "jinx");
    const favourite = candidates[candidates.length - 1]!;
    const rows = championsForRole(draft.playerRole).map((id) => ({
      championId: Number(championNumericKey(id)),
      championName: id,
      role: draft.playerRole,
      sampleSize: 5_000,
      winRate: id === favourite ? 0.58 : 0.46,
      pickRate: 0.05,
      patch: "16.16",
    }));
    rendered.unmount();
    rendered = await render(
      page({
        statsRows: rows,
        mastery: { [favourite]: 64 },
        personalChampions: [{ champion: favourite, games: 60, wins: 42 }],
      }),
    );
    await waitFor(() => expect(recommended()).toBe(favourite), 25_000);
  });
});

describe("final stage of the main window's draft page", () => {
  it("offers one build path chooser, the draft room's own", async () => {
    bridge = installFakeBridge({ answers: {} });
    const { page } = champSelectDraftPage(finalSession(), { lobby: "lcu-gameId-7004", lockedId: "jinx" });
    rendered = await render(page());
    await waitFor(() => expect(room()?.querySelector("[data-testid=loadout-panel]")).toBeTruthy(), 25_000);
    await waitFor(() =>
      expect(rendered!.container.querySelectorAll("button[data-path-id=draft_best]")).toHaveLength(1),
    );
  });
});

describe("pick deck rows of the main window's draft page", () => {
  it("shows the learned bans, the primary threat, the risk, five score pips and the meta rail", async () => {
    bridge = installFakeBridge({ answers: {} });
    const { page } = champSelectDraftPage(pickTurnSession(), { lobby: "lcu-gameId-7003" });
    const synergyMeta = emptySynergyAggregate();
    synergyMeta.rolePairs = {
      "ADC:jinx|Jungle:lee-sin": {
        a: "jinx",
        b: "lee-sin",
        ra: "ADC",
        rb: "Jungle",
        games: 30,
        wins: 19,
        weight: 30,
        weightedWins: 19,
        source: "community",
        sourcePatch: null,
      },
    };
    const threat = (championName: string, threatScore: number, games: number) => ({
      championId: Number(championNumericKey(championName.toLowerCase())),
      championName,
      lane: "BOTTOM" as const,
      games,
      losses: games * 0.75,
      lossRate: 0.75,
      avgDeaths: 6.25,
      threatScore,
      source: "archive" as const,
    });
    rendered = await render(
      page({
        stats: {
          statsRows: [],
          mastery: null,
          personalChampions: null,
          threats: [threat("Caitlyn", 92, 20), threat("Zed", 85, 12)],
        },
        synergyMeta,
      }),
    );
    const detail = () => room()?.querySelector<HTMLElement>("[data-testid=pick-detail]");
    await waitFor(() => expect(detail()?.querySelector("[data-testid=score-pips]")).toBeTruthy(), 25_000);
    // Zed is on the enemy team, so he outranks a worse threat who is not in this draft.
    expect(detail()!.querySelector<HTMLElement>("[data-testid=pick-threat]")!.dataset.champion).toBe("Zed");
    expect(detail()!.querySelector("[data-testid=pick-threat]")!.textContent).toContain(
      "12 games · 6.3 deaths per game · 75% lost · threat 85",
    );
    expect(detail()!.querySelector("[data-testid=pick-risk]")!.textContent!.length).toBeGreaterThan(10);
    const axes = [...detail()!.querySelectorAll<HTMLElement>("[data-testid=score-pips] li")].map(
      (pip) => pip.dataset.axis,
    );
    expect(axes).toEqual(["laneMatchup", "teamCompFit", "enemyCompRisk", "scalingValue", "patchStrength"]);
    const learned = [...room()!.querySelectorAll<HTMLElement>("[data-testid=learned-bans] [data-champion]")];
    expect(learned.map((face) => face.dataset.champion)).toContain("caitlyn");

    const synergyTab = [...room()!.querySelectorAll<HTMLButtonElement>("[role=tab]")][3]!;
    await act(async () => synergyTab.click());
    const rail = room()!.querySelector<HTMLElement>("[data-testid=synergy-rail]")!;
    // The latest pick is the enemy's, so the rail opens on synergy; the player switches it to meta.
    expect(rail.dataset.mode).toBe("synergy");
    // The anchor is the latest ally pick, the jungler; his measured partner in the pool leads.
    const anchored = rail.querySelector<HTMLElement>("[data-testid=anchor-rows]")!;
    expect(anchored.dataset.anchor).toBe("lee-sin");
    expect([...anchored.querySelectorAll<HTMLElement>("li")].map((row) => row.dataset.champion)).toEqual([
      "jinx",
    ]);
    expect(rail.querySelector("[data-testid=anchor-source]")!.textContent).toBe(
      "Beside Lee Sin: 30 global and 0 local games",
    );
    const metaButton = [...rail.querySelectorAll<HTMLButtonElement>(".draft-rail-modes button")][0]!;
    await act(async () => metaButton.click());
    const metaRows = () => room()!.querySelectorAll("[data-testid=meta-rows] li").length;
    expect(metaRows()).toBe(6);
    await act(async () => room()!.querySelector<HTMLButtonElement>("[data-testid=meta-show-more]")!.click());
    expect(metaRows()).toBe(11);
    await act(async () => room()!.querySelector<HTMLButtonElement>("[data-testid=meta-show-more]")!.click());
    expect(metaRows()).toBe(12);
    expect(room()!.querySelector("[data-testid=meta-show-more]")).toBeNull();
  });
});

describe("mode panel references", () => {
  it("opens the relic window and shows the shell's refusal as plain text", async () => {
    bridge = installFakeBridge({
      answers: { open_relic_window: { error: "relic window create failed: <b>no display</b>" } },
    });
    const { page } = champSelectDraftPage(pickTurnSession(), { lobby: "lcu-gameId-2401", queueId: 2400 });
    rendered = await render(page());
    const button = () => room()?.querySelector<HTMLButtonElement>("[data-testid=open-relic-window]");
    await waitFor(() => expect(button()).toBeTruthy(), 25_000);
    await act(async () => button()!.click());
    await waitFor(() =>
      expect(room()!.querySelector("[data-testid=relic-window-error]")?.textContent).toBe(
        "relic window create failed: <b>no display</b>",
      ),
    );
    expect(bridge!.calls.filter((call) => call.cmd === "open_relic_window")).toHaveLength(1);
    expect(room()!.querySelector("[data-testid=relic-window-error] b")).toBeNull();
  });

  it.each([
    { queueId: 2400, panel: "mayhem", anvils: true, augments: true },
    { queueId: 2450, panel: "mayhemClassic", anvils: true, augments: false },
    { queueId: 1700, panel: "arena", anvils: false, augments: true },
    { queueId: 4300, panel: "classic", anvils: false, augments: false },
  ])(
    "queue $queueId: references $anvils/$augments (stat anvils/augments)",
    async ({ queueId, panel, anvils, augments }) => {
      bridge = installFakeBridge({ answers: {} });
      const { page } = champSelectDraftPage(pickTurnSession(), { lobby: `lcu-gameId-${queueId}`, queueId });
      rendered = await render(page());
      await waitFor(() => expect(room()?.dataset.modePanel).toBe(panel), 25_000);
      await waitFor(() => expect(room()!.dataset.selected).not.toBe(""));
      const references = room()!.querySelector("[data-testid=mode-references]");
      expect(references !== null).toBe(anvils || augments);
      expect(references?.querySelector(".anvil-strip") != null).toBe(anvils);
      expect(room()!.querySelector("[data-testid=open-relic-window]") !== null).toBe(anvils || augments);
    },
  );
});
