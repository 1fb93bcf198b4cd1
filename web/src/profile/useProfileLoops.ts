// The profile's background reads: the owned skins and the ranked standing with its LP samples,
// both restarted on a new account and stopped when the page is left.
import { useEffect, useState } from "react";
import { getGameflowPhase, getOwnedSkins, getOwnedSkinsDetailed } from "../api/leagueClient";
import { appendLpSamples, readLpSamples } from "../archive/lpLedger";
import { isLifecycleStorageEvent, onSnapshotEvent } from "../archive/lifecycle";
import type { LpSample } from "../archive/recordTypes";
import {
  startOwnedSkinsLoop,
  startRankedLoop,
  type LoopTimers,
  type LpLedgerAccess,
  type OwnedSkinsSources,
  type OwnedSkinsState,
  type RankedSources,
} from "../playerProfile/profileLoops";
import { soloRow, type RankedRow } from "../playerProfile/rankedRows";
import "./profile.css";
import type { MatchDetailClient } from "../matchHistory/matchDetail";

export interface ProfileStatsClient extends MatchDetailClient {
  getRankedEntries(puuid: string): Promise<unknown>;
}

export interface ProfileSources {
  statsClient: ProfileStatsClient | null;
  timers: LoopTimers;
  skinSources: OwnedSkinsSources;
  rankedClient: () => Promise<unknown>;
  ledger: LpLedgerAccess;
}

export const CLIENT_SKINS: OwnedSkinsSources = {
  detailed: getOwnedSkinsDetailed,
  ids: getOwnedSkins,
  phase: getGameflowPhase,
};
export const LEDGER: LpLedgerAccess = {
  read: (owner) => readLpSamples(owner),
  append: (owner, rows) => appendLpSamples(owner, rows),
};
const NO_SKINS: OwnedSkinsState = {
  ids: null,
  details: null,
  live: false,
  storedAt: null,
  readFailed: false,
};

export function useProfileLoops(
  puuid: string | null,
  { statsClient, timers, skinSources, rankedClient, ledger }: ProfileSources,
) {
  const [skins, setSkins] = useState<OwnedSkinsState>(NO_SKINS);
  const [rows, setRows] = useState<RankedRow[]>([]);
  const [samples, setSamples] = useState<LpSample[]>([]);
  const [rankedLoading, setRankedLoading] = useState(false);
  useEffect(() => startOwnedSkinsLoop(puuid, skinSources, setSkins, timers), [puuid, skinSources, timers]);
  useEffect(() => {
    const sources: RankedSources = {
      client: rankedClient,
      service: statsClient ? (id) => statsClient.getRankedEntries(id) : null,
    };
    return startRankedLoop(
      puuid,
      sources,
      ledger,
      { onRows: setRows, onSamples: setSamples, onLoading: setRankedLoading },
      timers,
    );
  }, [puuid, rankedClient, statsClient, ledger, timers]);
  // A cleared or replaced archive takes its LP samples with it.
  useEffect(() => {
    const clear = () => setSamples([]);
    const off = onSnapshotEvent((event) => {
      if (event === "invalidate") clear();
    });
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) clear();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      off();
      window.removeEventListener("storage", onStorage);
    };
  }, []);
  return { skins, solo: soloRow(rows), samples, rankedLoading };
}
