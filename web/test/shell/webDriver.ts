// A W3C WebDriver client for the real desktop shell: WebKitGTK's driver starts the program with
// --automation, and every command goes to the main window it drives.
import { spawn, type ChildProcess } from "node:child_process";
import { createServer } from "node:net";

export const WEBDRIVER_PROGRAM = "/usr/bin/WebKitWebDriver";

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const address = probe.address();
      probe.close(() => resolve(typeof address === "object" && address ? address.port : 0));
    });
  });
}

export class WebDriverError extends Error {}

export interface WebDriverSession {
  /** A command on the session, `path` relative to it; the answer's value. */
  call(method: "GET" | "POST" | "DELETE", path: string, body?: unknown): Promise<unknown>;
  /** Runs `body` as an async function in the page with `args`, and answers what it resolved to. */
  run<T>(body: string, ...args: unknown[]): Promise<T>;
  close(): Promise<void>;
}

async function command(base: string, method: string, path: string, body?: unknown): Promise<unknown> {
  const response = await fetch(base + path, {
    method,
    headers: { "Content-Type": "application/json" },
    ...(method === "GET" ? {} : { body: JSON.stringify(body ?? {}) }),
  });
  const answer = (await response.json().catch(() => null)) as { value?: unknown } | null;
  if (!response.ok || !answer || !("value" in answer)) {
    throw new WebDriverError(`${method} ${path}: HTTP ${response.status} ${JSON.stringify(answer)}`);
  }
  return answer.value;
}

async function until<T>(attempt: () => Promise<T | undefined>, limitMs: number, what: string): Promise<T> {
  const started = Date.now();
  for (;;) {
    const found = await attempt().catch(() => undefined);
    if (found !== undefined) return found;
    if (Date.now() - started > limitMs) throw new WebDriverError(`${what} did not happen in ${limitMs} ms`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

/** Starts the driver with `env` (the program inherits it) and opens a session on `program`. */
export async function openWebDriverSession(
  program: string,
  env: NodeJS.ProcessEnv,
): Promise<WebDriverSession> {
  const port = await freePort();
  const driver: ChildProcess = spawn(WEBDRIVER_PROGRAM, [`--port=${port}`], { env, stdio: "ignore" });
  const base = `http://127.0.0.1:${port}`;
  try {
    await until(
      async () => ((await command(base, "GET", "/status")) as { ready?: boolean }).ready || undefined,
      20_000,
      "the WebDriver start",
    );
    const opened = (await command(base, "POST", "/session", {
      capabilities: {
        alwaysMatch: { "webkitgtk:browserOptions": { binary: program, args: ["--automation"] } },
      },
    })) as { sessionId: string };
    const path = `/session/${opened.sessionId}`;
    const call = (method: string, sub: string, body?: unknown) => command(base, method, path + sub, body);
    return {
      call,
      run: async <T>(body: string, ...args: unknown[]) =>
        await call("POST", "/execute/async", {
          script: `const done = arguments[arguments.length - 1];
            (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
              .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
          args,
        }).then((answer) => {
          const { value, error } = answer as { value?: T; error?: string };
          if (error !== undefined) throw new WebDriverError(error);
          return value as T;
        }),
      close: async () => {
        await call("DELETE", "").catch(() => undefined);
        driver.kill();
      },
    };
  } catch (error) {
    driver.kill();
    throw error;
  }
}
