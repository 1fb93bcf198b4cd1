// Hands the room's loadout to the main window while the lobby lasts, so its auto-push and advice
// record run while the player is on another page; the record goes when the lobby ends.
import { useEffect, useRef } from "react";
import { clearActiveLoadout, writeActiveLoadout } from "../sharedRecords/buildChoiceRecords";
import type { PanelPath } from "../draftReadouts/panelPaths";

export function useActiveLoadoutBridge(
  sessionId: string | null,
  champion: string | null,
  chosenPath: PanelPath | null,
  fingerprint: string | null,
): void {
  const option = chosenPath?.option ?? null;
  useEffect(() => {
    if (!sessionId || !champion || !option?.build || !option.rune) return;
    writeActiveLoadout({
      sessionId,
      champion,
      setId: option.id,
      pathId: chosenPath?.pathId ?? null,
      fingerprint,
      option: { ...option, build: option.build, rune: option.rune },
    });
  }, [sessionId, champion, chosenPath?.pathId, option, fingerprint]);

  const lastSession = useRef<string | null>(null);
  useEffect(() => {
    if (lastSession.current && lastSession.current !== sessionId) clearActiveLoadout();
    lastSession.current = sessionId;
  }, [sessionId]);
}
