import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { series } from "../../test/personal/records";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import { useHudCsBaselineFeed } from "./hudFeeds";

let bridge: FakeBridgeHandle | null = null;
let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  bridge?.uninstall();
  bridge = null;
});

const RECORDS = series([6, 6, 6, 6, 6, 8, 8, 8, 8, 8], (perMinute) => ({
  cs: perMinute * 30,
  duration: 1800,
}));

describe("creep-score band feed", () => {
  it("hands the band to the HUD only while a game runs", async () => {
    bridge = installFakeBridge({ answers: { set_native_hud_cs_baseline: { value: null } } });
    let enterGame: (value: boolean) => void = () => {};
    function Probe() {
      const [inGame, setInGame] = useState(false);
      enterGame = setInGame;
      useHudCsBaselineFeed(inGame, RECORDS, "sr");
      return null;
    }
    rendered = await render(<Probe />);
    await settle();
    const pushes = () => bridge!.calls.filter((call) => call.cmd === "set_native_hud_cs_baseline");
    expect(pushes()).toHaveLength(0);
    await act(async () => enterGame(true));
    await waitFor(() => expect(pushes().map((call) => call.args)).toEqual([{ mean: 7, noise: 0.5 }]));
  });

  it("clears the band in a game of a mode without one", async () => {
    bridge = installFakeBridge({ answers: { set_native_hud_cs_baseline: { value: null } } });
    function Probe() {
      useHudCsBaselineFeed(true, RECORDS, "aram");
      return null;
    }
    rendered = await render(<Probe />);
    await waitFor(() =>
      expect(
        bridge!.calls.filter((call) => call.cmd === "set_native_hud_cs_baseline").map((call) => call.args),
      ).toEqual([{ mean: null, noise: null }]),
    );
  });
});
