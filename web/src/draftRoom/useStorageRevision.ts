// A counter that moves whenever one of the given storage keys changes in another window (any key
// when the storage is cleared) or the given event fires in this one; memos read records again on it.
import { useEffect, useState } from "react";

export function useStorageRevision(keys: readonly string[], extraEvent?: string): number {
  const [revision, setRevision] = useState(0);
  const wanted = keys.join("|");
  useEffect(() => {
    const list = wanted.split("|");
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || list.includes(event.key)) setRevision((value) => value + 1);
    };
    const onLocal = () => setRevision((value) => value + 1);
    window.addEventListener("storage", onStorage);
    if (extraEvent) window.addEventListener(extraEvent, onLocal);
    return () => {
      window.removeEventListener("storage", onStorage);
      if (extraEvent) window.removeEventListener(extraEvent, onLocal);
    };
  }, [wanted, extraEvent]);
  return revision;
}
