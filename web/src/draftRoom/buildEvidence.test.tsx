import { act } from "react";
import { describe, expect, it } from "vitest";
import { learnedOf } from "../../test/buildSets/learnedFixture";
import { IDS, matchRecord } from "../../test/builds/learningFixtures";
import { champSelectDraftPage } from "../../test/draft/champSelectDraftPage";
import { finalSession, status } from "../../test/draftSessions";
import { draftWindowCase } from "../../test/draft/draftWindowTest";
import { installFakeBridge, type FakeAnswer } from "../../test/fakeBridge";
import { render, waitFor } from "../../test/render";
import { MATCHES_FILE } from "../archive/files";
import type { LearnedBuilds } from "../builds/buildLearning";
import { RootView } from "../frame/RootView";
import { readDraftArchive } from "./useDraftArchive";

const OWNER = "c0ffee00-1111-4222-8333-944445555666";
// Off the engine's paths for Jinx and no lethality item, which the tank-heavy enemy team would refuse.
const STATIKK_SHIV = 3087;
const EVIDENCE_SETS = ["pure_archive", "op_discovery", "personal_choice"];

const harness = draftWindowCase();

const room = () => harness.rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
const filledSets = () => (room()?.dataset.buildSets ?? "").split(" ").filter(Boolean);
const calls = (cmd: string) => harness.bridge!.calls.filter((call) => call.cmd === cmd);
const notes = () =>
  [...room()!.querySelectorAll(".draft-personal-note")].map((note) => note.textContent ?? "");

/** Forty of the owner's Jinx games that open with Statikk Shiv, thirty of them won. */
function jinxGames(): string {
  return Array.from({ length: 40 }, (_, index) => {
    const record = matchRecord({
      win: index < 30,
      items: [STATIKK_SHIV, IDS.berserkers, IDS.infinityEdge],
      tl: {
        purchases: [
          [IDS.doransBlade, 0],
          [STATIKK_SHIV, 11],
          [IDS.berserkers, 13],
          [IDS.infinityEdge, 18],
        ],
        skills: [1, 2, 3, 1, 1, 4, 1, 2, 1, 2, 4],
      },
    });
    return `${JSON.stringify({ v: 6, matchId: `TR1_${index}`, owner: OWNER, ts: 1 + index, ...record })}\n`;
  }).join("");
}

async function openDraftWindow(answers: Record<string, FakeAnswer> = {}) {
  localStorage.setItem(
    "lumenvault-linked-account",
    JSON.stringify({ puuid: OWNER, gameName: "Me", tagLine: "TR1", region: "tr1" }),
  );
  harness.bridge = installFakeBridge({
    windowLabel: "draft",
    answers: {
      ...harness.native.answers,
      get_champ_select_status: () => status(finalSession(), 222),
      ...answers,
    },
  });
  window.history.replaceState(null, "", "/?view=draft");
  harness.rendered = await render(<RootView />);
  await waitFor(() => expect(room()?.querySelector("[data-testid=loadout-panel]")).toBeTruthy(), 25_000);
}

describe("evidence build paths in the draft window", () => {
  it("stays with the engine's sets without archive evidence", async () => {
    await openDraftWindow();
    // The room's own archive read is the only source of evidence here: a read queued behind it on
    // the same bridge settles after it, so its answer is in the room when the sets are checked.
    await waitFor(() => expect(calls("archive_read_chunk").length).toBeGreaterThan(0));
    await act(() => readDraftArchive(OWNER));
    expect(filledSets()).toContain("draft_engine");
    expect(filledSets().filter((set) => EVIDENCE_SETS.includes(set))).toEqual([]);
    expect(notes()).toEqual([]);
  }, 40_000);

  it("offers the archive, discovery and played paths, personalises the packages and imports the discovery", async () => {
    harness.native.setText(MATCHES_FILE, jinxGames());
    await openDraftWindow({
      import_rune_page: { value: { ok: true, message: "" } },
      import_item_set: { value: { ok: true, message: "" } },
      import_summoner_spells: { value: { ok: true, message: "" } },
    });
    await waitFor(() => expect(filledSets()).toEqual(expect.arrayContaining(EVIDENCE_SETS)), 20_000);

    // The engine's own path lacks the discovered item: the item set adds it in a block of its own.
    const importButton = room()!.querySelector<HTMLButtonElement>(
      "[data-testid=loadout-runes] .draft-import-button",
    )!;
    await waitFor(() => expect(importButton.disabled).toBe(false));
    await act(async () => importButton.click());
    await waitFor(() => expect(calls("import_item_set")).toHaveLength(1), 10_000);
    const payload = calls("import_item_set")[0]!.args.set as { blocks: { title: string; items: number[] }[] };
    const discovery = payload.blocks.find((block) => block.title.startsWith("🔥 OP"));
    expect(discovery?.items).toContain(STATIKK_SHIV);

    // The stable path now rests on the player's played build over a personalised package.
    const stable = room()!.querySelector<HTMLButtonElement>("button[data-path-id=stable_wr]")!;
    await act(async () => stable.click());
    await waitFor(() => expect(notes().join("\n")).toContain("Statikk Shiv"));
  }, 60_000);
});

describe("evidence build paths in the main window's draft page", () => {
  const { draft, page: draftPage } = champSelectDraftPage(finalSession(), {
    lobby: "lcu-gameId-7020",
    lockedId: "jinx",
  });
  const page = (learnedBuilds: LearnedBuilds | null) =>
    draftPage({ evidence: { settled: true, communityMeta: null }, learnedBuilds });

  it("builds the archive and discovery sets from the frame's learned table", async () => {
    harness.bridge = installFakeBridge({ answers: harness.native.answers });
    const learned = learnedOf(
      "jinx",
      { firstItem: [{ value: STATIKK_SHIV, games: 40, winRate: 0.72, confidence: 0.8 }] },
      { role: "ADC", mode: draft.modeKey ?? "sr", patch: "16.16" },
    );
    harness.rendered = await render(page(null));
    await waitFor(() => expect(room()?.querySelector("[data-testid=loadout-panel]")).toBeTruthy(), 25_000);
    // Without records from the frame the room reads the archive itself; wait until that has settled.
    await waitFor(() => expect(calls("archive_read_chunk").length).toBeGreaterThan(0));
    await act(() => readDraftArchive(""));
    expect(filledSets().filter((set) => EVIDENCE_SETS.includes(set))).toEqual([]);

    harness.rendered.unmount();
    harness.rendered = await render(page(learned));
    await waitFor(
      () => expect(filledSets()).toEqual(expect.arrayContaining(["pure_archive", "op_discovery"])),
      25_000,
    );
    expect(filledSets()).not.toContain("personal_choice");
  }, 60_000);
});
