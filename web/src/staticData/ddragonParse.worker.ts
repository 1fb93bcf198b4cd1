// Parses one static-data document off the page thread and answers exactly one reply.
import { parseReply } from "../data/ddragonParse";

interface ParseRequest {
  kind?: unknown;
  bytes?: ArrayBuffer;
}

interface WorkerScope {
  onmessage: ((event: MessageEvent<ParseRequest>) => void) | null;
  postMessage(message: unknown): void;
}

const scope = self as unknown as WorkerScope;

scope.onmessage = (event) => {
  const { kind, bytes } = event.data ?? {};
  scope.postMessage(parseReply(typeof kind === "string" ? kind : "runes", bytes ?? new ArrayBuffer(0)));
};
