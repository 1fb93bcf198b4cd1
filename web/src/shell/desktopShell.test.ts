import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import {
  NOT_IN_SHELL,
  UPDATER_PROGRESS_EVENT,
  checkForUpdate,
  downloadAndInstall,
  getCurrentWindow,
  getVersion,
  invoke,
  isDesktopShell,
  listen,
  relaunch,
  type UpdaterProgress,
} from "./desktopShell";

let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  bridge?.uninstall();
  bridge = null;
});

const inside = (answers = {}, windowLabel = "overlay") =>
  (bridge = installFakeBridge({ windowLabel, answers }));

describe("shell presence", () => {
  it("is looked up on every call", () => {
    expect(isDesktopShell()).toBe(false);
    inside();
    expect(isDesktopShell()).toBe(true);
    bridge!.uninstall();
    expect(isDesktopShell()).toBe(false);
  });

  it("rejects commands outside the shell", async () => {
    await expect(invoke("archive_read", { name: "x" })).rejects.toBe(NOT_IN_SHELL);
    await expect(listen("lumenvault://window-moved", () => {})).rejects.toBe(NOT_IN_SHELL);
  });

  it("passes the native error text through unchanged", async () => {
    inside({ "plugin:window|hide": { error: "Command plugin:window|hide not allowed by ACL" } });
    await expect(getCurrentWindow().hide()).rejects.toBe("Command plugin:window|hide not allowed by ACL");
  });
});

describe("own window", () => {
  it.each([
    ["show", () => getCurrentWindow().show(), "plugin:window|show", {}],
    ["hide", () => getCurrentWindow().hide(), "plugin:window|hide", {}],
    ["close", () => getCurrentWindow().close(), "plugin:window|close", {}],
    ["unminimize", () => getCurrentWindow().unminimize(), "plugin:window|unminimize", {}],
    ["setFocus", () => getCurrentWindow().setFocus(), "plugin:window|set_focus", {}],
    [
      "setPosition",
      () => getCurrentWindow().setPosition(10, -4),
      "plugin:window|set_position",
      { x: 10, y: -4 },
    ],
    [
      "setSize",
      () => getCurrentWindow().setSize(320, 180),
      "plugin:window|set_size",
      { width: 320, height: 180 },
    ],
    ["startDragging", () => getCurrentWindow().startDragging(), "plugin:window|start_dragging", {}],
    ["scaleFactor", () => getCurrentWindow().scaleFactor(), "plugin:window|scale_factor", {}],
  ])("%s acts on the calling window without naming it", async (_name, call, cmd, args) => {
    inside({ [cmd]: { value: 1.5 } }, "overlay");
    await call();
    expect(bridge!.calls).toEqual([{ cmd, args }]);
  });

  it("knows its own window and reads the scale", async () => {
    inside({ "plugin:window|scale_factor": { value: 1.25 } }, "overlay-map");
    const own = getCurrentWindow();
    expect(own.label).toBe("overlay-map");
    await expect(own.scaleFactor()).resolves.toBe(1.25);
  });
});

describe("events", () => {
  it("delivers dispatched events until unlistened", async () => {
    inside();
    const moves: unknown[] = [];
    const unlisten = await listen("lumenvault://window-moved", (payload) => moves.push(payload));
    bridge!.dispatch("lumenvault://window-moved", { x: 1, y: 2 });
    bridge!.dispatch("lumenvault://other", { x: 9, y: 9 });
    await unlisten();
    bridge!.dispatch("lumenvault://window-moved", { x: 3, y: 4 });
    expect(moves).toEqual([{ x: 1, y: 2 }]);
  });
});

describe("updater, process and app", () => {
  it("reads an update offer or none", async () => {
    const offer = { version: "0.2.0", currentVersion: "0.1.160", body: "Fixes" };
    inside({ "plugin:updater|check": { value: offer } });
    await expect(checkForUpdate()).resolves.toEqual(offer);
    bridge!.setAnswer("plugin:updater|check", { value: null });
    await expect(checkForUpdate()).resolves.toBeNull();
  });

  it("reports progress while installing and stops listening afterwards", async () => {
    const seen: UpdaterProgress[] = [];
    inside({
      "plugin:updater|download_and_install": () => {
        bridge!.dispatch(UPDATER_PROGRESS_EVENT, { event: "Started", data: { contentLength: 10 } });
        bridge!.dispatch(UPDATER_PROGRESS_EVENT, { event: "Progress", data: { chunkLength: 10 } });
        bridge!.dispatch(UPDATER_PROGRESS_EVENT, { event: "Finished" });
        return null;
      },
    });
    await downloadAndInstall((progress) => seen.push(progress));
    bridge!.dispatch(UPDATER_PROGRESS_EVENT, { event: "Progress", data: { chunkLength: 1 } });
    expect(seen.map((progress) => progress.event)).toEqual(["Started", "Progress", "Finished"]);
    expect(bridge!.calls.map((call) => call.cmd)).toEqual([
      "plugin:event|listen",
      "plugin:updater|download_and_install",
      "plugin:event|unlisten",
    ]);
  });

  it("stops listening when the install fails", async () => {
    inside({
      "plugin:updater|download_and_install": {
        error: "plugin:updater|download_and_install is not supported on this platform",
      },
    });
    await expect(downloadAndInstall(() => {})).rejects.toMatch(/not supported/);
    expect(bridge!.calls.at(-1)?.cmd).toBe("plugin:event|unlisten");
  });

  it("relaunches and reads the version through the built-in commands", async () => {
    inside({
      "plugin:process|restart": { value: null },
      "plugin:app|version": { value: "0.1.160" },
    });
    await relaunch();
    await expect(getVersion()).resolves.toBe("0.1.160");
    expect(bridge!.calls).toEqual([
      { cmd: "plugin:process|restart", args: {} },
      { cmd: "plugin:app|version", args: {} },
    ]);
  });
});
