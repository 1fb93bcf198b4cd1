// The HUD page's word on the layout it sent: saved, or why it was not.
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeAnswer, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, waitFor, type Rendered } from "../../test/render";
import { OverlayPreviewPanel } from "./OverlayPreviewPanel";

let shown: Rendered | null = null;
let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
  bridge?.uninstall();
  bridge = null;
  localStorage.clear();
});

const quiet = { value: null };
const answers = (layout: FakeAnswer): Record<string, FakeAnswer> => ({
  native_hud_enabled: { value: true },
  get_native_hud_compatibility: { value: null },
  set_native_hud_modules: quiet,
  set_native_hud_fixed: quiet,
  set_native_hud_calibrate: quiet,
  set_native_hud_force: quiet,
  set_native_hud_layout: layout,
});

describe("HUD layout saving", () => {
  it("shows why the layout was not saved, and clears it once a save works", async () => {
    const notSaved = "HUD layout not saved: No space left on device";
    bridge = installFakeBridge({ answers: answers({ error: notSaved }) });
    shown = await render(<OverlayPreviewPanel />);
    const container = shown.container;
    const alert = () => container.querySelector(".lv-hud-save-error")?.textContent ?? null;
    await waitFor(() => expect(alert()).toBe(`The HUD layout could not be saved; it is lost when the app closes: ${notSaved}`));

    bridge.setAnswer("set_native_hud_layout", quiet);
    const corner = container.querySelector<HTMLButtonElement>(".lv-hud-corner-buttons button:nth-child(2)");
    expect(corner).not.toBeNull();
    await act(async () => corner!.click());
    await waitFor(() => expect(alert()).toBeNull());
  });
});
