import { act, useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { render, type Rendered } from "../../test/render";
import type { PageId } from "../components/navGroups";
import { RELEASE_AFTER_QUIET_MS, releaseWhenQuiet, usePageMemoryRelease } from "./pageMemoryRelease";

type Shelled = { lumenvaultReleaseMemory?: () => void };

const PAGES: PageId[] = ["champions", "meta", "guide", "history", "settings"];

function Workspace() {
  const [page, setPage] = useState<PageId>("home");
  usePageMemoryRelease(page);
  return (
    <nav data-page={page}>
      {PAGES.map((to) => (
        <button key={to} type="button" data-to={to} onClick={() => setPage(to)} />
      ))}
    </nav>
  );
}

describe("memory release after a page change", () => {
  let shown: Rendered | null = null;
  const release = vi.fn();

  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    release.mockReset();
    (globalThis as Shelled).lumenvaultReleaseMemory = release;
  });
  afterEach(() => {
    shown?.unmount();
    shown = null;
    delete (globalThis as Shelled).lumenvaultReleaseMemory;
    vi.useRealTimers();
  });

  async function change(page: PageId) {
    const button = shown?.container.querySelector<HTMLButtonElement>(`button[data-to=${page}]`);
    await act(async () => button?.click());
    expect(shown?.container.querySelector("nav")?.dataset.page).toBe(page);
  }

  /** Not a moment before the quiet wait ends, exactly once when it does, and never again after. */
  function expectOneReleaseAfterTheQuietWait() {
    vi.advanceTimersByTime(RELEASE_AFTER_QUIET_MS - 1);
    expect(release).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(release).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(RELEASE_AFTER_QUIET_MS * 3);
    expect(release).toHaveBeenCalledTimes(1);
    release.mockReset();
  }

  it("asks once when the workspace has been quiet after start-up, and once after each page change", async () => {
    shown = await render(<Workspace />);
    expectOneReleaseAfterTheQuietWait();
    await change("champions");
    expectOneReleaseAfterTheQuietWait();
  });

  it("waits again after input and after each further page change, asking once for a quick tour", async () => {
    shown = await render(<Workspace />);
    await change("meta");
    vi.advanceTimersByTime(RELEASE_AFTER_QUIET_MS - 100);
    window.dispatchEvent(new Event("pointermove"));
    vi.advanceTimersByTime(RELEASE_AFTER_QUIET_MS - 100);
    document.body.dispatchEvent(new KeyboardEvent("keydown", { bubbles: true }));
    vi.advanceTimersByTime(RELEASE_AFTER_QUIET_MS - 100);
    await change("guide");
    vi.advanceTimersByTime(RELEASE_AFTER_QUIET_MS - 100);
    expect(release).not.toHaveBeenCalled();
    vi.advanceTimersByTime(100);
    expect(release).toHaveBeenCalledTimes(1);
  });

  it("stops waiting and leaves no listener behind when the workspace goes away", async () => {
    const added = vi.spyOn(window, "addEventListener");
    const removed = vi.spyOn(window, "removeEventListener");
    shown = await render(<Workspace />);
    await change("history");
    // One wait for the first page, ended by the change, and one for the page shown now.
    const listening = added.mock.calls.filter(([type]) => type === "pointermove");
    expect(listening).toHaveLength(2);
    shown.unmount();
    shown = null;
    for (const [, listener] of listening)
      expect(removed.mock.calls.some(([type, gone]) => type === "pointermove" && gone === listener)).toBe(
        true,
      );
    vi.advanceTimersByTime(RELEASE_AFTER_QUIET_MS * 2);
    expect(release).not.toHaveBeenCalled();
    added.mockRestore();
    removed.mockRestore();
  });

  it("does nothing outside the desktop shell", async () => {
    delete (globalThis as Shelled).lumenvaultReleaseMemory;
    const added = vi.spyOn(window, "addEventListener");
    shown = await render(<Workspace />);
    await change("settings");
    expect(added.mock.calls.filter(([type]) => type === "pointermove")).toHaveLength(0);
    added.mockRestore();
  });

  it("removes its input listeners once it has asked", () => {
    const target = new EventTarget();
    const asked = vi.fn();
    releaseWhenQuiet(asked, target, 50);
    vi.advanceTimersByTime(50);
    target.dispatchEvent(new Event("pointerdown"));
    vi.advanceTimersByTime(500);
    expect(asked).toHaveBeenCalledTimes(1);
  });
});
