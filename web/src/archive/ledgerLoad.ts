// Reading a ledger for a page that may have moved on: a cancelled read does nothing, a missing or
// failed read drops what the page showed.
export interface LedgerLoad<T> {
  isCancelled: () => boolean;
  read: () => Promise<T[] | null>;
  apply: (entries: T[]) => void;
  drop: () => void;
}

export async function loadLedger<T>(load: LedgerLoad<T>, failureLog: string): Promise<void> {
  try {
    const entries = await load.read();
    if (load.isCancelled()) return;
    if (entries === null) load.drop();
    else load.apply(entries);
  } catch (error) {
    if (load.isCancelled()) return;
    console.warn(failureLog, error);
    load.drop();
  }
}
