import { act } from "react";
import { describe, expect, it } from "vitest";
import { status } from "../../test/draftSessions";
import { draftWindowCase } from "../../test/draft/draftWindowTest";
import { lockedVarusAgainstCaitlyn, measuredMatchupGames, VARUS } from "../../test/draft/matchupRecords";
import { installFakeBridge } from "../../test/fakeBridge";
import { render, waitFor } from "../../test/render";
import { EPOCH_KEY, MATCHES_FILE } from "../archive/files";
import { RootView } from "../frame/RootView";

const OWNER = "c0ffee00-1111-4222-8333-944445555666";
const harness = draftWindowCase();

describe("draft window's matchup tables from the archive", () => {
  const room = () => harness.rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
  const meterPct = () =>
    Number(room()!.querySelector<HTMLElement>("[data-testid=win-meter]")?.dataset.allyPct);
  const railRows = () =>
    [...room()!.querySelectorAll("[data-testid=counter-rail] li")].map((row) => row.textContent ?? "");

  it("shows a measured counter with its games and moves the win meter once the archive measures the lanes", async () => {
    localStorage.setItem(
      "lumenvault-linked-account",
      JSON.stringify({ puuid: OWNER, gameName: "Me", tagLine: "TR1", region: "tr1" }),
    );
    harness.bridge = installFakeBridge({
      windowLabel: "draft",
      answers: {
        ...harness.native.answers,
        get_champ_select_status: () => status(lockedVarusAgainstCaitlyn(), VARUS),
      },
    });
    window.history.replaceState(null, "", "/?view=draft");
    harness.rendered = await render(<RootView />);
    // The case loads the whole frame's modules first; a busy machine takes a while.
    await waitFor(() => expect(room()?.dataset.selected).toBe("varus"), 80_000);
    const matchupsTab = [...room()!.querySelectorAll<HTMLButtonElement>("[role=tab]")][2]!;
    await act(async () => matchupsTab.click());
    await waitFor(() => expect(room()!.querySelector("[data-testid=enemy-counters]")).not.toBeNull());
    expect(railRows()).toEqual([]);
    const before = meterPct();
    expect(Number.isFinite(before)).toBe(true);

    harness.native.setText(
      MATCHES_FILE,
      measuredMatchupGames(OWNER)
        .map((record) => `${JSON.stringify(record)}\n`)
        .join(""),
    );
    localStorage.setItem(EPOCH_KEY, "2");
    act(() => window.dispatchEvent(new StorageEvent("storage", { key: EPOCH_KEY, newValue: "2" })));
    await waitFor(() => expect(railRows().length).toBeGreaterThan(0), 10_000);
    // Varus won 20 of the 24 games against Caitlyn; the rail shows the rate and the games.
    expect(railRows()[0]).toContain("Varus");
    expect(railRows()[0]).toContain("24");
    // Varus over Caitlyn and Garen over Darius both tilt the estimate to the player's side.
    expect(meterPct()).toBeGreaterThan(before);
  }, 120_000);
});
