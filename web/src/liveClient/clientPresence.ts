// Whether the desktop says a League client process runs. The desktop tells each page on its first
// look and whenever a client starts or ends, and tells a page that starts listening later the last
// answer. Outside the desktop, or from a desktop that never tells, the answer stays unknown.
import { isDesktopShell, loadShell } from "../api/invoke";

export const CLIENT_PRESENCE_EVENT = "lumenvault://client-presence";

export interface ClientPresence {
  /** True or false once the desktop said; null before, and for good where it never says. */
  current(): boolean | null;
  /** Resolves as soon as the answer is anything but "no client process". */
  untilClient(): Promise<void>;
  stop(): void;
}

function runningOf(payload: unknown): boolean | null {
  const running = (payload as { running?: unknown } | null)?.running;
  return typeof running === "boolean" ? running : null;
}

export function followClientPresence(): ClientPresence {
  let running: boolean | null = null;
  let stopped = false;
  let unlisten: (() => Promise<void>) | null = null;
  const waiting = new Set<() => void>();

  const hear = (payload: unknown) => {
    const next = runningOf(payload);
    if (next === null || stopped) return;
    running = next;
    if (running) for (const wake of [...waiting]) wake();
  };

  if (isDesktopShell()) {
    void loadShell()
      .then((shell) => shell.listen<unknown>(CLIENT_PRESENCE_EVENT, hear))
      .then((off) => {
        if (stopped) void off().catch(() => undefined);
        else unlisten = off;
      })
      .catch(() => undefined);
  }

  return {
    current: () => running,
    untilClient: () =>
      running === false
        ? new Promise<void>((resolve) => {
            const wake = () => {
              waiting.delete(wake);
              resolve();
            };
            waiting.add(wake);
          })
        : Promise.resolve(),
    stop: () => {
      stopped = true;
      for (const wake of [...waiting]) wake();
      void unlisten?.().catch(() => undefined);
      unlisten = null;
    },
  };
}
