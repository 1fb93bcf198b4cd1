// The player's augment picks for a champion: read once per champion, afterwards each click stores
// and shows its own result. Picks are the same for the HUD rows, which key them by catalogue id.
import { useMemo, useState } from "react";
import type { ArenaAugment } from "../powers/arenaAugments";
import { pickPower, powerPicks, readPowerPrefs, unpickPower } from "../powers/powerPrefs";

const NO_PICKS: ReadonlySet<string> = new Set();

export function useAugmentPicks(championKey: string | null) {
  const storedPicks = useMemo(
    () => (championKey ? powerPicks(readPowerPrefs("augment"), championKey) : NO_PICKS),
    [championKey],
  );
  const [clicked, setClicked] = useState<{ key: string; picks: ReadonlySet<string> } | null>(null);
  const picks = clicked && clicked.key === championKey ? clicked.picks : storedPicks;
  const toggle = (augment: ArenaAugment) => {
    if (!championKey) return;
    const next = picks.has(augment.apiName)
      ? unpickPower("augment", championKey, augment.apiName)
      : pickPower("augment", championKey, augment.apiName);
    setClicked({ key: championKey, picks: powerPicks(next, championKey) });
  };
  return { picks, toggle };
}
