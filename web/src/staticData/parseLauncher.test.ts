// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { PARSE_TIMEOUT_MS, parseStaticData, setParseWorkerFactory } from "./parseLauncher";

// A worker stand-in whose behaviour each test scripts: it sees the posted request and may answer
// through its handlers at any time.
class ScriptedWorker {
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  onmessageerror: (() => void) | null = null;
  terminated = 0;
  posted: unknown[] = [];
  transferred: unknown[] = [];
  constructor(private readonly script: (worker: ScriptedWorker) => void) {}
  postMessage(message: unknown, transfer: unknown[]) {
    this.posted.push(message);
    this.transferred.push(...transfer);
    this.script(this);
  }
  terminate() {
    this.terminated += 1;
  }
  reply(data: unknown) {
    this.onmessage?.({ data } as MessageEvent);
  }
}

let made: ScriptedWorker[];

function useWorker(script: (worker: ScriptedWorker) => void) {
  made = [];
  setParseWorkerFactory(() => {
    const worker = new ScriptedWorker(script);
    made.push(worker);
    return worker as unknown as Worker;
  });
}

const documentBytes = () => new TextEncoder().encode(JSON.stringify({ data: {} })).buffer as ArrayBuffer;

beforeEach(() => {
  vi.stubGlobal("Worker", class {});
});

afterEach(() => {
  setParseWorkerFactory(null);
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

describe("parse worker launch", () => {
  it("answers the worker's value once, transferring the bytes, and terminates it", async () => {
    useWorker((worker) => {
      worker.reply({ ok: true, value: ["first"] });
      worker.reply({ ok: true, value: ["second"] });
      worker.onerror?.({ message: "late" } as ErrorEvent);
    });
    const bytes = documentBytes();
    await expect(parseStaticData("champions", bytes)).resolves.toEqual(["first"]);
    expect(made[0]?.posted).toEqual([{ kind: "champions", bytes }]);
    expect(made[0]?.transferred).toEqual([bytes]);
    expect(made[0]?.terminated).toBe(1);
  });

  it.each([
    [
      "a refusal with its error",
      (w: ScriptedWorker) => w.reply({ ok: false, error: "Unexpected token" }),
      "Unexpected token",
    ],
    [
      "a refusal without error",
      (w: ScriptedWorker) => w.reply({ ok: false }),
      "Data Dragon items parse failed",
    ],
    ["an error event", (w: ScriptedWorker) => w.onerror?.({ message: "boom" } as ErrorEvent), "boom"],
    [
      "an error event without message",
      (w: ScriptedWorker) => w.onerror?.({ message: "" } as ErrorEvent),
      "Data Dragon items worker failed",
    ],
    [
      "an unreadable reply",
      (w: ScriptedWorker) => w.onmessageerror?.(),
      "Data Dragon items worker reply was not cloneable",
    ],
  ])("fails on %s", async (_name, script, message) => {
    useWorker(script);
    await expect(parseStaticData("items", documentBytes())).rejects.toThrow(message);
    expect(made[0]?.terminated).toBe(1);
  });

  it("fails with the posting error", async () => {
    setParseWorkerFactory(() => {
      const worker = new ScriptedWorker(() => {});
      worker.postMessage = () => {
        throw new Error("DataCloneError");
      };
      made = [worker];
      return worker as unknown as Worker;
    });
    await expect(parseStaticData("runes", documentBytes())).rejects.toThrow("DataCloneError");
  });

  it("gives up on a silent worker after 20 s", async () => {
    vi.useFakeTimers();
    useWorker(() => {});
    const outcome = parseStaticData("items", documentBytes()).then(
      () => "resolved",
      (error: Error) => error.message,
    );
    await vi.advanceTimersByTimeAsync(PARSE_TIMEOUT_MS - 1);
    expect(made[0]?.terminated).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(await outcome).toBe("Data Dragon items parse timed out");
    expect(made[0]?.terminated).toBe(1);
  });

  it("parses on the page when the worker cannot be made", async () => {
    setParseWorkerFactory(() => {
      throw new Error("SecurityError");
    });
    const bytes = new TextEncoder().encode(JSON.stringify({ data: { "1": { name: "Boots" } } })).buffer;
    await expect(parseStaticData("items", bytes as ArrayBuffer)).resolves.toMatchObject({
      byName: { boots: "1" },
    });
  });

  it("parses on the page where there are no workers", async () => {
    vi.unstubAllGlobals();
    vi.stubGlobal("Worker", undefined);
    await expect(parseStaticData("champions", documentBytes())).resolves.toEqual([]);
  });
});
