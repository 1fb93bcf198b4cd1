// The feed rows that windows share through web storage: upload runs, lobby evidence and the synergy
// snapshot, against the loopback statistics service and the page's real lifecycle and storage.
import { act, useState } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { render, waitFor, type Rendered } from "../../test/render";
import { startFakeStatsService, type FakeStatsService } from "../../test/stats/fakeStatsService";
import { archiveRecord } from "../../test/uploads/archiveRecords";
import { clearArchive } from "../archive/front";
import { SYNERGY_SNAPSHOT_KEY } from "../archive/files";
import { currentSynergyTable } from "../buildSets/duoSynergy";
import type { DraftSlot, DraftState } from "../draft";
import { RiotDataProvider } from "../stats/RiotDataProvider";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { UploadRunResult } from "../uploads/uploadResults";
import { useEvidenceFeed, type EvidenceFeed } from "./evidenceFeeds";
import { useSynergySnapshotFeed, useSynergyTableFeed } from "./synergyFeeds";
import { UPLOAD_INTERVAL_MS, useUploadRunFeed, useUploadTickFeed } from "./uploadFeeds";

const TOKEN = "0123456789abcdef".repeat(4);
let fake: FakeStatsService;
let archive: ArchiveWindow | null = null;
const views: Rendered[] = [];

beforeAll(async () => {
  fake = await startFakeStatsService();
});
afterAll(async () => {
  await fake.close();
});
afterEach(() => {
  while (views.length > 0) views.pop()?.unmount();
  archive?.close();
  archive = null;
  vi.useRealTimers();
  fake.reset();
});

const records = (count: number) =>
  Array.from({ length: count }, (_, index) =>
    archiveRecord({ matchId: `TR1_${index + 1}`, ts: 1_760_000_000_000 - index * 1000 }),
  );

describe("upload rows", () => {
  it("run when sharing is switched on and again after 5 minutes", async () => {
    archive = openArchiveWindow("memory");
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const client = new RiotDataProvider(fake.base, TOKEN);
    const list = records(3);
    const results: UploadRunResult[] = [];
    let share: (on: boolean) => void = () => {};
    function Probe() {
      const [on, setOn] = useState(false);
      share = setOn;
      const tick = useUploadTickFeed(on);
      const result = useUploadRunFeed(list, on, client, "16.16", tick);
      if (result && results.at(-1) !== result) results.push(result);
      return null;
    }
    views.push(await render(<Probe />));
    expect(fake.calls()).toHaveLength(0);
    await act(async () => share(true));
    await waitFor(() => expect(results).toHaveLength(1));
    expect(results[0]).toMatchObject({ skipped: null, matches: 3 });
    expect(fake.calls().some((call) => call.path.startsWith("/anon/"))).toBe(true);

    // The tick runs again; within 10 minutes of the last run it has nothing to send.
    await act(async () => {
      vi.advanceTimersByTime(UPLOAD_INTERVAL_MS);
    });
    await waitFor(() => expect(results).toHaveLength(2));
    expect(results[1]?.skipped).toBe("already-sent");
  });
});

const slot = (lane: DraftSlot["lane"], champion: string | null): DraftSlot => ({ lane, champion });
const DRAFT = {
  playerRole: "ADC",
  allyTeam: [slot("ADC", "Jinx"), slot("Support", "Thresh")],
  enemyTeam: [slot("ADC", "Caitlyn")],
} as unknown as DraftState;

describe("lobby evidence row", () => {
  it("claims one bundle for the lobby that a second window reads and pins as well", async () => {
    archive = openArchiveWindow("memory");
    const client = new RiotDataProvider(fake.base, TOKEN);
    const seen: Array<EvidenceFeed | null> = [null, null];
    function Probe({ index, session }: { index: number; session: string | null }) {
      seen[index] = useEvidenceFeed({
        client,
        patchKey: "16.16",
        gameMode: "sr",
        draft: DRAFT,
        liveStats: [],
        sessionId: session,
      });
      return null;
    }
    views.push(await render(<Probe index={0} session="lcu-lobby-1" />));
    await waitFor(() => expect(seen[0]?.lobbyBundle).not.toBeNull(), 20_000);
    const bundle = seen[0]!.lobbyBundle!;
    expect(bundle.sessionId).toBe("lcu-lobby-1");
    expect(bundle.contextKey).toBe("16.16::sr");
    await waitFor(() => expect(seen[0]?.pinned).toBe(true));
    expect(seen[0]?.globalSynergy?.cohortRevision).toBe(bundle.cohortRevision);
    expect(seen[0]?.matchupMeta?.cohortRevision).toBe(bundle.cohortRevision);

    views.push(await render(<Probe index={1} session="lcu-lobby-1" />));
    await waitFor(() => expect(seen[1]?.pinned).toBe(true));
    expect(seen[1]?.lobbyBundle?.bundleRevision).toBe(bundle.bundleRevision);
    expect(seen[1]?.globalSynergy?.cohortRevision).toBe(bundle.cohortRevision);
  }, 30_000);

  it("outside a lobby serves the live evidence and claims nothing", async () => {
    archive = openArchiveWindow("memory");
    const client = new RiotDataProvider(fake.base, TOKEN);
    let seen: EvidenceFeed | null = null;
    function Probe() {
      seen = useEvidenceFeed({
        client,
        patchKey: "16.16",
        gameMode: "sr",
        draft: DRAFT,
        liveStats: [],
        sessionId: null,
      });
      return null;
    }
    views.push(await render(<Probe />));
    await waitFor(() => expect(seen?.matchupMeta).not.toBeNull(), 20_000);
    expect(seen!.communityMeta).not.toBeNull();
    expect(seen!.globalSynergy).not.toBeNull();
    expect(seen!.lobbyBundle).toBeNull();
    expect(seen!.pinned).toBe(false);
    expect(localStorage.getItem("lumenvault-lobby-evidence-bundles-v2")).toBeNull();
  }, 30_000);
});

describe("synergy snapshot row", () => {
  it("writes the archive's aggregate, another window reads it, and an archive clear removes it", async () => {
    archive = openArchiveWindow("memory");
    const found: Array<SynergyAggregate | null> = [null, null];
    function Probe({ index, list }: { index: number; list: readonly unknown[] }) {
      const own = useSynergySnapshotFeed({
        records: list,
        patchKey: "16.16",
        gameMode: "sr",
        accountsKey: "k",
      });
      found[index] = useSynergyTableFeed(own, null);
      return null;
    }
    const rolePairs = (meta: SynergyAggregate | null | undefined) =>
      Object.keys(meta?.rolePairs ?? {}).length;
    views.push(await render(<Probe index={0} list={records(25)} />));
    await waitFor(() => expect(localStorage.getItem(SYNERGY_SNAPSHOT_KEY)).not.toBeNull());
    await waitFor(() => expect(rolePairs(found[0])).toBeGreaterThan(0));
    expect(currentSynergyTable()).toBe(found[0]);

    views.push(await render(<Probe index={1} list={[]} />));
    await waitFor(() => expect(rolePairs(found[1])).toBe(rolePairs(found[0])));

    await act(async () => {
      await clearArchive();
    });
    expect(localStorage.getItem(SYNERGY_SNAPSHOT_KEY)).toBeNull();
    await waitFor(() => expect(rolePairs(found[1])).toBe(0));
  });
});
