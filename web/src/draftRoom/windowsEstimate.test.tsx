// The main window's draft page and the draft window alone show one win estimate for one lobby: each
// built the way its window builds it (the frame's feeds over the archive it read for the linked
// account; the window alone over its own archive read), with another account's games of the same
// lobbies in the archive, every result the other way round.
import { useEffect } from "react";
import { describe, expect, it } from "vitest";
import { finalSession, status } from "../../test/draftSessions";
import { draftWindowCase } from "../../test/draft/draftWindowTest";
import { lockedVarusAgainstCaitlyn, measuredMatchupGames, VARUS } from "../../test/draft/matchupRecords";
import { bottomLaneGames } from "../../test/draft/synergyRecords";
import { installFakeBridge } from "../../test/fakeBridge";
import { render, waitFor } from "../../test/render";
import { selectAccount, upsertAccount } from "../account/accountBook";
import { useAccountBook } from "../account/useAccountBook";
import { MATCHES_FILE } from "../archive/files";
import { resetLifecyclePageState } from "../archive/lifecycle";
import { loadArchiveBundle } from "../archive/matchStore";
import type { MatchRecord } from "../archive/recordTypes";
import { champSelectPhaseState, draftFromSession } from "../draft";
import { useInstalledDraftEngineData, type DraftEngineData } from "../feeds/draftEngineData";
import { useMainWindowFeeds } from "../feeds/useMainWindowFeeds";
import FrameDraftPage from "../frame/FrameDraftPage";
import { RootView } from "../frame/RootView";
import { DEFAULT_USER_PREFS } from "../prefs/userPrefs";

const OWNER = "c0ffee00-1111-4222-8333-944445555666";
const PATCH = "16.16.1";
const harness = draftWindowCase();

/** The same games played on another account, every result the other way round. */
const flipped = (records: Record<string, unknown>[]) =>
  records.map((record) => ({
    ...record,
    owner: "someone-else",
    matchId: `EUW1_${String(record.matchId).slice(4)}`,
    win: !record.win,
    roster: (record.roster as { w: boolean }[]).map((entry) => ({ ...entry, w: !entry.w })),
  }));

/** The final lobby with the player moved to the top lane. */
function finalOnTop() {
  const session = finalSession();
  session.localPlayerCellId = 0;
  return session;
}

// Lobby, session, the player's locked champion, the player's cell, the archive's own games and
// whether the seats show a measured duo.
const lobbies: Array<[string, () => unknown, number, number, Record<string, unknown>[], boolean]> = [
  ["the final lobby with a measured bottom duo", finalSession, 222, 3, bottomLaneGames(OWNER), true],
  ["Varus locked against Caitlyn", lockedVarusAgainstCaitlyn, VARUS, 3, measuredMatchupGames(OWNER), false],
  [
    "the final lobby with both lanes and the duo measured",
    finalSession,
    222,
    3,
    [...bottomLaneGames(OWNER), ...measuredMatchupGames(OWNER)],
    true,
  ],
  ["the final lobby seen from the top lane", finalOnTop, 86, 0, measuredMatchupGames(OWNER), false],
];

let seen: DraftEngineData | null = null;
/** Follows the engine tables in force, so a window's estimate is read only once its own are installed. */
function TablesProbe() {
  const tables = useInstalledDraftEngineData();
  useEffect(() => {
    seen = tables;
  });
  return null;
}

const room = () => harness.rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
const meterPct = () => Number(room()?.querySelector<HTMLElement>("[data-testid=win-meter]")?.dataset.allyPct);

/**
 * Waits for the window's own tables, measured from its archive read, to replace those in force
 * before, and reads its meter.
 */
async function settledPct(before: DraftEngineData | null, duo: boolean): Promise<number> {
  await waitFor(() => {
    expect(seen).not.toBe(before);
    expect(seen?.matchups?.matches).toBeGreaterThan(0);
  }, 60_000);
  await waitFor(() => expect(Number.isFinite(meterPct())).toBe(true), 30_000);
  // The seats' duo figures come with the synergy table the window scores with.
  const seats = () => room()!.querySelector("[data-testid=seat-synergy]")?.textContent ?? "";
  if (duo) await waitFor(() => expect(seats()).toContain("Thresh"), 30_000);
  return meterPct();
}

/** The account the player linked, which both windows read from the shared storage. */
function linkOwner() {
  selectAccount(OWNER, upsertAccount({ puuid: OWNER, gameName: "Me", tagLine: "TR1", region: "tr1" }));
  localStorage.setItem(
    "lumenvault-linked-account",
    JSON.stringify({ puuid: OWNER, gameName: "Me", tagLine: "TR1", region: "tr1" }),
  );
}

/** Each window is a page of its own: the archive lifecycle one page kept is not the next one's. */
function close() {
  resetLifecyclePageState();
  harness.rendered?.unmount();
  harness.rendered = null;
  harness.bridge?.uninstall();
  harness.bridge = null;
}

async function mainWindowPct(raw: unknown, locked: number, cell: number, duo: boolean): Promise<number> {
  harness.bridge = installFakeBridge({ windowLabel: "main", answers: harness.native.answers });
  // The frame's archive: what it read for the linked account.
  const records: readonly MatchRecord[] = (await loadArchiveBundle(OWNER)).snapshot.matches;
  const draft = draftFromSession(raw, PATCH, { queueId: 420 })!;
  const phaseState = champSelectPhaseState(raw);
  const selectedChampion = draft.allyTeam.find((seat) => seat.lane === draft.playerRole)?.champion ?? null;
  const live = {
    clientState: "champ-select" as const,
    liveDraft: draft,
    phaseState,
    selectedChampion: locked ? selectedChampion : null,
    lobbySessionId: `lobby-${cell}-${locked}`,
  };
  function MainWindow() {
    const account = useAccountBook({
      service: null,
      preferenceRegion: "tr1",
      changePreferenceRegion: () => undefined,
      moveArchiveOwner: async () => 0,
    });
    const feeds = useMainWindowFeeds({
      desktop: true,
      page: "draft",
      clientState: "champ-select",
      gameflowPhase: "ChampSelect",
      draft,
      liveActive: true,
      phaseState,
      lobbySessionId: live.lobbySessionId,
      selectedChampion: live.selectedChampion,
      gameSession: null,
      dataPatch: PATCH,
      records,
      prefs: { ...DEFAULT_USER_PREFS, region: "tr1" },
      t: (key) => key,
      service: null,
      loadDataVersion: async () => PATCH,
      account,
    });
    return (
      <FrameDraftPage
        feeds={{ ...feeds, learnedAllRoles: null, patchChangelog: null as never }}
        live={live as never}
        draft={draft}
        liveActive
      />
    );
  }
  const before = seen;
  harness.rendered = await render(
    <>
      <TablesProbe />
      <MainWindow />
    </>,
  );
  const pct = await settledPct(before, duo);
  close();
  return pct;
}

async function draftWindowPct(raw: unknown, locked: number, cell: number, duo: boolean): Promise<number> {
  harness.bridge = installFakeBridge({
    windowLabel: "draft",
    answers: {
      ...harness.native.answers,
      get_champ_select_status: () => ({ ...status(raw, locked), cell_id: cell }),
    },
  });
  window.history.replaceState(null, "", "/?view=draft");
  const before = seen;
  linkOwner();
  harness.rendered = await render(
    <>
      <TablesProbe />
      <RootView />
    </>,
  );
  const pct = await settledPct(before, duo);
  close();
  return pct;
}

describe("the two windows' win estimate", () => {
  it.each(lobbies)(
    "is one figure for %s",
    async (_name, session, locked, cell, owned, duo) => {
      linkOwner();
      harness.native.setText(
        MATCHES_FILE,
        [...owned, ...flipped(owned)].map((record) => `${JSON.stringify(record)}\n`).join(""),
      );
      const raw = session();
      const main = await mainWindowPct(raw, locked, cell, duo);
      const alone = await draftWindowPct(raw, locked, cell, duo);
      expect(alone).toBe(main);
    },
    120_000,
  );
});
