import { act, useState } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { clearArchive } from "../archive/front";
import { appendMatchRecords, archiveInfo } from "../archive/matchStore";
import type { MatchRecord } from "../archive/recordTypes";
import type { LiveClientState } from "../liveClient/liveClient";
import { loadUserPrefs, saveUserPrefs, type UserPrefs } from "../prefs/userPrefs";
import { loadChampionPool, saveChampionPool } from "../sharedRecords/sessionRecords";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, waitFor, type Rendered } from "../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import type { ArchiveActions } from "./ArchiveCard";
import type { SettingsService } from "./ServiceCards";
import { SettingsPanel } from "./SettingsPanel";

let fake: FakeStatsService;
beforeAll(async () => {
  fake = await startFakeStatsService();
});
afterAll(async () => {
  await fake.close();
});

let shown: Rendered | null = null;
let archiveWindow: ArchiveWindow | null = null;
let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
  archiveWindow?.close();
  archiveWindow = null;
  bridge?.uninstall();
  bridge = null;
  fake.reset();
  localStorage.clear();
});

interface Options {
  clientState?: LiveClientState;
  service?: SettingsService | null;
  puuid?: string | null;
  healthTimeoutMs?: number;
  archiveActions?: ArchiveActions;
  learnedFlashKey?: { key: "D" | "F"; games: number; share: number };
}

// The frame's part: saves each change and shows the stored record.
function Host(options: Options) {
  const [prefs, setPrefs] = useState<UserPrefs>(loadUserPrefs);
  return (
    <SettingsPanel
      prefs={prefs}
      onChange={(next) => setPrefs(saveUserPrefs(next as UserPrefs & Record<string, unknown>))}
      liveClientState={options.clientState ?? "browser-preview"}
      puuid={options.puuid ?? null}
      archiveSync={null}
      learnedFlashKey={options.learnedFlashKey ?? null}
      service={options.service === undefined ? null : options.service}
      healthTimeoutMs={options.healthTimeoutMs}
      archiveActions={options.archiveActions}
    />
  );
}

async function mount(options: Options = {}) {
  shown = await render(<Host {...options} />);
  return shown.container;
}

const query = <T extends Element = HTMLElement>(container: HTMLElement, selector: string) => {
  const found = container.querySelector<T & Element>(selector);
  if (!found) throw new Error(`missing ${selector}`);
  return found as unknown as T;
};

async function click(element: Element) {
  await act(async () => (element as HTMLElement).click());
}

// React listens for the input event and reads the value through the prototype's setter.
async function slide(input: HTMLInputElement, value: number) {
  const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
  await act(async () => {
    setter?.call(input, String(value));
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const stored = () => loadUserPrefs();
const serviceAt = (base: string) => new RiotDataProvider(base, "");

describe("profile, slider and mastery box move together", () => {
  it.each([
    [0, "personal", true],
    [80, "meta", false],
    [30, "balanced", false],
  ] as const)("slider at %i gives %s with mastery %s", async (value, profile, mastery) => {
    saveUserPrefs({ preferMastery: true });
    const container = await mount();
    await slide(query<HTMLInputElement>(container, "input[name=metaBias]"), value);
    expect(stored()).toMatchObject({ metaBias: value, profile, preferMastery: mastery });
    expect(query<HTMLInputElement>(container, "input[name=preferMastery]").checked).toBe(mastery);
  });

  it("unchecking mastery on the personal profile goes back to balanced at 50", async () => {
    saveUserPrefs({ profile: "personal", metaBias: 0, preferMastery: true });
    const container = await mount();
    await click(query(container, "input[name=preferMastery]"));
    expect(stored()).toMatchObject({ profile: "balanced", metaBias: 50, preferMastery: false });
  });

  it("the meta chip sets the bias to 100 and keeps the mastery choice", async () => {
    saveUserPrefs({ preferMastery: true });
    const container = await mount();
    const chips = container.querySelectorAll("[data-choice=profile] button");
    await click(chips[2] as Element);
    expect(stored()).toMatchObject({ profile: "meta", metaBias: 100, preferMastery: true });
  });
});

describe("flash key", () => {
  it("offers the key the recent games used until it is taken", async () => {
    const container = await mount({ learnedFlashKey: { key: "D", games: 12, share: 0.667 } });
    const note = () => container.querySelector(".settings-flash-learned");
    expect(note()?.querySelector("p")?.textContent).toBe("Your recent games put Flash on D (12 games, 67%).");
    await click(query(container, ".settings-flash-learned button"));
    expect(stored().flashKey).toBe("D");
    expect(note()).toBeNull();
  });
});

describe("statistics service cards", () => {
  it("keeps both cloud buttons off while cloud sync is off", async () => {
    const container = await mount({ service: serviceAt(fake.base) });
    expect(query<HTMLButtonElement>(container, ".settings-cloud-backup").disabled).toBe(true);
    expect(query<HTMLButtonElement>(container, ".settings-cloud-restore").disabled).toBe(true);
  });

  it("says there is no backup yet, then backs up and restores preferences and pool", async () => {
    saveUserPrefs({ cloudSync: true, region: "euw1", metaBias: 35 });
    saveChampionPool({ Top: ["Garen"], Jungle: [], Mid: [], ADC: [], Support: [] });
    const container = await mount({ service: serviceAt(fake.base) });
    const message = () => container.querySelector(".settings-cloud-message")?.textContent;

    await click(query(container, ".settings-cloud-restore"));
    await waitFor(() => expect(message()).toBe("No backup found yet."));

    await click(query(container, ".settings-cloud-backup"));
    await waitFor(() => expect(message()).toBe("Backed up."));
    const sent = JSON.parse(fake.calls().find((call) => call.method === "POST")?.body ?? "{}");
    expect(sent.prefs).toMatchObject({
      v: 1,
      prefs: { region: "euw1", metaBias: 35 },
      pool: { Top: ["Garen"] },
    });

    saveUserPrefs({ region: "kr", metaBias: 90 });
    saveChampionPool({ Top: [], Jungle: [], Mid: [], ADC: [], Support: [] });
    await click(query(container, ".settings-cloud-restore"));
    await waitFor(() => expect(message()).toBe("Restored."));
    expect(stored()).toMatchObject({ region: "euw1", metaBias: 35 });
    expect(loadChampionPool().Top).toEqual(["Garen"]);
  });

  it("restores a backup that the service answers wrapped under prefs", async () => {
    saveUserPrefs({ cloudSync: true });
    const wrapped: SettingsService = {
      baseUrl: "",
      putUserPrefs: async () => true,
      getUserPrefs: async () => ({ prefs: { v: 1, prefs: { region: "kr" }, pool: null } }),
    };
    const container = await mount({ service: wrapped });
    await click(query(container, ".settings-cloud-restore"));
    await waitFor(() =>
      expect(container.querySelector(".settings-cloud-message")?.textContent).toBe("Restored."),
    );
    expect(stored().region).toBe("kr");
  });

  it("says the service is unavailable without a statistics client", async () => {
    saveUserPrefs({ cloudSync: true });
    const container = await mount({ service: null });
    await click(query(container, ".settings-cloud-backup"));
    expect(container.querySelector(".settings-cloud-message")?.textContent).toBe("Sync service unavailable.");
  });

  it.each([
    ["a healthy answer", null, "ok", "GET /health returned ok."],
    [
      "200 with ok false",
      { status: 200, body: { ok: false } },
      "fail",
      "Could not reach /health — tunnel, token, or offline.",
    ],
    ["a server error", { status: 503 }, "fail", "Could not reach /health — tunnel, token, or offline."],
    [
      "a service that never answers",
      { stall: "before-headers" },
      "fail",
      "Could not reach /health — tunnel, token, or offline.",
    ],
    [
      "headers then a stalled body",
      { stall: "after-headers" },
      "fail",
      "Could not reach /health — tunnel, token, or offline.",
    ],
  ] as const)("health with %s shows %s", async (_name, reply, state, detail) => {
    // A stalled service never answers, so only it meets the short time limit; an answer, however
    // slow a busy machine makes it, arrives long before the limit of the others.
    const stalls = reply !== null && "stall" in reply;
    if (reply) fake.script("/health", reply);
    const container = await mount({ service: serviceAt(fake.base), healthTimeoutMs: stalls ? 400 : 20_000 });
    const card = query(container, ".settings-health");
    expect(card.dataset.state).toBe("checking");
    await waitFor(() => expect(card.dataset.state).toBe(state));
    expect(container.querySelector(".settings-health-detail")?.textContent).toBe(detail);
    expect(fake.calls().find((call) => call.path === "/health")?.headers.authorization).toBeUndefined();
    if (stalls) return;
    fake.script("/health", null);
    await click(query(container, ".settings-health-retry"));
    await waitFor(() => expect(card.dataset.state).toBe("ok"));
  });

  it("shows the offline text and checks nothing without a service address", async () => {
    const container = await mount({ service: null });
    expect(query(container, ".settings-health").dataset.state).toBe("idle");
    expect(container.textContent).toContain("No service address is set; pages use built-in data.");
    expect(fake.calls()).toHaveLength(0);
  });
});

describe("updates", () => {
  it.each([
    ["champ-select", true],
    ["in-game", true],
    ["waiting", false],
  ] as const)("in state %s the install button is held back: %s", async (clientState, held) => {
    bridge = installFakeBridge({
      answers: {
        "plugin:app|version": { value: "0.1.160" },
        "plugin:updater|check": { value: { version: "0.2.0", currentVersion: "0.1.160", body: "Fixes" } },
      },
    });
    const container = await mount({ clientState });
    await waitFor(() =>
      expect(container.querySelector(".settings-update-current")?.textContent).toBe(
        "Installed version: 0.1.160",
      ),
    );
    await click(query(container, ".settings-update-check"));
    await waitFor(() =>
      expect(container.querySelector(".settings-update-message")?.textContent).toBe(
        "Version 0.2.0 is available (you have 0.1.160).",
      ),
    );
    expect(query<HTMLButtonElement>(container, ".settings-update-install").disabled).toBe(held);
    expect(container.querySelector(".settings-update-blocked") !== null).toBe(held);
  });
});

describe("HUD corner", () => {
  it("stores the corner and sends the HUD switches with it", async () => {
    bridge = installFakeBridge({ answers: { set_native_hud_modules: { value: null } } });
    const container = await mount();
    await click(query(container, "[data-choice=corner] button:nth-child(4)"));
    const sent = bridge.calls.find((call) => call.cmd === "set_native_hud_modules")?.args.modules;
    expect(sent).toMatchObject({
      benchCorner: "bottom-right",
      wardReminder: false,
      relics: true,
      jungleRoute: true,
    });
    expect(JSON.parse(localStorage.getItem("lumenvault-overlay-prefs") ?? "{}").corner).toBe("bottom-right");
  });
});

const match = (matchId: string): MatchRecord =>
  ({
    v: 6,
    matchId,
    owner: "me",
    ts: Date.parse("2026-05-01"),
    queueId: 420,
    win: true,
  }) as unknown as MatchRecord;

describe("archive card", () => {
  async function seededArchive() {
    archiveWindow = openArchiveWindow("native");
    await appendMatchRecords([match("EUW1_1"), match("EUW1_2")]);
  }

  it("arms delete on the first click and deletes on the second", async () => {
    await seededArchive();
    localStorage.setItem("lumenvault-skins-v1", "{}");
    const container = await mount({ puuid: "me" });
    await waitFor(() =>
      expect(container.querySelector("[data-counter='archive.matches'] dd")?.textContent).toBe("2"),
    );
    const remove = query<HTMLButtonElement>(container, ".settings-archive-delete");
    await click(remove);
    expect(remove.textContent).toBe("Sure? Click again");
    expect(archiveWindow?.native.text("matches-v1.ndjson")).not.toBe("");
    expect(container.querySelector(".settings-archive-message")).toBeNull();
    await click(remove);
    await waitFor(() =>
      expect(container.querySelector(".settings-archive-message")?.textContent).toBe("Archive deleted."),
    );
    expect(remove.textContent).toBe("Delete archive");
    expect(localStorage.getItem("lumenvault-skins-v1")).toBeNull();
    await waitFor(() =>
      expect(container.querySelector(".settings-archive-empty")?.textContent).toBe("No matches saved yet."),
    );
  });

  it("writes the export beside the archive inside the shell", async () => {
    await seededArchive();
    const container = await mount({ puuid: "me" });
    const exportButton = query<HTMLButtonElement>(container, ".settings-archive-export");
    await waitFor(() => expect(exportButton.disabled).toBe(false));
    await click(exportButton);
    await waitFor(() =>
      expect(container.querySelector(".settings-archive-message")?.textContent).toMatch(/export-v1\.json$/),
    );
    expect(JSON.parse(archiveWindow?.native.text("export-v1.json") ?? "{}").matches).toHaveLength(2);
  });

  // The export's race with a clear in another window cannot be staged through the real export, so
  // the export step is replaced; the clear and its lifecycle are real.
  it.each([
    ["a real clear", true, "Archive deleted."],
    ["another change", false, "Export stopped because the archive changed. Try again."],
  ])("a cancelled export after %s says so", async (_name, clears, text) => {
    await seededArchive();
    const actions: ArchiveActions = {
      stats: archiveInfo,
      clear: clearArchive,
      exportArchive: async () => {
        if (clears) await clearArchive();
        return { status: "cancelled", json: "", written: false };
      },
    };
    const container = await mount({ puuid: "me", archiveActions: actions });
    const exportButton = query<HTMLButtonElement>(container, ".settings-archive-export");
    await waitFor(() => expect(exportButton.disabled).toBe(false));
    await click(exportButton);
    await waitFor(() => expect(container.querySelector(".settings-archive-message")?.textContent).toBe(text));
  });

  it("shows an empty archive without an own account id", async () => {
    await seededArchive();
    const container = await mount({ puuid: null });
    expect(container.querySelector(".settings-archive-empty")).not.toBeNull();
    expect(query<HTMLButtonElement>(container, ".settings-archive-export").disabled).toBe(true);
  });
});
