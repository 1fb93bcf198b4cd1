// What the client poll reports to the main window: the gameflow phase, the client's state, the
// live draft and its phase, the locked champion, the lobby and the game session.
import { useEffect, useRef, useState } from "react";
import { setPhaseSeconds } from "../champSelect/phaseTimer";
import type { ChampSelectPhaseState, DraftState } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { lookupRiotIdByPuuid } from "../account/accountFlows";
import type { ClientAccount } from "../account/accountFlows";
import type { GameSession } from "../presence/presenceDriver";
import { loadOverlayPrefs } from "../sharedRecords/overlayPrefs";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { followClientPresence } from "../liveClient/clientPresence";
import { createLivePollMemory, startLiveClientPoll, type LiveClientState } from "../liveClient/liveClient";
import type { PageId } from "../components/navGroups";

const statsService = statsServiceConfigured ? maker_api : null;

export interface LiveClientInputs {
  desktop: boolean;
  dataPatchRef: { readonly current: string };
  showPage: (page: PageId) => void;
}

export function useLiveClientState({ desktop, dataPatchRef, showPage }: LiveClientInputs) {
  const { t } = useI18n();
  const [selectedChampion, setSelectedChampion] = useState<string | null>(null);
  const [liveDraft, setLiveDraft] = useState<DraftState | null>(null);
  const [phaseState, setPhaseState] = useState<ChampSelectPhaseState | null>(null);
  const [gameflowPhase, setGameflowPhase] = useState<string | null>(null);
  const [clientState, setClientState] = useState<LiveClientState>(
    desktop ? "client-closed" : "browser-preview",
  );
  const [, setSessionId] = useState(() => (desktop ? `idle-${Date.now()}` : "demo-front-to-back-vs-poke"));
  const [lobbySessionId, setLobbySessionId] = useState<string | null>(null);
  const [gameSession, setGameSession] = useState<GameSession | null>(null);
  const [pollMemory] = useState(createLivePollMemory);
  const clientAccountRef = useRef<(account: ClientAccount) => Promise<void>>(async () => {});
  const youLabel = t("bar.you");
  const youLabelRef = useRef(youLabel);
  useEffect(() => {
    youLabelRef.current = youLabel;
  }, [youLabel]);

  useEffect(() => {
    if (!desktop) return;
    const presence = followClientPresence();
    const stopPoll = startLiveClientPoll(
      {
        patchVersion: () => dataPatchRef.current,
        youLabel: () => youLabelRef.current,
        setPhase: setGameflowPhase,
        setClientState,
        setDraft: setLiveDraft,
        setPhaseState,
        setSelectedChampion,
        setSessionId,
        setLobbySessionId,
        setPhaseSeconds,
        showPage,
        setGameSession,
        loadingScreenEnabled: () => loadOverlayPrefs().loadingScreen,
        onClientAccount: (account) => clientAccountRef.current(account),
        lookupRiotId: (puuid) => lookupRiotIdByPuuid(puuid, statsService),
      },
      { presence },
      pollMemory,
    );
    return () => {
      stopPoll();
      presence.stop();
    };
    // A language change restarts the loop so the "You" label follows at the next round.
  }, [desktop, t, pollMemory, dataPatchRef, showPage]);
  return {
    selectedChampion,
    liveDraft,
    phaseState,
    gameflowPhase,
    clientState,
    lobbySessionId,
    gameSession,
    youLabel,
    clientAccountRef,
  };
}
