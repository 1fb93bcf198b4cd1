// Mounted once by the main window: the relic loop, restarted on a gameflow phase or language change.
import { useEffect } from "react";
import { startRelicLoop } from "./relicLoop";

export function useRelicLoop(
  desktop: boolean,
  gameflowPhase: string | null,
  locale: string,
  translate: (key: string) => string,
) {
  useEffect(() => {
    if (!desktop) return;
    // Without a phase the client does not answer; a phase that appears restarts the loop, which
    // then reads a new game at once.
    return startRelicLoop({ desktop, clientAnswers: gameflowPhase !== null, locale, translate });
  }, [desktop, gameflowPhase, locale, translate]);
}
