// A full disk and a read-only data folder, as the native archive answers them, through the real
// match sync to the settings page's text.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { backfillMatches } from "../archive/backfill";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { matchDocument } from "../../test/archive/matchDocuments";
import { render, type Rendered } from "../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import { SyncLine } from "./ArchiveSyncLine";
import { StorageBadge } from "./StorageBadge";

let fake: FakeStatsService;
let window_: ArchiveWindow;
let shown: Rendered | null = null;

beforeAll(async () => {
  fake = await startFakeStatsService();
});
afterAll(async () => {
  await fake.close();
});
beforeEach(() => {
  fake.reset();
  window_ = openArchiveWindow("native");
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
});
afterEach(() => {
  shown?.unmount();
  shown = null;
  window_.close();
  vi.restoreAllMocks();
});

const refuse = (commands: readonly string[], text: string) => {
  for (const command of commands) {
    window_.bridge?.setAnswer(command, () => {
      throw text;
    });
  }
};

describe("a data folder that cannot be written", () => {
  it.each([
    {
      folder: "full",
      // New matches to store: their append fails.
      matches: ["TR1_2", "TR1_1"],
      refused: ["archive_append"],
      error: "archive append failed: No space left on device",
      line: "History sync failed: disk full.",
      badge: "Storage problem: the disk is full",
    },
    {
      folder: "read-only",
      // Nothing new: only the checkpoint is written, and that fails.
      matches: [],
      refused: ["archive_append", "archive_write", "archive_transaction"],
      error: "archive commit failed: Read-only file system",
      line: "History sync failed: the data folder is read-only.",
      badge: "Storage problem: the data folder is read-only",
    },
  ])("a $folder folder is said on the page", async ({ matches, refused, error, line, badge }) => {
    fake.setHistory("me", matches);
    for (const id of matches) fake.setMatch(id, matchDocument(id));
    refuse(refused, error);
    const result = await backfillMatches({
      provider: new RiotDataProvider(fake.base, "0123456789abcdef".repeat(4)),
      puuid: "me",
      minIntervalMs: 0,
      timelineBudget: 0,
      upgradeBudget: 0,
    });
    expect(result).toMatchObject({ stop: "error", message: error });
    const sync = { syncing: false, stop: result.stop, added: result.added, message: result.message };
    shown = await render(
      <div>
        <StorageBadge sync={sync} />
        <SyncLine sync={sync} />
      </div>,
    );
    expect(shown.container.textContent).toBe(badge + line);
  });

  it("keeps the plain texts when the data folder is not the cause", async () => {
    const sync = { syncing: false, stop: "error", added: 0, message: "RiotDataProvider request failed: /x (500)" };
    shown = await render(
      <div>
        <StorageBadge sync={sync} />
        <SyncLine sync={sync} />
      </div>,
    );
    expect(shown.container.textContent).toBe("Stored on this computerHistory sync failed.");
  });
});
