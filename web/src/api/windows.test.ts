import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { openExternalLink } from "./shellCommands";
import { openPatchNotes, openRelicWindow } from "./windows";

const NOTES = "https://www.leagueoflegends.com/en-us/news/game-updates/patch-26-16-notes/";

let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  bridge?.uninstall();
  bridge = null;
  vi.restoreAllMocks();
  window.history.replaceState(null, "", "/");
});

function fakeBrowserWindow() {
  return { focus: vi.fn() } as unknown as Window & { focus: ReturnType<typeof vi.fn> };
}

describe("external links", () => {
  it("open in a new browser window outside the shell", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    await openExternalLink("https://example.org/x");
    expect(open).toHaveBeenCalledWith("https://example.org/x", "_blank", "noopener,noreferrer");
  });

  it.each([
    ["accepted", { value: null }],
    ["refused", { error: "blocked: only leagueoflegends.com are allowed" }],
  ])("go through the shell when inside it, %s or not", async (_name, answer) => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    bridge = installFakeBridge({ answers: { open_external_url: answer } });
    await expect(openExternalLink("https://example.org/x")).resolves.toBeUndefined();
    expect(bridge.calls).toEqual([{ cmd: "open_external_url", args: { url: "https://example.org/x" } }]);
    expect(open).not.toHaveBeenCalled();
  });
});

describe("relic window", () => {
  it("opens this page with view=relics in a named browser window", async () => {
    window.history.replaceState(null, "", "/index.html?view=draft&x=1#top");
    const opened = fakeBrowserWindow();
    const open = vi.spyOn(window, "open").mockReturnValue(opened);
    await expect(openRelicWindow()).resolves.toEqual({ ok: true, message: "ok" });
    expect(open).toHaveBeenCalledWith(
      `${window.location.origin}/index.html?view=relics`,
      "lumenvault-relics",
    );
    expect(opened.focus).toHaveBeenCalled();
  });

  it("asks for pop-ups when the browser gives no window", async () => {
    vi.spyOn(window, "open").mockReturnValue(null);
    await expect(openRelicWindow()).resolves.toEqual({
      ok: false,
      message: "Allow pop-ups to open the relic window.",
    });
  });

  it.each([
    [{ value: null }, { ok: true, message: "ok" }],
    [
      { error: "relic window create failed: no display" },
      { ok: false, message: "relic window create failed: no display" },
    ],
  ])("asks the shell inside it", async (answer, expected) => {
    const open = vi.spyOn(window, "open");
    bridge = installFakeBridge({ answers: { open_relic_window: answer } });
    await expect(openRelicWindow()).resolves.toEqual(expected);
    expect(open).not.toHaveBeenCalled();
  });
});

describe("patch notes", () => {
  it.each([
    "https://leagueoflegends.com/en-us/news/",
    "http://www.leagueoflegends.com/en-us/news/",
    "https://www.leagueoflegends.com.evil.example/",
    "https://www.leagueoflegends.com",
    "https://example.org/",
  ])("refuses %s inside and outside the shell", async (url) => {
    const open = vi.spyOn(window, "open");
    await expect(openPatchNotes(url)).resolves.toEqual({ ok: false, message: "blocked url" });
    bridge = installFakeBridge({ answers: { open_patch_notes_window: { value: null } } });
    await expect(openPatchNotes(url)).resolves.toEqual({ ok: false, message: "blocked url" });
    expect(bridge.calls).toEqual([]);
    expect(open).not.toHaveBeenCalled();
  });

  it("opens the publisher's page in a named browser window outside the shell", async () => {
    const opened = fakeBrowserWindow();
    const open = vi.spyOn(window, "open").mockReturnValue(opened);
    await expect(openPatchNotes(NOTES, "Patch 26.16")).resolves.toEqual({ ok: true, message: "ok" });
    expect(open).toHaveBeenCalledWith(NOTES, "lumenvault-patch-notes");
    expect(opened.focus).toHaveBeenCalled();
    open.mockReturnValue(null);
    await expect(openPatchNotes(NOTES)).resolves.toEqual({ ok: false, message: "popup-blocked" });
  });

  it("asks the shell inside it, with a missing title as null", async () => {
    bridge = installFakeBridge({ answers: { open_patch_notes_window: { value: null } } });
    await expect(openPatchNotes(NOTES)).resolves.toEqual({ ok: true, message: "ok" });
    bridge.setAnswer("open_patch_notes_window", { error: "patch notes navigate failed: gone" });
    await expect(openPatchNotes(NOTES, "Notes")).resolves.toEqual({
      ok: false,
      message: "patch notes navigate failed: gone",
    });
    expect(bridge.calls.map((call) => call.args)).toEqual([
      { url: NOTES, title: null },
      { url: NOTES, title: "Notes" },
    ]);
  });
});
