// Runs a static-data parse in the parse worker, or on the page where no worker can run.
import { parseStaticDocument, type ParsedStaticData, type StaticDataKind } from "../data/ddragonParse";

export const PARSE_TIMEOUT_MS = 20_000;

export type ParseWorkerFactory = () => Worker;

// Vite bundles the worker as its own module file on our origin; the literal form is what it finds.
const createParseWorker: ParseWorkerFactory = () =>
  new Worker(new URL("./ddragonParse.worker.ts", import.meta.url), { type: "module" });

let workerFactory: ParseWorkerFactory = createParseWorker;

/** Replaces how the parse worker is made (tests); null restores the real one. */
export function setParseWorkerFactory(factory: ParseWorkerFactory | null): void {
  workerFactory = factory ?? createParseWorker;
}

async function parseOnPage(kind: StaticDataKind, bytes: ArrayBuffer): Promise<ParsedStaticData> {
  return parseStaticDocument(kind, bytes);
}

interface ParseReplyMessage {
  ok?: unknown;
  value?: ParsedStaticData;
  error?: unknown;
}

export function parseStaticData(kind: StaticDataKind, bytes: ArrayBuffer): Promise<ParsedStaticData> {
  if (typeof Worker === "undefined") return parseOnPage(kind, bytes);
  let worker: Worker;
  try {
    worker = workerFactory();
  } catch {
    return parseOnPage(kind, bytes);
  }
  return new Promise<ParsedStaticData>((resolve, reject) => {
    let settled = false;
    const settle = (outcome: () => void) => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      worker.terminate();
      outcome();
    };
    const fail = (message: string) => settle(() => reject(new Error(message)));
    const timer = setTimeout(() => fail(`Data Dragon ${kind} parse timed out`), PARSE_TIMEOUT_MS);
    worker.onmessage = (event: MessageEvent<ParseReplyMessage>) => {
      const reply = event.data;
      if (reply?.ok === true) {
        settle(() => resolve(reply.value ?? null));
        return;
      }
      const error = typeof reply?.error === "string" && reply.error !== "" ? reply.error : "";
      fail(error || `Data Dragon ${kind} parse failed`);
    };
    worker.onerror = (event: ErrorEvent) => {
      event.preventDefault?.();
      fail(event.message || `Data Dragon ${kind} worker failed`);
    };
    worker.onmessageerror = () => fail(`Data Dragon ${kind} worker reply was not cloneable`);
    try {
      worker.postMessage({ kind, bytes }, [bytes]);
    } catch (error) {
      settle(() => reject(error instanceof Error ? error : new Error(String(error))));
    }
  });
}
