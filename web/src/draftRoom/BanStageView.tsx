// The ban stage: the suggested bans, previewed in the client and locked only after an ok preview.
// The locked mark lasts for the player's ban turn, the message for the stage.
import { useCallback, useRef, useState } from "react";
import { banChampion, hoverBan } from "../api/imports";
import { isDesktopShell } from "../api/invoke";
import { type BanRecommendation } from "../buildSets/banRecommendations";
import { BanPanel } from "./BanPanel";
import { championNumericKey } from "../champSelect/champSelectUtils";
import { useI18n } from "../i18n/I18nContext";
import type { DraftInputs } from "./useDraftInputs";
import type { DraftSelection } from "./useDraftSelection";

export interface BanStageViewProps {
  inputs: DraftInputs;
  selection: DraftSelection;
  suggestions: readonly BanRecommendation[];
}

export function BanStageView({ inputs, selection, suggestions }: BanStageViewProps) {
  const { t: plain } = useI18n();
  const desktop = isDesktopShell();
  const { draft, meta, locked, lobbySessionId, poolStats, matchups } = inputs;
  const { pinned, banTurn } = selection;
  const [banBusy, setBanBusy] = useState(false);
  const [banMessage, setBanMessage] = useState<string | null>(null);
  const [banLocked, setBanLocked] = useState(false);
  const banInFlight = useRef(false);
  if (!banTurn && banLocked) setBanLocked(false);
  const previewBan = useCallback(
    async (champion: string) => {
      if (!banTurn || banBusy) return false;
      const key = championNumericKey(champion);
      if (key === null) {
        setBanMessage(plain("pick.hoverNoId"));
        return false;
      }
      const result = await hoverBan(key);
      setBanMessage(result.message);
      return result;
    },
    [banTurn, banBusy, plain],
  );
  const lockBan = useCallback(
    async (champion: string) => {
      if (!desktop || !banTurn || banBusy || banLocked || banInFlight.current) return false;
      const key = championNumericKey(champion);
      if (key === null) {
        setBanMessage(plain("pick.hoverNoId"));
        return false;
      }
      banInFlight.current = true;
      setBanBusy(true);
      setBanMessage(null);
      try {
        const result = await banChampion(key);
        if (result.ok) setBanLocked(true);
        setBanMessage(result.message || (result.ok ? plain("ban.lockedOk") : ""));
        return result;
      } catch (error) {
        setBanLocked(false);
        setBanMessage(String(error));
        return false;
      } finally {
        banInFlight.current = false;
        setBanBusy(false);
      }
    },
    [desktop, banTurn, banBusy, banLocked, plain],
  );
  const banActions = desktop && !banLocked;
  if (!draft) return null;
  return (
    <BanPanel
      suggestions={suggestions}
      playerRole={draft.playerRole}
      intendedChampion={locked ?? pinned ?? draft.localIntentChampion}
      allyBans={meta?.allyBans ?? []}
      enemyBans={meta?.enemyBans ?? []}
      yourTurn={banTurn}
      personalThreats={poolStats.threats ?? []}
      onHover={banActions ? previewBan : null}
      onBan={banActions ? lockBan : null}
      banBusy={banBusy}
      banMessage={banMessage}
      resetKey={lobbySessionId}
      currentPatch={draft.patchVersion}
      matchupTable={matchups}
    />
  );
}
