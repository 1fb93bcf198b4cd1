// The static data version in use: the boot's answer (cache or built-in), then each champion update's.
import { useCallback, useEffect, useRef, useState } from "react";
import { bootChampionData, refreshChampionData } from "../staticData/championSync";
import { subscribeDataSync } from "../staticData/syncStatus";

export const INITIAL_DATA_PATCH = "26.13";

/** Where the start-up data sync stands: running until its download check ends, however it ends. */
export type StartUpSyncPhase = "running" | "ended";

export function useDataPatch() {
  const [dataPatch, setDataPatch] = useState(INITIAL_DATA_PATCH);
  const dataPatchRef = useRef(dataPatch);
  const [startUpSync, setStartUpSync] = useState<StartUpSyncPhase>("running");
  const updateDataPatch = useCallback((version: string) => {
    dataPatchRef.current = version;
    setDataPatch(version);
  }, []);

  // The champion data sync starts with the frame: its boot answers the version in use (cache or
  // built-in) and starts the download check; each later champion update reports its version.
  useEffect(() => {
    let mounted = true;
    const ended = () => {
      if (mounted) setStartUpSync("ended");
    };
    bootChampionData().then(
      (state) => {
        if (mounted) updateDataPatch(state.version);
        // The boot started the refresh; this is the same run, not a second one.
        return refreshChampionData().then(ended, ended);
      },
      (error: unknown) => {
        console.warn("[App] static data did not start", error);
        ended();
      },
    );
    return () => {
      mounted = false;
    };
  }, [updateDataPatch]);

  useEffect(
    () =>
      subscribeDataSync((status) => {
        if (status.phase === "updated" && status.slice === "champions" && status.version) {
          updateDataPatch(status.version);
        }
      }),
    [updateDataPatch],
  );
  return { dataPatch, dataPatchRef, startUpSync };
}
