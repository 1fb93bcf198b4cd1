// An engine a feed needs only once its gate opens: the module is imported the first time the gate
// is open, so a window at rest never loads it; afterwards it stays loaded whatever the gate does.
import { useEffect, useState } from "react";

const loaded = new Map<() => Promise<unknown>, Promise<unknown>>();

/** The module `load` answers, once `open` has been true and the import resolved; null until then. */
export function useGatedImport<M>(open: boolean, load: () => Promise<M>): M | null {
  const [module, setModule] = useState<M | null>(null);
  const wanted = open || module !== null;
  useEffect(() => {
    if (!wanted || module !== null) return;
    let live = true;
    let pending = loaded.get(load) as Promise<M> | undefined;
    if (!pending) {
      pending = load();
      loaded.set(load, pending);
      // A failed import is tried again the next time the gate opens.
      pending.catch(() => loaded.delete(load));
    }
    pending.then(
      (value) => {
        if (live) setModule(() => value);
      },
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [wanted, module, load]);
  return module;
}
