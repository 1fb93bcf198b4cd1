import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import { UPDATE_CHECK_DELAY_MS, UPDATE_DISMISSED_KEY, UpdateBanner } from "./UpdateBanner";
import { checkForUpdate, installPendingUpdate, lastUpdateError, resetUpdateClient } from "../update/updateClient";

const offer = (version: string) => ({ value: { version, currentVersion: "0.1.160", body: "" } });

describe("update banner", () => {
  let bridge: FakeBridgeHandle | null = null;
  let shown: Rendered | null = null;

  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    window.sessionStorage.clear();
    resetUpdateClient();
  });
  afterEach(() => {
    shown?.unmount();
    shown = null;
    bridge?.uninstall();
    bridge = null;
    vi.useRealTimers();
  });

  async function mount(state: "waiting" | "champ-select" = "waiting") {
    shown = await render(<UpdateBanner clientState={state} />);
    await act(async () => {
      vi.advanceTimersByTime(UPDATE_CHECK_DELAY_MS);
    });
    vi.useRealTimers();
    await settle();
    return shown.container;
  }

  it("checks only after the delay and stays hidden for a dismissed version until a newer one comes", async () => {
    bridge = installFakeBridge({ answers: { "plugin:updater|check": offer("0.2.0") } });
    shown = await render(<UpdateBanner clientState="waiting" />);
    expect(bridge.calls.map((call) => call.cmd)).not.toContain("plugin:updater|check");
    shown.unmount();

    window.sessionStorage.setItem(UPDATE_DISMISSED_KEY, "0.2.0");
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    let container = await mount();
    await waitFor(() => expect(bridge?.calls.map((call) => call.cmd)).toContain("plugin:updater|check"));
    await settle();
    expect(container.querySelector(".lv-update-banner")).toBeNull();
    shown?.unmount();

    bridge.setAnswer("plugin:updater|check", offer("0.2.1"));
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    container = await mount();
    await waitFor(() =>
      expect(container.querySelector(".lv-update-title")?.textContent).toBe("Lumenvault 0.2.1 is available"),
    );
  });

  it("shows a failed install under the text and enables the button again", async () => {
    bridge = installFakeBridge({
      answers: {
        "plugin:updater|check": offer("0.2.0"),
        "plugin:updater|download_and_install": { error: "signature check failed" },
      },
    });
    const container = await mount();
    await waitFor(() => expect(container.querySelector(".lv-update-install")).not.toBeNull());
    const install = container.querySelector<HTMLButtonElement>(".lv-update-install");
    await act(async () => install?.click());
    await settle();
    expect(container.querySelector(".lv-update-error")?.textContent).toBe(
      "Update failed: signature check failed",
    );
    expect(install?.disabled).toBe(false);
    expect(lastUpdateError()).toBe("signature check failed");
  });
});

describe("update client", () => {
  afterEach(() => resetUpdateClient());

  it("answers its fixed messages outside the shell and without a pending update", async () => {
    expect(await checkForUpdate()).toBeNull();
    expect(await installPendingUpdate(() => {})).toEqual({ ok: false, message: "desktop-only" });
    const bridge = installFakeBridge({ answers: { "plugin:updater|check": { value: null } } });
    expect(await checkForUpdate()).toBeNull();
    expect(await installPendingUpdate(() => {})).toEqual({ ok: false, message: "no-pending-update" });
    bridge.setAnswer("plugin:updater|check", { error: "server unreachable" });
    expect(await checkForUpdate()).toBeNull();
    expect(lastUpdateError()).toBe("server unreachable");
    bridge.uninstall();
  });
});
