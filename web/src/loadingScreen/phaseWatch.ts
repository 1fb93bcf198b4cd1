// Closes the loading window once the client's phase says the loading screen is over: checked at
// once and again 1 s after each check has finished.
export const PHASE_CHECK_MS = 1_000;

export interface PhaseWatchPorts {
  getPhase: () => Promise<string | null>;
  getGameTime: () => Promise<number | null | undefined>;
  close: () => Promise<unknown>;
  after?: (ms: number, run: () => void) => () => void;
}

export function loadingPhaseActive(phase: string, gameTime: number | null | undefined): boolean {
  return (phase === "GameStart" || phase === "InProgress") && !(typeof gameTime === "number" && gameTime > 0);
}

const pageTimer = (ms: number, run: () => void) => {
  const handle = setTimeout(run, ms);
  return () => clearTimeout(handle);
};

export function startPhaseWatch({
  getPhase,
  getGameTime,
  close,
  after = pageTimer,
}: PhaseWatchPorts): () => void {
  let stopped = false;
  let cancel: (() => void) | null = null;
  const check = async () => {
    try {
      const [phase, gameTime] = await Promise.all([getPhase(), getGameTime()]);
      if (!stopped && typeof phase === "string" && phase !== "" && !loadingPhaseActive(phase, gameTime)) {
        await close();
      }
    } catch {
      // The next check asks again.
    }
    if (!stopped) cancel = after(PHASE_CHECK_MS, () => void check());
  };
  void check();
  return () => {
    stopped = true;
    cancel?.();
  };
}
