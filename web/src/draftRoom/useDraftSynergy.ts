// The synergy table the draft room scores duos with: the frame's in the main window; alone, the
// window's own from its archive and the shared snapshot, over the community's global tallies,
// read again whenever another window changes the accounts, the snapshot or the archive lifecycle.
import { useEffect, useMemo, useState } from "react";
import { ACCOUNT_BOOK_KEY, readAccountBook } from "../account/accountBook";
import { setSynergyTable } from "../buildSets/duoSynergy";
import { dataPatchKey } from "../data/gamePatch";
import { useSynergySnapshotFeed } from "../feeds/synergyFeeds";
import { overlayCommunitySynergy } from "../synergy/overlaySynergy";
import { accountsKeyOf } from "../synergy/synergySnapshot";
import type { SynergyAggregate } from "../synergy/synergyTypes";

const NO_RECORDS: readonly unknown[] = [];

function useAccountsKey(): string {
  const [key, setKey] = useState(() => accountsKeyOf(readAccountBook().accounts));
  useEffect(() => {
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || event.key === ACCOUNT_BOOK_KEY)
        setKey(accountsKeyOf(readAccountBook().accounts));
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, []);
  return key;
}

export function useDraftSynergy(
  given: SynergyAggregate | null | undefined,
  records: readonly unknown[],
  patchVersion: string,
  gameMode: string,
  globalSynergy: SynergyAggregate | null,
): SynergyAggregate | null {
  const alone = given === undefined;
  const accountsKey = useAccountsKey();
  const archiveSynergy = useSynergySnapshotFeed({
    records: alone ? records : NO_RECORDS,
    patchKey: dataPatchKey(patchVersion),
    gameMode,
    accountsKey,
  });
  // Installed while rendering, so the pick pool ranked in this same render scores with it.
  return useMemo(() => {
    if (!alone) return given;
    const meta = overlayCommunitySynergy(globalSynergy, archiveSynergy) ?? archiveSynergy;
    setSynergyTable(meta);
    return meta;
  }, [alone, given, globalSynergy, archiveSynergy]);
}
