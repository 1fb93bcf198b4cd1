// Loads the tier list of one role for the current data patch and region, following the region
// saved by any window; a late answer for another role or a closed page is dropped.
import { useCallback, useEffect, useRef, useState } from "react";
import { patchMajorMinor } from "../data/gamePatch";
import { USER_PREFS_KEY, loadUserPrefs } from "../prefs/userPrefs";
import { loadStaticData } from "../staticData/loader";
import type { TierRole } from "../stats/RiotDataProvider";
import { parseTierList, type TierList } from "./metaTierList";

/** "unset": no service address is set, so nothing is asked and nothing failed. */
export type MetaLoadStatus = "loading" | "ready" | "empty" | "error" | "unset";

export interface MetaTierClient {
  /** False when no usable service address is set; the list is then not asked for. */
  readonly configured?: boolean;
  setRegion(region: string): void;
  getTierList(role: TierRole, patch: string): Promise<unknown>;
  getCommunityMeta(patch?: string, options?: { mode?: string }): Promise<unknown>;
}

export interface MetaTierListState {
  status: MetaLoadStatus;
  list: TierList | null;
  patch: string;
  region: string;
  reload: () => void;
  /** Names the current load: a role change, a retry or a region reload each make a new one. */
  loadKey: string;
}

export function useMetaTierList(
  client: MetaTierClient,
  role: TierRole,
  loadVersion: () => Promise<string> = loadStaticData,
): MetaTierListState {
  // Each answer is stored with the load it belongs to; a newer load reads as "loading" until its own arrives.
  const [result, setResult] = useState<{ load: string; status: MetaLoadStatus; list: TierList | null }>({
    load: "",
    status: "loading",
    list: null,
  });
  const [patch, setPatch] = useState("");
  const [region, setRegion] = useState(() => loadUserPrefs().region);
  const [reloads, setReloads] = useState(0);
  const regionRef = useRef(region);
  const reload = useCallback(() => setReloads((count) => count + 1), []);

  useEffect(() => {
    let current = true;
    const load = `${role}#${reloads}`;
    if (client.configured === false) return;
    void (async () => {
      try {
        const version = await loadVersion();
        const dataPatch = patchMajorMinor(version);
        const prefs = loadUserPrefs();
        client.setRegion(prefs.region);
        if (!current) return;
        regionRef.current = prefs.region;
        setRegion(prefs.region);
        setPatch(dataPatch);
        const answer = parseTierList(await client.getTierList(role, dataPatch), dataPatch);
        if (!current) return;
        if (answer === null) throw new Error("unreadable tier list");
        setResult({ load, status: answer.rows.length > 0 ? "ready" : "empty", list: answer });
      } catch {
        if (!current) return;
        setResult({ load, status: "error", list: null });
      }
    })();
    return () => {
      current = false;
    };
  }, [client, role, reloads, loadVersion]);

  useEffect(() => {
    const follow = () => {
      const next = loadUserPrefs().region;
      if (next === regionRef.current) return;
      client.setRegion(next);
      regionRef.current = next;
      setRegion(next);
      reload();
    };
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || event.key === USER_PREFS_KEY) follow();
    };
    window.addEventListener("storage", onStorage);
    window.addEventListener("focus", follow);
    return () => {
      window.removeEventListener("storage", onStorage);
      window.removeEventListener("focus", follow);
    };
  }, [client, reload]);

  const status =
    client.configured === false ? "unset" : result.load === `${role}#${reloads}` ? result.status : "loading";
  return { status, list: result.list, patch, region, reload, loadKey: `${role}#${reloads}` };
}

/**
 * The patch changes of the shown patch; null while unknown or when they cannot be computed. Every
 * new load of the list asks again (the loader's cache answers when it holds them), so one failed
 * request does not hide the changes for the page's life; the last changes stay shown meanwhile.
 */
export function usePatchDeltas<T>(
  load: (key: string) => Promise<T | null>,
  patchKey: string | null,
  loadKey: string,
): T | null {
  const [deltas, setDeltas] = useState<{ key: string; value: T | null } | null>(null);
  useEffect(() => {
    let current = true;
    if (!patchKey) return;
    void load(patchKey).then((value) => {
      if (!current) return;
      // A failed ask keeps the changes an earlier load of the same patch found.
      setDeltas((held) => (value === null && held?.key === patchKey ? held : { key: patchKey, value }));
    });
    return () => {
      current = false;
    };
  }, [load, patchKey, loadKey]);
  return deltas !== null && deltas.key === patchKey ? deltas.value : null;
}
