import { act } from "react";
import { describe, expect, it } from "vitest";
import { finalSession, pickTurnSession, status } from "../../test/draftSessions";
import { draftWindowCase } from "../../test/draft/draftWindowTest";
import { installFakeBridge, type FakeAnswer } from "../../test/fakeBridge";
import { render, waitFor } from "../../test/render";
import {
  CLEAR_COMPLETE_KEY,
  CLEAR_PENDING_KEY,
  EPOCH_KEY,
  MATCHES_FILE,
  SYNERGY_SNAPSHOT_KEY,
} from "../archive/files";
import { championsForRole } from "../data/champions/catalogue";
import { gamePatchLabel } from "../data/gamePatch";
import { RootView } from "../frame/RootView";
import { dataSyncChannel } from "../staticData/syncStatus";
import { bottomLaneGames } from "../../test/draft/synergyRecords";
import { readDraftArchive } from "./useDraftArchive";

const OWNER = "c0ffee00-1111-4222-8333-944445555666";
const harness = draftWindowCase();

const line = (matchId: string, extra: Record<string, unknown> = {}) =>
  `${JSON.stringify({ v: 6, matchId, owner: OWNER, ts: 1, ...extra })}\n`;

function install(answers: Record<string, FakeAnswer> = {}, windowLabel = "main") {
  harness.bridge = installFakeBridge({ windowLabel, answers: { ...harness.native.answers, ...answers } });
}
const chunkReads = () => harness.bridge!.calls.filter((call) => call.cmd === "archive_read_chunk").length;

describe("the draft window's archive reads", () => {
  const realChunk = () =>
    harness.native.answers.archive_read_chunk as (args: Record<string, unknown>) => unknown;
  const movingLifecycle = (moves: number) => {
    let moved = 0;
    return (args: Record<string, unknown>) => {
      if (moved < moves) localStorage.setItem(EPOCH_KEY, String(++moved));
      return realChunk()(args);
    };
  };

  it.each([
    ["a quiet archive", {}, undefined, ["TR1_1", "TR1_2", "TR1_3"], 1],
    ["a lifecycle that moves once", {}, movingLifecycle(1), ["TR1_1", "TR1_2", "TR1_3"], 2],
    ["a lifecycle that moves on every try", {}, movingLifecycle(3), null, 3],
    ["a pending clear", { [CLEAR_PENDING_KEY]: "1|5|oabc" }, undefined, null, 0],
    ["a failing read", {}, { error: "archive-io" } as FakeAnswer, null, 1],
  ])("%s", async (_name, stored, chunk, expected, reads) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    harness.native.setText(
      MATCHES_FILE,
      line("TR1_1") + line("TR1_2", { owner: "someone-else" }) + line("TR1_3"),
    );
    install(chunk ? { archive_read_chunk: chunk } : {});
    const read = await readDraftArchive(OWNER);
    expect(read === null ? null : read.all.map((record) => record.matchId).sort()).toEqual(expected);
    if (read) expect(read.owned.map((record) => record.matchId).sort()).toEqual(["TR1_1", "TR1_3"]);
    expect(chunkReads()).toBe(reads);
  });
});

describe("draft window with its own archive", () => {
  const room = () => harness.rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
  const favourite = championsForRole("ADC")
    .filter((id) => id !== "jinx")
    .at(-1)!;
  const games = (count: number, wins: number) =>
    Array.from({ length: count }, (_, index) =>
      line(`TR1_${index}`, {
        champion: favourite,
        role: "ADC",
        win: index < wins,
        kills: 8,
        deaths: 2,
        assists: 9,
      }),
    ).join("");
  const storageEvent = (key: string, newValue: string | null) =>
    act(() => window.dispatchEvent(new StorageEvent("storage", { key, newValue })));

  it("ranks with the linked account's archive games and reads again when another window moves the lifecycle", async () => {
    localStorage.setItem(
      "lumenvault-linked-account",
      JSON.stringify({ puuid: OWNER, gameName: "Me", tagLine: "TR1", region: "tr1" }),
    );
    install({ get_champ_select_status: () => status(pickTurnSession()) }, "draft");
    window.history.replaceState(null, "", "/?view=draft");
    harness.rendered = await render(<RootView />);
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 25_000);
    const plain = room()!.dataset.recommended;
    expect(plain).not.toBe(favourite);
    await waitFor(() => expect(chunkReads()).toBeGreaterThanOrEqual(1));

    harness.native.setText(MATCHES_FILE, games(60, 48));
    const before = chunkReads();
    // A snapshot write alone must not read; the lifecycle move after it reads exactly once, so a
    // read started by the snapshot event would show as a second chunk read once the room updates.
    storageEvent(SYNERGY_SNAPSHOT_KEY, "{}");
    localStorage.setItem(EPOCH_KEY, "4");
    storageEvent(EPOCH_KEY, "4");
    await waitFor(() => expect(room()!.dataset.recommended).toBe(favourite), 10_000);
    expect(chunkReads()).toBe(before + 1);
  }, 60_000);

  it("scores the seats with the synergy of archive games that an archive clear elsewhere brought in", async () => {
    localStorage.setItem(
      "lumenvault-linked-account",
      JSON.stringify({ puuid: OWNER, gameName: "Me", tagLine: "TR1", region: "tr1" }),
    );
    install({ get_champ_select_status: () => status(finalSession(), 222) }, "draft");
    window.history.replaceState(null, "", "/?view=draft");
    harness.rendered = await render(<RootView />);
    await waitFor(() => expect(room()?.dataset.stage).toBe("final"), 25_000);
    await waitFor(() => expect(chunkReads()).toBeGreaterThanOrEqual(1));
    const seats = () => room()!.querySelector("[data-testid=seat-synergy]")?.textContent ?? "";
    expect(seats()).toBe("");

    harness.native.setText(
      MATCHES_FILE,
      bottomLaneGames(OWNER)
        .map((record) => `${JSON.stringify(record)}\n`)
        .join(""),
    );
    localStorage.setItem(CLEAR_COMPLETE_KEY, "1");
    storageEvent(CLEAR_COMPLETE_KEY, "1");
    await waitFor(() => expect(seats()).toContain("Thresh"), 10_000);
  }, 60_000);
});

describe("the draft window's games are the main window's", () => {
  // The main window's frame hands its page the linked account's games only; alone, the draft window
  // reads the same ones, so another account's games in the archive change nothing it scores.
  const lines = (records: Record<string, unknown>[]) =>
    records.map((record) => `${JSON.stringify(record)}\n`).join("");
  /** Another account's games of the same lobbies, every result the other way round. */
  const otherAccount = () =>
    bottomLaneGames("someone-else").map((record) => ({
      ...record,
      matchId: `EUW1_${String(record.matchId).slice(4)}`,
      win: !record.win,
      roster: (record.roster as { w: boolean }[]).map((entry) => ({ ...entry, w: !entry.w })),
    }));

  async function seatsWith(archive: string): Promise<string> {
    localStorage.setItem(
      "lumenvault-linked-account",
      JSON.stringify({ puuid: OWNER, gameName: "Me", tagLine: "TR1", region: "tr1" }),
    );
    harness.native.setText(MATCHES_FILE, archive);
    install({ get_champ_select_status: () => status(finalSession(), 222) }, "draft");
    window.history.replaceState(null, "", "/?view=draft");
    harness.rendered = await render(<RootView />);
    const room = () => harness.rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
    await waitFor(() => expect(room()?.dataset.stage).toBe("final"), 25_000);
    const seats = () => room()!.querySelector("[data-testid=seat-synergy]")?.textContent ?? "";
    await waitFor(() => expect(seats()).toContain("Thresh"), 10_000);
    return seats();
  }

  it("scores the seats alike whatever other accounts' games the archive holds", async () => {
    const own = await seatsWith(lines(bottomLaneGames(OWNER)));
    harness.rendered!.unmount();
    harness.rendered = null;
    harness.bridge?.uninstall();
    const mixed = await seatsWith(lines([...bottomLaneGames(OWNER), ...otherAccount()]));
    expect(mixed).toBe(own);
  }, 90_000);
});

describe("draft window's patch", () => {
  it("follows the champion data to a new version, and ignores other slices", async () => {
    install({ get_champ_select_status: () => status(pickTurnSession()) }, "draft");
    window.history.replaceState(null, "", "/?view=draft");
    harness.rendered = await render(<RootView />);
    const room = () => harness.rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 25_000);
    const header = () => room()!.querySelector(".draft-header")?.textContent ?? "";
    expect(header()).not.toContain(gamePatchLabel("16.42.1"));
    act(() => {
      dataSyncChannel.publish({ phase: "updated", slice: "items", version: "16.41.1", source: "network" });
    });
    act(() => {
      dataSyncChannel.publish({
        phase: "updated",
        slice: "champions",
        version: "16.42.1",
        source: "network",
      });
    });
    await waitFor(() => expect(header()).toContain(gamePatchLabel("16.42.1")), 5_000);
    expect(header()).not.toContain(gamePatchLabel("16.41.1"));
  }, 40_000);
});

describe("draft window's discoveries", () => {
  it("opens the discoveries panel on demand and says when the archive holds none", async () => {
    harness.native.setText(
      MATCHES_FILE,
      line("TR1_1", { champion: "jinx", role: "ADC", queueId: 420, duration: 1800 }),
    );
    install({ get_champ_select_status: () => status(pickTurnSession()) }, "draft");
    window.history.replaceState(null, "", "/?view=draft");
    harness.rendered = await render(<RootView />);
    const room = () => harness.rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
    await waitFor(() => expect(room()?.dataset.stage).toBe("pick"), 25_000);
    const panel = () => room()!.querySelector("[data-testid=draft-discoveries]");
    expect(panel()).toBeNull();
    const toggle = room()!.querySelector<HTMLButtonElement>(".draft-discoveries-toggle")!;
    await act(async () => toggle.click());
    expect(toggle.getAttribute("aria-pressed")).toBe("true");
    await waitFor(() => expect(panel()?.textContent).toBe("No discoveries in your games yet."), 10_000);
    await act(async () => toggle.click());
    expect(panel()).toBeNull();
  }, 40_000);
});
