// The room's loadout reaches the main window while the player sits on another page: the room
// writes it for the lobby, the main window's feeds push it, and it goes when the lobby ends.
import { Suspense, useEffect, useState } from "react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { ArchiveWindow } from "../../test/archive/archiveWindow";
import { openMainWindow, useFrameAccountBook } from "../../test/feeds/mainWindowShell";
import { champSelectDraftPage } from "../../test/draft/champSelectDraftPage";
import { FINALIZED_PHASE } from "../../test/draft/phases";
import { finalSession } from "../../test/draftSessions";
import { render, waitFor, type Rendered } from "../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { DraftPage } from "../frame/DraftPage";
import { useMainWindowFeeds } from "../feeds/useMainWindowFeeds";
import { DEFAULT_USER_PREFS, USER_PREFS_KEY } from "../prefs/userPrefs";
import { readActiveLoadout } from "../sharedRecords/buildChoiceRecords";
import { RiotDataProvider } from "../stats/RiotDataProvider";

const LOBBY = "lcu-gameId-7010";
const { draft, page } = champSelectDraftPage(finalSession(), { lobby: LOBBY, lockedId: "jinx" });

let service: FakeStatsService;
let window_: ArchiveWindow;
let rendered: Rendered | null = null;

beforeAll(async () => {
  service = await startFakeStatsService();
});
afterAll(async () => {
  await service.close();
});
beforeEach(() => {
  window_ = openMainWindow();
  for (const cmd of ["import_rune_page", "import_item_set", "import_summoner_spells"]) {
    window_.bridge!.setAnswer(cmd, { value: { ok: true, message: "" } });
  }
});
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  window_.close();
  service.reset();
  vi.restoreAllMocks();
});

const calls = (cmd: string) => window_.bridge!.calls.filter((call) => call.cmd === cmd);

/** The draft window's room for the lobby, until the test ends the session. */
let endSession: () => void = () => undefined;
function DraftWindow() {
  const [live, setLive] = useState(true);
  useEffect(() => {
    endSession = () => setLive(false);
  });
  if (live) return page({ evidence: { settled: true, communityMeta: null } });
  return (
    <Suspense fallback={null}>
      <DraftPage
        clientState="waiting"
        liveActive={false}
        draft={draft}
        snapshot={{ draft: null, meta: null, lockedId: null, lobbySessionId: null }}
        champion="jinx"
        paths={[]}
        selectedPathId={null}
        liveGuidance={null}
      />
    </Suspense>
  );
}

/** The main window on the home page during the same champion select. */
function MainWindow({ provider }: { provider: RiotDataProvider }) {
  const account = useFrameAccountBook(provider);
  useMainWindowFeeds({
    desktop: true,
    page: "home",
    clientState: "champ-select",
    gameflowPhase: "ChampSelect",
    draft,
    liveActive: true,
    phaseState: FINALIZED_PHASE,
    lobbySessionId: LOBBY,
    selectedChampion: "jinx",
    gameSession: null,
    dataPatch: "16.16.1",
    records: [],
    prefs: { ...DEFAULT_USER_PREFS, region: "euw1", autoPushLoadout: true },
    t: (key) => key,
    service: provider,
    loadDataVersion: async () => "16.16.1",
    account,
  });
  return null;
}

describe("the draft room's active loadout", () => {
  it("is pushed by the main window on another page, and cleared when the lobby ends", async () => {
    localStorage.setItem(USER_PREFS_KEY, JSON.stringify({ autoPushLoadout: true }));
    const provider = new RiotDataProvider(service.base, "0123456789abcdef".repeat(4));
    provider.setRegion("euw1");
    rendered = await render(
      <>
        <DraftWindow />
        <MainWindow provider={provider} />
      </>,
    );
    await waitFor(() => expect(readActiveLoadout(LOBBY, "jinx")).not.toBeNull(), 25_000);
    expect(readActiveLoadout(LOBBY, "jinx")!.fingerprint).toBeTruthy();
    await waitFor(() => expect(calls("import_rune_page")).toHaveLength(1), 25_000);
    expect(calls("import_item_set")).toHaveLength(1);

    endSession();
    await waitFor(() => expect(localStorage.getItem("lumenvault-active-loadout-bridge-v1")).toBeNull());
  }, 60_000);
});
