// The home page's remote reads: the server alert poll, the Clash team, the challenge standing,
// the meta card's tier lists and the LP ledger. Every failure is silent and keeps what was shown.
import { useEffect, useMemo, useState } from "react";
import { isLifecycleStorageEvent, onSnapshotEvent } from "../archive/lifecycle";
import { readLpSamplesGuarded } from "../archive/lpLedger";
import type { LpSample, MatchRecord } from "../archive/recordTypes";
import { parseTierList, type TierListRow } from "../tierLists/metaTierList";
import { loadLedger } from "../archive/ledgerLoad";
import { matchLpDeltas } from "../personal/lpMath";
import { startAfterMount } from "../util/startAfterMount";
import type { TierRole } from "../stats/core";
import { META_LANE_KEYS, RECENT_MATCHES } from "../dashboard/dashboardRows";
import {
  challengeStanding,
  clashSummary,
  isRiotPuuid,
  pickPlatformAlert,
  type ChallengeStanding,
  type ClashSummary,
  type PlatformAlert,
} from "../dashboard/platformAlert";

export const STATUS_POLL_MS = 300_000;

export interface HomeService {
  getPlatformStatus?: () => Promise<unknown>;
  getClashPlayerInfo?: (puuid: string) => Promise<unknown>;
  getChallengesPlayerData?: (puuid: string) => Promise<unknown>;
  getTierList?: (lane: TierRole, patch: string) => Promise<unknown>;
}

/** Polls the platform status on a chain of timers; a failed poll keeps the last alert. */
export function usePlatformAlert(
  service: HomeService | null,
  language: string,
  enabled: boolean,
): PlatformAlert | null {
  const [alert, setAlert] = useState<PlatformAlert | null>(null);
  const fetchStatus = enabled ? service?.getPlatformStatus?.bind(service) : undefined;
  useEffect(() => {
    if (!fetchStatus) return;
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | null = null;
    const poll = () => {
      fetchStatus()
        .then(
          (status) => {
            if (!stopped) setAlert(pickPlatformAlert(status, language));
          },
          () => undefined,
        )
        .finally(() => {
          if (!stopped) timer = setTimeout(poll, STATUS_POLL_MS);
        });
    };
    const cancelStart = startAfterMount(poll);
    return () => {
      cancelStart();
      stopped = true;
      if (timer !== null) clearTimeout(timer);
    };
    // The bound method changes with every render; the service and language decide a restart.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [service, language, enabled]);
  return enabled ? alert : null;
}

function usePuuidQuery<T>(
  query: ((puuid: string) => Promise<unknown>) | undefined,
  puuid: string | null,
  map: (answer: unknown) => T | null,
): T | null {
  const [held, setHeld] = useState<{ puuid: string; value: T | null } | null>(null);
  const wanted = isRiotPuuid(puuid) ? puuid.trim() : null;
  useEffect(() => {
    if (!query || wanted === null) return;
    let cancelled = false;
    const cancelStart = startAfterMount(() =>
      query(wanted).then(
        (answer) => {
          if (!cancelled) setHeld({ puuid: wanted, value: map(answer) });
        },
        () => {
          if (!cancelled) setHeld({ puuid: wanted, value: null });
        },
      ),
    );
    return () => {
      cancelStart();
      cancelled = true;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [wanted, query === undefined]);
  return held !== null && held.puuid === wanted ? held.value : null;
}

export const useClashSummary = (service: HomeService | null, puuid: string | null): ClashSummary | null =>
  usePuuidQuery(service?.getClashPlayerInfo?.bind(service), puuid, clashSummary);

export const useChallengeStanding = (
  service: HomeService | null,
  puuid: string | null,
): ChallengeStanding | null =>
  usePuuidQuery(service?.getChallengesPlayerData?.bind(service), puuid, challengeStanding);

/** Top five tier-list rows per role, loaded on first view of a role. */
export function useMetaRows(
  service: HomeService | null,
  role: string,
  loadDataVersion: () => Promise<string>,
): { rows: Partial<Record<string, TierListRow[]>>; anyLoaded: boolean } {
  const [rows, setRows] = useState<Partial<Record<string, TierListRow[]>>>({});
  const lane = META_LANE_KEYS[role] as TierRole | undefined;
  const loaded = rows[role] !== undefined;
  useEffect(() => {
    if (!service?.getTierList || !lane || loaded) return;
    let cancelled = false;
    const cancelStart = startAfterMount(() =>
      loadDataVersion()
        .then((version) => {
          const patch = version.split(".").slice(0, 2).join(".");
          return service.getTierList!(lane, patch).then((answer) => parseTierList(answer, patch));
        })
        .then(
          (list) => {
            if (cancelled || !list || list.rows.length === 0) return;
            setRows((current) => ({ ...current, [role]: list.rows.slice(0, 5) }));
          },
          () => undefined,
        ),
    );
    return () => {
      cancelStart();
      cancelled = true;
    };
  }, [service, lane, role, loaded, loadDataVersion]);
  return { rows, anyLoaded: Object.keys(rows).length > 0 };
}

/** LP changes of the recent matches from the owner's ledger, read again when the archive changes. */
export function useLpDeltas(owner: string, records: readonly MatchRecord[]): Map<string, number> {
  const [ledger, setLedger] = useState<{ owner: string; entries: LpSample[] } | null>(null);
  const [revision, setRevision] = useState(0);
  useEffect(() => {
    const bump = () => setRevision((value) => value + 1);
    const stop = onSnapshotEvent((event) => {
      if (event === "invalidate") bump();
    });
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) bump();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      stop();
      window.removeEventListener("storage", onStorage);
    };
  }, []);
  useEffect(() => {
    let cancelled = false;
    void loadLedger<LpSample>(
      {
        isCancelled: () => cancelled,
        read: () => readLpSamplesGuarded(owner),
        apply: (entries) => setLedger({ owner, entries }),
        drop: () => setLedger({ owner, entries: [] }),
      },
      "[lp] defter okunamadı:",
    );
    return () => {
      cancelled = true;
    };
  }, [owner, revision]);
  const entries = ledger !== null && ledger.owner === owner ? ledger.entries : null;
  return useMemo(
    () => (entries ? matchLpDeltas(entries, records.slice(0, RECENT_MATCHES)) : new Map<string, number>()),
    [entries, records],
  );
}
