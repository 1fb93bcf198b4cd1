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
    return startRelicLoop({ desktop, locale, translate });
    // The phase only restarts the loop so a new game is read at once.
  }, [desktop, gameflowPhase, locale, translate]);
}
