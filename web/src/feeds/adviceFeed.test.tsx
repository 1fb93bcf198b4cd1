import { afterEach, describe, expect, it } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { trackedAdviceWrites } from "../../test/archive/adviceWrites";
import { render, type Rendered } from "../../test/render";
import { readAdvice } from "../archive/adviceLedger";
import type { AdviceRecord } from "../archive/recordTypes";
import { adviceToRecord, useAdviceRecordFeed } from "./adviceFeed";

let window_: ArchiveWindow | null = null;
let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  window_?.close();
  window_ = null;
});

const entry = {
  v: 1,
  decisionContract: "scoped-evidence-residual-v1",
  lobbySessionId: "feed-lobby",
  owner: "me",
  recordedAt: 1,
  role: "ADC",
  roleSource: "assigned",
  gameMode: "sr",
  patch: "16.16",
  recommendedPicks: [{ champion: "jinx", score: 0.8 }],
  recommendedBans: [],
  chosenChampion: "jinx",
  chosenChampionName: "Jinx",
  loadoutId: "draft_best",
  keystone: 8008,
  firstItem: 6672,
  evidence: {
    cloudRows: null,
    localCommunityRows: null,
    personalGames: 4,
    metaTrustedRows: null,
    personalFit: null,
    cohortRevision: null,
  },
  outcome: "pending",
} satisfies AdviceRecord;

const READY = {
  desktop: true,
  liveLobby: true,
  draftPageHandles: false,
  pickLockedWithFinalBuild: true,
  activeLoadoutExists: true,
};

describe("advice record feed", () => {
  it.each([
    ["everything ready", READY, entry, true],
    ["the draft page handles the lobby", { ...READY, draftPageHandles: true }, entry, false],
    ["no locked pick", { ...READY, pickLockedWithFinalBuild: false }, entry, false],
    ["no linked account", READY, { ...entry, owner: "" }, false],
    ["no recommendation list", READY, { ...entry, recommendedPicks: [] }, false],
  ])("%s", (_name, conditions, candidate, records) => {
    expect(adviceToRecord(conditions, candidate, () => false) !== null).toBe(records);
  });

  it("writes one line for the lobby however often the frame renders", async () => {
    window_ = openArchiveWindow("indexeddb");
    let stamp = 1;
    const clock = () => stamp;
    const writes = trackedAdviceWrites();
    function Probe({ round }: { round: number }) {
      useAdviceRecordFeed(adviceToRecord(READY, { ...entry }), clock, writes.write);
      return <span data-round={round} />;
    }
    rendered = await render(<Probe round={1} />);
    expect(await writes.settled()).toEqual([true]);
    rendered.unmount();
    stamp = 2;
    rendered = await render(<Probe round={2} />);
    await writes.settled();
    expect((await readAdvice("me")).map((line) => line.recordedAt)).toEqual([1]);
  });
});
