import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { trackedAdviceWrites } from "../../test/archive/adviceWrites";
import { render, type Rendered } from "../../test/render";
import { readAdvice } from "../archive/adviceLedger";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import { testDraft } from "../../test/draft/drafts";
import { adviceEntryOf } from "./draftAdvice";
import { useDraftAdviceFeed } from "./draftFeeds";

let window_: ArchiveWindow | null = null;
let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  window_?.close();
  window_ = null;
});

const draft = testDraft({ Top: "garen" }, { ADC: "caitlyn" });
const pool = [{ adc: "jinx", score: 70 }] as unknown as ScoredCandidate[];

describe("advice record", () => {
  it("is written once per lobby even when the final stage is entered again", async () => {
    window_ = openArchiveWindow("indexeddb");
    let setLocked: (locked: boolean) => void = () => {};
    const writes = trackedAdviceWrites();
    function Probe() {
      const [locked, set] = useState(true);
      setLocked = set;
      useDraftAdviceFeed(
        {
          desktop: true,
          liveLobby: true,
          draftPageHandles: false,
          pickLockedWithFinalBuild: locked,
          activeLoadoutExists: true,
        },
        "lobby-1::jinx",
        () =>
          adviceEntryOf({
            lobbySessionId: "lobby-1",
            owner: "me",
            draft,
            dataPatch: "16.16.1",
            champion: "jinx",
            loadoutId: "draft_best",
            option: { rune: { keystone: "Lethal Tempo" } },
            pool,
            bans: [],
            merged: null,
            personalGames: null,
          }),
        writes.write,
      );
      return null;
    }
    rendered = await render(<Probe />);
    expect(await writes.settled()).toEqual([true]);
    await act(async () => setLocked(false));
    await act(async () => setLocked(true));
    await writes.settled();
    expect(await readAdvice("me")).toHaveLength(1);
  });
});
