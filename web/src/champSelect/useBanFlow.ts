// One-click banning: preview the champion in the client, then lock it, unless anything that decides
// whether banning is possible changed in between (a new generation cancels the pending lock).
import { useCallback, useEffect, useRef, useState } from "react";
import { isActionOk } from "./champSelectUtils";

export interface BanFlowInputs {
  onHover?: ((champion: string) => Promise<unknown>) | null;
  onBan?: ((champion: string) => Promise<unknown>) | null;
  yourTurn: boolean;
  banBusy: boolean;
  bans: readonly string[];
  resetKey?: string | number | null;
}

export interface BanFlow {
  canBan: boolean;
  busyChampion: string | null;
  ban(champion: string): Promise<void>;
}

export function useBanFlow({ onHover, onBan, yourTurn, banBusy, bans, resetKey }: BanFlowInputs): BanFlow {
  const canBan = Boolean(onHover && onBan && yourTurn && !banBusy);
  // Everything that decides whether banning is possible; a change starts a new generation.
  const epoch = `${canBan}|${[...bans].sort().join(",")}|${resetKey ?? ""}`;
  const [busy, setBusy] = useState<{ champion: string; epoch: string } | null>(null);
  const busyChampion = busy && busy.epoch === epoch ? busy.champion : null;
  const generation = useRef(0);
  const inFlight = useRef(false);

  useEffect(() => {
    generation.current += 1;
    inFlight.current = false;
  }, [epoch]);

  const ban = useCallback(
    async (champion: string) => {
      if (!canBan || !onHover || !onBan || inFlight.current) return;
      generation.current += 1;
      const mine = generation.current;
      inFlight.current = true;
      setBusy({ champion, epoch });
      try {
        let previewed = false;
        try {
          previewed = isActionOk(await onHover(champion));
        } catch {
          previewed = false;
        }
        if (previewed && generation.current === mine) await onBan(champion);
      } catch {
        // The draft room shows the client's answer as its ban message.
      } finally {
        if (generation.current === mine) {
          inFlight.current = false;
          setBusy(null);
        }
      }
    },
    [canBan, onHover, onBan, epoch],
  );

  return { canBan, busyChampion, ban };
}
