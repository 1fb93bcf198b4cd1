// The loading screen's record and focus goal, rebuilt on every archive change any window announces.
import { useEffect, useState } from "react";
import { isLifecycleStorageEvent, onSnapshotEvent } from "../../archive/lifecycle";
import { buildLoadingRecord, EMPTY_RECORD, type LoadingRecord } from "../../loadingScreen/loadingRecord";
import type { LoadingScreenSnapshot } from "../../sharedRecords/sessionRecords";

export function useLoadingRecord(snapshot: LoadingScreenSnapshot | null): LoadingRecord {
  const [state, setState] = useState<LoadingRecord>(EMPTY_RECORD);
  useEffect(() => {
    if (!snapshot) return;
    let generation = 0;
    let stopped = false;
    const rebuild = () => {
      const mine = ++generation;
      setState(EMPTY_RECORD);
      buildLoadingRecord(snapshot)
        .catch(() => EMPTY_RECORD)
        .then((next) => {
          if (!stopped && mine === generation) setState(next);
        });
    };
    rebuild();
    const offSnapshot = onSnapshotEvent((event) => {
      if (event === "invalidate") rebuild();
    });
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) rebuild();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      stopped = true;
      offSnapshot();
      window.removeEventListener("storage", onStorage);
    };
  }, [snapshot]);
  return state;
}
