// The real desktop program under its own X server, signed in to the fake League client as the
// filled or the empty account, the filled one with the stand-in statistics service beside it, and
// driven through WebDriver. The page clock stands still at the filled account's "now".
import { execFile, spawn, type ChildProcess } from "node:child_process";
import { randomBytes } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { FILLED_ACCOUNT } from "../fixtures/filledAccount";
import { startFakeStatsService, type FakeStatsService } from "../stats/fakeStatsService";
import { scriptFilledStatsService } from "../stats/filledStatsService";
import { WEBDRIVER_PROGRAM, openWebDriverSession, type WebDriverSession } from "./webDriver";

const BUILD = resolve(
  process.env.LV_BUILD_DIR ?? fileURLToPath(new URL("../../../build/default", import.meta.url)),
);
export const SHELL_PROGRAM = join(BUILD, "src/app/lumenvault");
const CLIENT_RUNNER = join(BUILD, "tests/fakes/lcu/lv-fake-client-runner");

/** Why the shell cannot run here, or null when it can. */
export function shellMissing(): string | null {
  for (const path of [
    SHELL_PROGRAM,
    CLIENT_RUNNER,
    WEBDRIVER_PROGRAM,
    "/usr/bin/Xvfb",
    "/usr/bin/xdotool",
    "/usr/bin/import",
  ]) {
    if (!existsSync(path)) return `${path} is missing (scripts/setup and scripts/build make it)`;
  }
  return null;
}

export type ShellAccount = "filled" | "empty";

export interface ShellRun {
  driver: WebDriverSession;
  /** The main window as the X server shows it, as PNG. */
  picture(): Promise<Buffer>;
  /** Moves the fake client's champion select to a scripted step, or out of it with null. */
  draftStep(step: "ban" | "pick" | "final" | null): void;
  close(): Promise<void>;
}

// A private X server; it names its display on the descriptor -displayfd gives it.
async function startDisplay(): Promise<{ display: string; server: ChildProcess }> {
  const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "ignore", "pipe"],
  });
  const display = await new Promise<string>((done, fail) => {
    let text = "";
    server.stdio[3]?.on("data", (chunk: Buffer) => {
      text += chunk.toString();
      if (text.includes("\n")) done(`:${text.trim()}`);
    });
    server.once("exit", () => fail(new Error("Xvfb ended before it named its display")));
  });
  return { display, server };
}

async function startClient(root: string, account: ShellAccount, env: NodeJS.ProcessEnv) {
  const args = ["--wine-prefix", join(root, "wine"), "--control", join(root, "control.json")];
  args.push("--log", join(root, "client.log"), "--account", account);
  if (account === "filled") args.push("--seed-archive");
  const client = spawn(CLIENT_RUNNER, args, { env, stdio: ["ignore", "pipe", "inherit"] });
  await new Promise<void>((done, fail) => {
    let text = "";
    client.stdout?.on("data", (chunk: Buffer) => {
      text += chunk.toString();
      if (/^ready /m.test(text)) done();
    });
    client.once("exit", () => fail(new Error(`the fake client ended: ${text}`)));
  });
  return client;
}

const run = promisify(execFile);

// WebKit's own snapshot stalls on some pages under a software renderer; the X server's copy of the
// window is what the player sees anyway.
async function windowPicture(display: string): Promise<Buffer> {
  const env = { ...process.env, DISPLAY: display };
  const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--name", "^Lumenvault$"], { env });
  const id = stdout.trim().split("\n")[0];
  if (!id) throw new Error("the main window is not on the display");
  const shot = await run("import", ["-window", id, "png:-"], {
    env,
    encoding: "buffer",
    maxBuffer: 64 << 20,
  });
  return shot.stdout;
}

export async function startShellRun(account: ShellAccount): Promise<ShellRun> {
  const root = mkdtempSync(join(tmpdir(), "lumenvault-shell-run-"));
  const control = (document: unknown) => {
    writeFileSync(join(root, "control.new"), JSON.stringify(document));
    renameSync(join(root, "control.new"), join(root, "control.json"));
  };
  control({ phase: "Lobby" });
  const ended: Array<() => Promise<void> | void> = [() => rmSync(root, { recursive: true, force: true })];
  const close = async () => {
    for (const end of ended.splice(0).reverse()) await end();
  };
  try {
    const { display, server } = await startDisplay();
    ended.push(() => void server.kill());
    const folders = Object.fromEntries(
      ["local", "run", "tmp", "home", "config", "cache", "data"].map((name) => {
        mkdirSync(join(root, name), { mode: 0o700 });
        return [name, join(root, name)];
      }),
    ) as Record<string, string>;
    const env: NodeJS.ProcessEnv = {
      PATH: process.env.PATH,
      LANG: "C.UTF-8",
      DISPLAY: display,
      LOCALAPPDATA: folders.local,
      XDG_RUNTIME_DIR: folders.run,
      TMPDIR: folders.tmp,
      HOME: folders.home,
      XDG_CONFIG_HOME: folders.config,
      XDG_CACHE_HOME: folders.cache,
      XDG_DATA_HOME: folders.data,
      WINEPREFIX: join(root, "wine"),
      WEBKIT_DISABLE_DMABUF_RENDERER: "1",
      LIBGL_ALWAYS_SOFTWARE: "1",
      // Nothing answers there: the static-data sync fails at once, the same on every run, and the
      // pages show their built-in data.
      LUMENVAULT_STATIC_DATA_CDN: "http://127.0.0.1:9",
      LUMENVAULT_COMMUNITY_MIRROR: "http://127.0.0.1:9",
      LUMENVAULT_PAGE_CLOCK: String(FILLED_ACCOUNT.now),
    };
    const client = await startClient(root, account, env);
    ended.push(() => void client.kill());
    if (account === "filled") {
      const token = randomBytes(32).toString("hex");
      const service: FakeStatsService = await startFakeStatsService({ token });
      scriptFilledStatsService(service);
      ended.push(() => service.close());
      env.LUMENVAULT_STATS_URL = service.base;
      env.LUMENVAULT_STATS_TOKEN = token;
    }
    const driver = await openWebDriverSession(SHELL_PROGRAM, env);
    ended.push(() => driver.close());
    await driver.call("POST", "/timeouts", { script: 180_000 });
    return {
      driver,
      picture: () => windowPicture(display),
      draftStep: (step) =>
        control(step === null ? { phase: "Lobby" } : { phase: "ChampSelect", champSelectStep: step }),
      close,
    };
  } catch (error) {
    await close();
    throw error;
  }
}
