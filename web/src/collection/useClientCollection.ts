// The player's skin and ward collections: the stored ones at once, and inside the shell the
// client's on open and on each refresh; outside it only the stored collection shows. Answers after
// the page was left are dropped and not stored.
import { useEffect, useState } from "react";
import { isDesktopShell } from "../api/invoke";
import {
  getSkinCollection,
  getWardSkinCollection,
  type SkinCollectionEntry,
  type WardSkinEntry,
} from "../api/leagueClient";
import { collections } from "../skins";

export function useClientCollection(ownerPuuid: string | null) {
  const desktop = isDesktopShell();
  const [owner] = useState(ownerPuuid);
  const [stored] = useState(() => collections.read(ownerPuuid));
  const [skins, setSkins] = useState<SkinCollectionEntry[] | null>(stored?.skins ?? null);
  const [wards, setWards] = useState<WardSkinEntry[] | null>(stored?.wards ?? null);
  const [storedAt, setStoredAt] = useState<number | null>(stored?.at ?? null);
  const [loading, setLoading] = useState(desktop);
  const [refreshCount, setRefreshCount] = useState(0);

  useEffect(() => {
    if (!desktop) return;
    let shown = true;
    void Promise.all([getSkinCollection(), getWardSkinCollection()]).then(([freshSkins, freshWards]) => {
      if (!shown) return;
      const now = Date.now();
      if (freshSkins && freshSkins.length > 0) {
        setSkins(freshSkins);
        setStoredAt(now);
      }
      if (freshWards && freshWards.length > 0) {
        setWards(freshWards);
        setStoredAt(now);
      }
      collections.write(owner, freshSkins, freshWards, now);
      setLoading(false);
    });
    return () => {
      shown = false;
    };
  }, [owner, desktop, refreshCount]);

  return {
    desktop,
    skins,
    wards,
    storedAt,
    loading,
    refresh() {
      setLoading(true);
      setRefreshCount((count) => count + 1);
    },
  };
}
