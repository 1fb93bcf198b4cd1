// The synergy rows: this window's own aggregate of the archive, the snapshot every window shares
// (read again on its storage and in-page events and when it runs out), the choice between them,
// and the table the draft engine scores duos with.
import { useCallback, useEffect, useMemo, useState } from "react";
import { archiveRevision } from "../archive/matchStore";
import { onSnapshotEvent, readArchiveLifecycle } from "../archive/lifecycle";
import { aggregateSynergy } from "../synergy/aggregateSynergy";
import { installSynergyTable } from "../synergy/installedSynergy";
import { overlayCommunitySynergy } from "../synergy/overlaySynergy";
import {
  chooseSynergyMeta,
  emptySynergyAggregate,
  isSnapshotStorageEvent,
  readSynergySnapshot,
  snapshotExpiresIn,
  writeSynergySnapshot,
} from "../synergy/synergySnapshot";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import { useDeferredDerivation } from "./useDeferredDerivation";

interface LocalSynergy {
  meta: SynergyAggregate;
  revision: string;
  epoch: number;
  clearToken: number;
}

export interface SynergySnapshotInputs {
  records: readonly unknown[];
  patchKey: string;
  gameMode: string;
  accountsKey: string;
}

const RE_READ_AFTER_EXPIRY_MS = 50;

/** A counter that moves whenever the shared snapshot or the archive lifecycle may have changed. */
function useSnapshotChanges(): [number, () => void] {
  const [version, setVersion] = useState(0);
  const bump = useCallback(() => setVersion((value) => value + 1), []);
  useEffect(() => {
    const offPage = onSnapshotEvent(bump);
    const onStorage = (event: StorageEvent) => {
      if (isSnapshotStorageEvent(event)) bump();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      offPage();
      window.removeEventListener("storage", onStorage);
    };
  }, [bump]);
  return [version, bump];
}

export function useSynergySnapshotFeed(inputs: SynergySnapshotInputs): SynergyAggregate {
  const { records, patchKey, gameMode, accountsKey } = inputs;
  const compute = useCallback(
    (list: readonly unknown[]): LocalSynergy | null => {
      // The lifecycle is read before counting, so an archive clear meanwhile makes this one stale.
      const reading = readArchiveLifecycle();
      if (!reading.readable) return null;
      return {
        meta: aggregateSynergy(list, { gameMode, currentPatch: patchKey }),
        revision: archiveRevision(list),
        epoch: reading.lifecycle.epoch,
        clearToken: reading.lifecycle.clearToken,
      };
    },
    [gameMode, patchKey],
  );
  const local = useDeferredDerivation(records, `${patchKey}|${gameMode}`, compute, null, 16);
  const [version, bump] = useSnapshotChanges();

  const [chosen, setChosen] = useState<SynergyAggregate>(emptySynergyAggregate);
  useEffect(() => {
    void version;
    const now = Date.now();
    const current = readSynergySnapshot({ patch: patchKey, mode: gameMode, accountsKey }, now);
    const choose = () => {
      if (local) return chooseSynergyMeta(local, current, now);
      return readArchiveLifecycle().readable && current ? current.meta : emptySynergyAggregate();
    };
    const show = (meta: SynergyAggregate) => setChosen(meta);
    show(choose());
    if (!current) return;
    const timer = setTimeout(bump, snapshotExpiresIn(current.snapshot, now) + RE_READ_AFTER_EXPIRY_MS);
    return () => clearTimeout(timer);
  }, [local, version, patchKey, gameMode, accountsKey, bump]);

  useEffect(() => {
    if (!local || Object.keys(local.meta.rolePairs).length === 0) return;
    void writeSynergySnapshot(local.meta, {
      patch: patchKey,
      mode: gameMode,
      accountsKey,
      archiveRevision: local.revision,
      epoch: local.epoch,
      clearToken: local.clearToken,
      writtenAt: Date.now(),
    });
  }, [local, patchKey, gameMode, accountsKey]);

  return chosen;
}

/** The community's global tallies over the archive's, installed for the draft engine's duo scores. */
export function useSynergyTableFeed(
  archiveMeta: SynergyAggregate,
  globalSynergy: SynergyAggregate | null,
): SynergyAggregate {
  const meta = useMemo(
    () => overlayCommunitySynergy(globalSynergy, archiveMeta) ?? archiveMeta,
    [globalSynergy, archiveMeta],
  );
  useEffect(() => installSynergyTable(meta), [meta]);
  return meta;
}
