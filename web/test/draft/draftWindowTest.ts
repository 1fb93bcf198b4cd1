// What a draft-window case holds: the fake bridge, the rendered page and the native archive files,
// each set afresh before the case and taken down after it.
import { afterEach, beforeAll, beforeEach } from "vitest";
import { resetLifecyclePageState } from "../../src/archive/lifecycle";
import { fakeNativeArchive, type FakeNativeArchive } from "../archive/fakeNativeArchive";
import type { FakeBridgeHandle } from "../fakeBridge";
import type { Rendered } from "../render";

export interface DraftWindowCase {
  bridge: FakeBridgeHandle | null;
  rendered: Rendered | null;
  native: FakeNativeArchive;
}

/**
 * Loads the draft window's view before the calling file's cases. The view loads lazily and its
 * modules reach into most of the program, which a busy machine makes slow: no case's wait pays for it.
 */
export function loadDraftViewFirst(): void {
  beforeAll(async () => {
    await Promise.all([import("../../src/frame/ViewSlot"), import("../../src/draftRoom/DraftRoomView")]);
  }, 300_000);
}

/** Registers the set-up and tear-down of the calling file's cases; the cases set and read the fields. */
export function draftWindowCase(): DraftWindowCase {
  const held: DraftWindowCase = { bridge: null, rendered: null, native: fakeNativeArchive() };
  loadDraftViewFirst();
  beforeEach(() => {
    localStorage.clear();
    resetLifecyclePageState();
    held.native = fakeNativeArchive();
  });
  afterEach(() => {
    held.rendered?.unmount();
    held.rendered = null;
    held.bridge?.uninstall();
    held.bridge = null;
    window.history.replaceState(null, "", "/");
  });
  return held;
}
