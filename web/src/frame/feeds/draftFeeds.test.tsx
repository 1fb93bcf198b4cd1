import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../../test/archive/archiveWindow";
import { render, waitFor, type Rendered } from "../../../test/render";
import { readAdvice } from "../../archive/adviceLedger";
import { draftAdviceEntry } from "../../draftRoom/advice";
import { testDraft } from "../../draftRoom/readouts/testDrafts";
import { banSuggestions, poolRecommendation, useDraftAdviceFeed } from "./draftFeeds";

let window_: ArchiveWindow | null = null;
let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  window_?.close();
  window_ = null;
});

const draft = testDraft({ Top: "garen" }, { ADC: "caitlyn" });
const pool = poolRecommendation(draft, [], 50, { Top: [], Jungle: [], Mid: [], ADC: [], Support: [] }, null);

describe("draft engine rows", () => {
  it("ranks the player's pool without enemies and suggests bans without taken champions", () => {
    expect(pool.length).toBeGreaterThan(0);
    expect(pool.map((entry) => entry.adc)).not.toContain("caitlyn");
    const bans = banSuggestions(draft, pool[0]!.adc, [], ["jinx"]);
    expect(bans.length).toBeLessThanOrEqual(9);
    expect(bans.map((entry) => entry.champion)).not.toContain("jinx");
    expect(bans.map((entry) => entry.champion)).not.toContain(pool[0]!.adc);
  });

  it("makes the advice entry of the lobby with its fixed fields", () => {
    const entry = draftAdviceEntry({
      lobbySessionId: "lcu-gameId-1",
      owner: "me",
      now: 5,
      draft,
      gameMode: "sr",
      patch: "16.16",
      pool,
      bans: [{ champion: "zed" }],
      champion: "jinx",
      loadoutId: "draft_best",
      keystone: "Lethal Tempo",
      coreItems: [],
      metaTrustedRows: 0,
      personalGames: null,
    });
    expect(entry).toMatchObject({
      v: 1,
      decisionContract: "scoped-evidence-residual-v1",
      outcome: "pending",
      chosenChampionName: "Jinx",
      recommendedBans: ["zed"],
      roleSource: "riot-position",
      firstItem: null,
    });
    expect(entry.recommendedPicks.length).toBe(Math.min(5, pool.length));
  });
});

describe("advice record", () => {
  it("is written once per lobby even when the final stage is entered again", async () => {
    window_ = openArchiveWindow("indexeddb");
    let setLocked: (locked: boolean) => void = () => {};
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
        (now) =>
          draftAdviceEntry({
            lobbySessionId: "lobby-1",
            owner: "me",
            now,
            draft,
            gameMode: "sr",
            patch: "16.16",
            pool,
            bans: [],
            champion: "jinx",
            loadoutId: "draft_best",
            keystone: null,
            coreItems: null,
            metaTrustedRows: null,
            personalGames: null,
          }),
      );
      return null;
    }
    rendered = await render(<Probe />);
    await waitFor(async () => expect(await readAdvice("me")).toHaveLength(1));
    await act(async () => setLocked(false));
    await act(async () => setLocked(true));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(await readAdvice("me")).toHaveLength(1);
  });
});
