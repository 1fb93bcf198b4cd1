// The custom item order's slots for one champion and seat: loaded from that pair's stored set when
// the pair changes, edited by adding, dropping and removing items, and saved on request.
import { useState } from "react";
import { addCustomItem, readCustomSet, writeCustomSet } from "../../loadout/customSets";

export function useCustomSlots(champion: string | null, role: string | null) {
  const [slots, setSlots] = useState<number[]>([]);
  const [saved, setSaved] = useState(false);
  // The slots belong to one champion and seat; a change loads that pair's stored set.
  const [slotsFor, setSlotsFor] = useState<string | null>(null);
  const pairKey = `${champion ?? ""}::${role ?? ""}`;
  if (slotsFor !== pairKey) {
    setSlotsFor(pairKey);
    setSlots(champion && role ? readCustomSet(champion, role) : []);
    setSaved(false);
  }
  return {
    slots,
    saved,
    /** Saving needs both a champion and a seat to file the set under. */
    canSave: !!champion && !!role,
    add(id: unknown) {
      setSaved(false);
      setSlots((held) => addCustomItem(held, id));
    },
    remove(id: number) {
      setSaved(false);
      setSlots((held) => held.filter((entry) => entry !== id));
    },
    save() {
      if (!champion || !role) return;
      writeCustomSet(champion, role, slots);
      setSaved(true);
    },
  };
}
