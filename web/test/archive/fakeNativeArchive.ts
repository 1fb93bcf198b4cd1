// The native archive commands over files in memory, with the writer lease's rules: tickets,
// generations, the five writable names and line-aligned chunk reads by byte offset. Answers are
// plugged into the fake bridge.
import type { FakeAnswer } from "../fakeBridge";

const WRITABLE = ["matches-v1.ndjson", "state-v1.json", "advice-v1.ndjson", "lp-v1.ndjson", "export-v1.json"];
const MAX_CHUNK = 1_048_576;

export interface FakeNativeArchive {
  answers: Record<string, FakeAnswer>;
  files: Map<string, Buffer>;
  text(name: string): string;
  setText(name: string, text: string): void;
  lease: { holder: number | null; generation: number; lastTicket: number };
  /** Commands that failed, with their error texts. */
  failures: string[];
}

interface TicketArg {
  id: number;
  generation: number;
}

export function fakeNativeArchive(options: { beginWaitMs?: number } = {}): FakeNativeArchive {
  const files = new Map<string, Buffer>();
  const lease = { holder: null as number | null, generation: 1000, lastTicket: 0 };
  const failures: string[] = [];
  const beginWait = options.beginWaitMs ?? 2000;

  const fail = (text: string): never => {
    failures.push(text);
    throw text;
  };
  const check = (name: unknown, ticket: TicketArg | null) => {
    if (typeof name !== "string" || !WRITABLE.includes(name)) fail("archive-unknown-file");
    if (!ticket) fail("archive-ticket-required");
    if (ticket!.generation !== lease.generation) fail("archive-stale-generation");
    if (lease.holder !== ticket!.id) fail("archive-lease-lost");
  };
  const bytesOf = (name: string) => files.get(name) ?? Buffer.alloc(0);
  const decoder = new TextDecoder("utf-8", { fatal: true });

  const answers: Record<string, FakeAnswer> = {
    archive_read: ({ name }) => bytesOf(name as string).toString("utf8"),
    archive_stat: ({ name }) => ({
      exists: files.has(name as string),
      bytes: bytesOf(name as string).length,
      path: `/fake/archive/${String(name)}`,
    }),
    archive_read_chunk: ({ name, offset, maxBytes }) => {
      const bytes = files.get(name as string);
      if (!bytes) return { text: "", nextOffset: 0, eof: true };
      const start = Number(offset);
      if (start > bytes.length) fail(`archive read offset ${start} is past file length ${bytes.length}`);
      const limit = Math.min(Math.max(Number(maxBytes), 1), MAX_CHUNK);
      let position = start;
      while (position - start < limit && position < bytes.length) {
        const end = bytes.indexOf(10, position);
        position = end === -1 ? bytes.length : end + 1;
      }
      let text = "";
      try {
        text = decoder.decode(bytes.subarray(start, position));
      } catch {
        fail("archive chunk read failed: stream did not contain valid UTF-8");
      }
      return { text, nextOffset: position, eof: position >= bytes.length };
    },
    archive_begin: async () => {
      const deadline = Date.now() + beginWait;
      for (;;) {
        if (lease.holder === null) {
          lease.lastTicket += 1;
          lease.holder = lease.lastTicket;
          return { id: lease.holder, generation: lease.generation };
        }
        if (Date.now() >= deadline) fail("archive-busy");
        await new Promise((resolve) => setTimeout(resolve, 15));
      }
    },
    archive_release: ({ ticket }) => {
      const given = ticket as TicketArg | null;
      if (given && lease.holder === given.id) lease.holder = null;
      return null;
    },
    archive_append: ({ name, text, ticket }) => {
      check(name, ticket as TicketArg | null);
      files.set(
        name as string,
        Buffer.concat([bytesOf(name as string), Buffer.from(text as string, "utf8")]),
      );
      return null;
    },
    archive_write: ({ name, text, ticket }) => {
      check(name, ticket as TicketArg | null);
      files.set(name as string, Buffer.from(text as string, "utf8"));
      return null;
    },
    archive_remove: ({ name, ticket }) => {
      check(name, ticket as TicketArg | null);
      files.delete(name as string);
      return null;
    },
    archive_transaction: ({ writes, ticket }) => {
      for (const entry of writes as Array<{ name: string }>) check(entry.name, ticket as TicketArg | null);
      for (const entry of writes as Array<{ name: string; text: string }>) {
        files.set(entry.name, Buffer.from(entry.text, "utf8"));
      }
      return null;
    },
    archive_clear_all: () => {
      lease.generation += 1;
      lease.holder = null;
      files.clear();
      return lease.generation;
    },
  };

  return {
    answers,
    files,
    lease,
    failures,
    text: (name) => bytesOf(name).toString("utf8"),
    setText: (name, text) => files.set(name, Buffer.from(text, "utf8")),
  };
}
