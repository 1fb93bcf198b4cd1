// Times every command the page sends through the fake bridge: when it started and when its answer
// came, with chosen commands held back for a while the way a busy client would. Self-contained, so
// Playwright can ship it into a page after the fake bridge with `page.addInitScript`.
import type { Page } from "playwright-core";

export interface CommandTime {
  cmd: string;
  start: number;
  end: number | null;
}

interface TimedWindow {
  __LUMENVAULT__?: { invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown> };
  __LUMENVAULT_TIMES__?: CommandTime[];
}

export function timeCommands(delays: Record<string, number>): void {
  const target = window as unknown as TimedWindow;
  const bridge = target.__LUMENVAULT__;
  if (!bridge) return;
  const times: CommandTime[] = [];
  target.__LUMENVAULT_TIMES__ = times;
  target.__LUMENVAULT__ = Object.freeze({
    ...bridge,
    invoke(cmd: string, args?: Record<string, unknown>) {
      const entry: CommandTime = { cmd, start: performance.now(), end: null };
      times.push(entry);
      const delay = delays[cmd] ?? 0;
      const held = delay > 0 ? new Promise((done) => setTimeout(done, delay)) : Promise.resolve();
      return held
        .then(() => bridge.invoke(cmd, args))
        .finally(() => {
          entry.end = performance.now();
        });
    },
  });
}

export const commandTimes = (page: Page, cmd: string): Promise<CommandTime[]> =>
  page.evaluate(
    (wanted) =>
      ((window as unknown as TimedWindow).__LUMENVAULT_TIMES__ ?? []).filter((entry) => entry.cmd === wanted),
    cmd,
  );

/** Whether any two of the timed requests were in flight at once. */
export function overlapping(times: readonly CommandTime[]): boolean {
  const sorted = [...times].sort((a, b) => a.start - b.start);
  return sorted.some((entry, index) => {
    const next = sorted[index + 1];
    return next !== undefined && (entry.end === null || next.start < entry.end);
  });
}
