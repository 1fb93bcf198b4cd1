// The pause the match sync keeps between its requests to the statistics service, counted from the
// previous request's answer. One pacer serves every account's run of a sync, so the service sees
// the pace across the switch between accounts too.
import { abortableSleep } from "./adviceLedger";

export interface SyncClock {
  now(): number;
  sleep(ms: number, signal?: AbortSignal): Promise<void>;
}

export const realClock: SyncClock = { now: () => Date.now(), sleep: abortableSleep };

export const PACE_MS = 1300;

export class RequestPacer {
  private lastSentAt: number | null = null;

  constructor(
    readonly clock: SyncClock,
    readonly minInterval: number = PACE_MS,
  ) {}

  /**
   * Waits until the interval has passed since the last request went out; false when aborted. A
   * wait that ends early on the clock waits again, and a clock set back counts the interval anew.
   */
  async waitTurn(signal?: AbortSignal): Promise<boolean> {
    let sleptFrom: number | null = null;
    for (;;) {
      if (signal?.aborted) return false;
      if (this.lastSentAt === null) return true;
      const now = this.clock.now();
      if (now < this.lastSentAt) this.lastSentAt = now;
      const wait = this.lastSentAt + this.minInterval - now;
      if (wait <= 0) return true;
      // A clock that stood still through a whole wait cannot tell the pace (a frozen test clock
      // does this); the wait itself was served, and waiting on it again would never end.
      if (sleptFrom === now) return true;
      sleptFrom = now;
      await this.clock.sleep(wait, signal);
    }
  }

  /** The request leaves now: the next one waits the interval from here. */
  markSent(): void {
    this.lastSentAt = this.clock.now();
  }

  /**
   * The request's answer came (or it failed): the next one waits the interval from here. A request
   * reaches the service before its answer does, so the service sees at least the interval between
   * two requests however long each took on the way.
   */
  markSettled(): void {
    this.lastSentAt = this.clock.now();
  }
}
