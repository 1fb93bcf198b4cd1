// The hooks over lobby evidence: the stored bundle of a session, and the window's pin.
import { useEffect, useRef, useState } from "react";
import {
  BUNDLES_KEY,
  lobbyEvidenceFor,
  nextLobbyPin,
  onLobbyEvidenceClaim,
  type LobbyEvidenceBundle,
  type LobbyPin,
  type PinInput,
} from "./lobbyEvidence";

/** The session's stored bundle, refreshed on every claim in this page and every other window's write. */
export function useLobbyEvidence(sessionId: string | null): LobbyEvidenceBundle | null {
  const [bundle, setBundle] = useState(() => (sessionId ? lobbyEvidenceFor(sessionId) : null));
  useEffect(() => {
    const load = () => setBundle(sessionId ? lobbyEvidenceFor(sessionId) : null);
    load();
    const off = onLobbyEvidenceClaim(load);
    const onStorage = (event: StorageEvent) => {
      if (event.key === BUNDLES_KEY || event.key === null) load();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      off();
      window.removeEventListener("storage", onStorage);
    };
  }, [sessionId]);
  return bundle;
}

export function usePinnedLobbyEvidence(input: PinInput): {
  value: unknown;
  pinned: boolean;
  revision: string;
} {
  const pin = useRef<LobbyPin | null>(null);
  const [answer, setAnswer] = useState(() => nextLobbyPin(null, input));
  const { sessionId, terminal, revision, value, fallbackValue, coverage } = input;
  useEffect(() => {
    const next = nextLobbyPin(pin.current, { sessionId, terminal, revision, value, fallbackValue, coverage });
    pin.current = next.pin;
    setAnswer(next);
  }, [sessionId, terminal, revision, value, fallbackValue, coverage]);
  return { value: answer.value, pinned: answer.pinned, revision: answer.revision };
}
