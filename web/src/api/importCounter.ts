// Successful imports feed the marks counters. The marks store registers itself here, so the
// command client does not pull the marks catalogue into every window.
export type ImportKind = "rune" | "item";

type Counter = (kind: ImportKind) => unknown;

let counter: Counter | null = null;

export function registerImportCounter(next: Counter | null): void {
  counter = next;
}

export function countImport(kind: ImportKind): void {
  try {
    const pending = counter?.(kind);
    if (pending instanceof Promise) pending.catch(() => {});
  } catch {
    // Counting is a bonus; an import that succeeded stays a success.
  }
}
