// One test "window" of the archive: fresh web storage and page memory, a Web Locks shim, and a
// backend of the chosen kind (the native commands through the fake bridge, fake IndexedDB, or
// memory).
import { IDBFactory } from "fake-indexeddb";
import { resetLifecyclePageState } from "../../src/archive/lifecycle";
import { installFakeBridge, type FakeBridgeHandle } from "../fakeBridge";
import { fakeNativeArchive, type FakeNativeArchive } from "./fakeNativeArchive";
import { createWebLocks, installWebLocks, type WebLocksShim } from "./webLocks";

export type ArchiveKind = "native" | "indexeddb" | "memory";

export interface ArchiveWindow {
  native: FakeNativeArchive;
  bridge: FakeBridgeHandle | null;
  locks: WebLocksShim;
  close(): void;
}

interface GlobalWithIdb {
  indexedDB?: IDBFactory;
}

export function openArchiveWindow(kind: ArchiveKind, options: { webLocks?: boolean } = {}): ArchiveWindow {
  localStorage.clear();
  resetLifecyclePageState();
  const locks = createWebLocks();
  const restoreLocks = installWebLocks(options.webLocks === false ? null : locks);
  const native = fakeNativeArchive();
  const target = globalThis as GlobalWithIdb;
  const previousIdb = Object.getOwnPropertyDescriptor(globalThis, "indexedDB");
  if (kind === "indexeddb") {
    Object.defineProperty(globalThis, "indexedDB", {
      configurable: true,
      writable: true,
      value: new IDBFactory(),
    });
  } else {
    delete target.indexedDB;
  }
  const bridge = kind === "native" ? installFakeBridge({ answers: native.answers }) : null;
  return {
    native,
    bridge,
    locks,
    close() {
      bridge?.uninstall();
      restoreLocks();
      if (previousIdb) Object.defineProperty(globalThis, "indexedDB", previousIdb);
      else delete target.indexedDB;
    },
  };
}
