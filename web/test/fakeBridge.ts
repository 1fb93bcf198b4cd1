// A stand-in for the bridge the desktop shell injects: answers commands from a table and records
// every call. `installFakeBridge` is self-contained so Playwright can ship it into a page with
// `page.addInitScript(installFakeBridge, options)`.

export type FakeAnswer =
  { value: unknown } | { error: string } | ((args: Record<string, unknown>) => unknown | Promise<unknown>);

export interface FakeBridgeOptions {
  windowLabel?: string;
  /** The static-data CDN the shell's settings name; none unless given. */
  staticDataCdn?: string;
  /** The statistics service address the shell's settings name; none unless given. */
  statsServiceUrl?: string;
  /** The statistics service token the shell's settings name; none unless given. */
  statsServiceToken?: string;
  /** Command name → answer; a command without an entry rejects like the shell's unknown-command text. */
  answers?: Record<string, FakeAnswer>;
}

export interface FakeCall {
  cmd: string;
  args: Record<string, unknown>;
}

export interface FakeBridgeHandle {
  calls: FakeCall[];
  /** Delivers an event to the page's listeners, as the native side does. */
  dispatch(event: string, payload: unknown): void;
  setAnswer(cmd: string, answer: FakeAnswer): void;
  uninstall(): void;
}

interface FakeBridgeWindow {
  __LUMENVAULT__?: unknown;
  __LUMENVAULT_FAKE__?: FakeBridgeHandle;
}

export function installFakeBridge(options: FakeBridgeOptions = {}): FakeBridgeHandle {
  const target = window as unknown as FakeBridgeWindow;
  const answers: Record<string, FakeAnswer> = { ...(options.answers ?? {}) };
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const calls: FakeCall[] = [];

  // The real bridge round-trips arguments and answers through JSON; so does the fake.
  const roundTrip = (value: unknown): unknown =>
    value === undefined ? null : JSON.parse(JSON.stringify(value));

  const bridge = Object.freeze({
    windowLabel: options.windowLabel ?? "main",
    ...(options.staticDataCdn === undefined ? {} : { staticDataCdn: options.staticDataCdn }),
    ...(options.statsServiceUrl === undefined ? {} : { statsServiceUrl: options.statsServiceUrl }),
    ...(options.statsServiceToken === undefined ? {} : { statsServiceToken: options.statsServiceToken }),
    invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown> {
      const sent = (roundTrip(args ?? {}) ?? {}) as Record<string, unknown>;
      calls.push({ cmd, args: sent });
      if (!Object.prototype.hasOwnProperty.call(answers, cmd)) {
        return Promise.reject(`Command ${cmd} not found`);
      }
      const answer = answers[cmd];
      if (typeof answer === "function") {
        return Promise.resolve()
          .then(() => answer(sent))
          .then(roundTrip);
      }
      if (answer && "error" in answer) return Promise.reject(answer.error);
      return Promise.resolve(roundTrip(answer?.value));
    },
    listen(event: string, handler: (payload: unknown) => void): Promise<() => Promise<void>> {
      let handlers = listeners.get(event);
      if (!handlers) listeners.set(event, (handlers = new Set()));
      handlers.add(handler);
      calls.push({ cmd: "plugin:event|listen", args: { event } });
      return Promise.resolve(async () => {
        handlers.delete(handler);
        calls.push({ cmd: "plugin:event|unlisten", args: { event } });
      });
    },
    __dispatch(event: string, payload: unknown): void {
      for (const handler of [...(listeners.get(event) ?? [])]) handler(payload);
    },
  });

  target.__LUMENVAULT__ = bridge;
  const handle: FakeBridgeHandle = {
    calls,
    dispatch: (event, payload) => bridge.__dispatch(event, payload),
    setAnswer: (cmd, answer) => {
      answers[cmd] = answer;
    },
    uninstall: () => {
      if (target.__LUMENVAULT__ === bridge) delete target.__LUMENVAULT__;
      if (target.__LUMENVAULT_FAKE__ === handle) delete target.__LUMENVAULT_FAKE__;
    },
  };
  target.__LUMENVAULT_FAKE__ = handle;
  return handle;
}
