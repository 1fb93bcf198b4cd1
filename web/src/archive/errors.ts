// The two failures of a page without Web Locks: shared storage cannot be written safely.
export class ArchiveLockUnavailable extends Error {
  constructor() {
    super("archive-lock-unavailable: navigator.locks yok, paylaşılan depoda güvenli yazım imkânsız");
    this.name = "ArchiveLockUnavailable";
  }
}

export class SnapshotLockUnavailable extends Error {
  constructor() {
    super("archive-lock-unavailable: navigator.locks yok, silme jenerasyonu benzersiz üretilemez");
    this.name = "SnapshotLockUnavailable";
  }
}

export const hasWebLocks = (): boolean =>
  typeof navigator !== "undefined" && typeof navigator.locks?.request === "function";
