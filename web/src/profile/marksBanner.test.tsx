import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { record } from "../../test/personal/records";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import type { MatchRecord } from "../archive/recordTypes";
import { loadMarksStore } from "../marks/marksStore";
import { ProfileView } from "./ProfileView";

const games = (n: number) => Array.from({ length: n }, (_, index) => record(index));

describe("new-marks banner on the profile page", () => {
  let shown: Rendered | null = null;
  let bridge: FakeBridgeHandle | null = null;
  afterEach(() => {
    shown?.unmount();
    shown = null;
    bridge?.uninstall();
    bridge = null;
    localStorage.clear();
  });

  let setArchive: (archive: { records: readonly MatchRecord[]; loaded: boolean }) => void = () => undefined;
  function Profile(props: { records: readonly MatchRecord[]; loaded: boolean }) {
    const [archive, set] = useState(props);
    setArchive = set;
    return (
      <ProfileView
        linked={null}
        status="demo"
        records={archive.records}
        archiveLoaded={archive.loaded}
        ownPuuid={null}
        statsClient={null}
      />
    );
  }

  async function open(records: readonly MatchRecord[], loaded = true) {
    bridge ??= installFakeBridge({
      answers: {
        get_owned_skins_detailed: { value: [] },
        get_current_ranked_stats: { value: { queues: [] } },
        marks_read: { value: null },
        marks_write: { value: null },
        archive_read: { value: "" },
      },
    });
    shown?.unmount();
    shown = await render(<Profile records={records} loaded={loaded} />);
    await waitFor(() => expect(profile().dataset.marksTotal).toBe("26"));
  }
  const profile = () => shown!.container.querySelector(".lv-profile") as HTMLElement;
  const banner = () => shown!.container.querySelector(".lv-profile-toast")?.textContent ?? null;
  // Every mark the records unlock has its time in the store.
  const recorded = async () =>
    waitFor(() => {
      expect(Number(profile().dataset.marksUnlocked)).toBeGreaterThan(0);
      expect(profile().dataset.marksUnlockTimes).toBe(profile().dataset.marksUnlocked);
    });

  it.each([
    { name: "with the archive read", before: null },
    { name: "before the archive is read", before: [] as MatchRecord[] },
  ])("records the marks already earned without a banner on the first look, $name", async ({ before }) => {
    if (before) {
      await open(before, false);
      await act(async () => setArchive({ records: games(10), loaded: true }));
    } else {
      await open(games(10));
    }
    await recorded();
    await settle();
    expect(banner()).toBeNull();
    expect(Object.keys(loadMarksStore().unlockedAt)).toEqual(
      expect.arrayContaining(["first_spark", "ten_strikes"]),
    );
  });

  it("announces a mark earned after the first look once", async () => {
    await open(games(1));
    await recorded();
    expect(banner()).toBeNull();
    await act(async () => setArchive({ records: games(10), loaded: true }));
    await waitFor(() => expect(banner()).toMatch(/^New marks: .*Ten Strikes/));
    // First Spark was earned before the first look.
    expect(banner()).not.toContain("First Spark");
    // Opened again: the mark is no longer new.
    await open(games(10));
    await settle();
    expect(banner()).toBeNull();
  });
});
