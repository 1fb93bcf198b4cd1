import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { RootView } from "../frame/RootView";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { render, waitFor, type Rendered } from "../../test/render";
import { askReleaseSmokeEnabled, forgetReleaseSmokeProbe } from "./reporter";
import type { ReleaseSmokeSnapshot } from "./snapshot";

const ARCHIVE = readFileSync(
  resolve(__dirname, "../../../tests/app/fixtures/release-smoke-archive.ndjson"),
  "utf8",
);

// A champion-select session as the self-test's built-in one: no client account behind it.
const SESSION = {
  gameId: 0,
  id: "f1ab50d3-ad5f-4fa1-ad8a-03bea193123d",
  localPlayerCellId: 0,
  myTeam: [{ cellId: 0, assignedPosition: "bottom", championId: 0 }],
  theirTeam: [],
  actions: [[{ type: "pick", actorCellId: 0, championId: 0, completed: false, isInProgress: true }]],
  timer: { phase: "BAN_PICK", adjustedTimeLeftInPhase: 30_000 },
};

describe("the frame in self-test mode", () => {
  let shown: Rendered | null = null;
  let archive: ArchiveWindow | null = null;
  afterEach(() => {
    shown?.unmount();
    shown = null;
    archive?.close();
    archive = null;
    localStorage.clear();
    forgetReleaseSmokeProbe();
  });

  it.each([
    [true, String(ARCHIVE.trim().split("\n").length)],
    [false, "0"],
  ])(
    "reads the archive during the built-in draft when the mode is %s",
    async (mode, matches) => {
      archive = openArchiveWindow("native");
      archive.native.setText("matches-v1.ndjson", ARCHIVE);
      archive.bridge?.setAnswer("release_smoke_enabled", { value: mode });
      archive.bridge?.setAnswer("get_gameflow_phase", { value: "ChampSelect" });
      archive.bridge?.setAnswer("get_champ_select_status", {
        value: { connected: true, locked_champion_id: null, cell_id: 0, queue_id: 420, raw: SESSION },
      });
      shown = await render(<RootView />);
      const shell = () => shown?.container.querySelector<HTMLElement>(".lv-shell");
      // The frame's first load compiles a large module graph; a busy machine needs a while.
      await waitFor(() => expect(shell()?.dataset.clientState).toBe("champ-select"), 90_000);
      await waitFor(() => expect(shell()?.dataset.archiveMatches).toBe(matches));
      if (!mode) {
        // Once the frame holds the mode's answer it has chosen whether to read: it must not have.
        await act(async () => {
          await askReleaseSmokeEnabled();
        });
        expect(archive.bridge?.calls.filter((call) => call.cmd.startsWith("archive_read"))).toEqual([]);
        expect(shell()?.dataset.archiveMatches).toBe("0");
      }
    },
    180_000,
  );

  it("reports the same complete snapshot from the frame and its draft page", async () => {
    archive = openArchiveWindow("native");
    archive.native.setText("matches-v1.ndjson", ARCHIVE);
    const bridge = archive.bridge!;
    bridge.setAnswer("release_smoke_enabled", { value: true });
    bridge.setAnswer("release_smoke_report", { value: null });
    bridge.setAnswer("get_gameflow_phase", { value: "ChampSelect" });
    bridge.setAnswer("get_champ_select_status", {
      value: { connected: true, locked_champion_id: null, cell_id: 0, queue_id: 420, raw: SESSION },
    });
    shown = await render(<RootView />);
    const latest = (surface: string) =>
      bridge.calls
        .filter((call) => call.cmd === "release_smoke_report")
        .map((call) => call.args as { surface: string; snapshot: ReleaseSmokeSnapshot })
        .filter((report) => report.surface === surface)
        .at(-1)?.snapshot;
    await waitFor(() => {
      expect(latest("main")).toBeDefined();
      expect(latest("draft")).toBeDefined();
      expect(latest("draft")).toEqual(latest("main"));
    }, 90_000);
    const main = latest("main")!;
    expect(main.topN).toHaveLength(5);
    expect(main.synergy.rolePairCount).toBeGreaterThan(0);
    expect(main.synergy.matches).toBe(ARCHIVE.trim().split("\n").length);
    expect(main.synergy.scales.length).toBeGreaterThan(0);
    expect(main.loadout).toMatch(/^[0-9a-f]{8}$/);
    expect(main.checklist).toMatchObject({
      sessionId: main.draft.sessionId,
      champion: main.draft.selectedChampion,
    });
  }, 180_000);
});
