import { afterEach, describe, expect, it, vi } from "vitest";
import { openArchiveWindow, type ArchiveKind, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { archiveBackend, memoryBackend } from "./backends";
import { ArchiveLockUnavailable } from "./errors";
import {
  ARCHIVE_FILES,
  CLEAR_COMPLETE_KEY,
  CLEAR_FLOW_LOCK,
  CLEAR_PENDING_KEY,
  EPOCH_KEY,
  MATCHES_FILE,
  STATE_FILE,
} from "./files";
import {
  clearArchive,
  finishInterruptedClear,
  queueArchiveWrite,
  runArchiveBatch,
  scanMatchLines,
} from "./front";
import { readArchiveLifecycle } from "./lifecycle";
import { appendMatchRecords, loadArchiveSnapshot } from "./matchStore";
import type { MatchRecord } from "./recordTypes";

let window_: ArchiveWindow | null = null;
const open = (kind: ArchiveKind, options?: { webLocks?: boolean }) =>
  (window_ = openArchiveWindow(kind, options));
afterEach(() => {
  window_?.close();
  window_ = null;
});

const line = (matchId: string, extra: Record<string, unknown> = {}) =>
  `${JSON.stringify({ v: 6, matchId, owner: "me", ts: 1, ...extra })}\n`;
const record = (matchId: string) => JSON.parse(line(matchId)) as MatchRecord;

async function scanIds(): Promise<{ ids: string[]; lines: number }> {
  const ids: string[] = [];
  const scan = await scanMatchLines(archiveBackend(), (row) => ids.push(row.matchId as string));
  return { ids, lines: scan.lines };
}

describe("lifecycle reading", () => {
  it.each([
    ["missing keys", {}, "0:0"],
    [
      "plain numbers, bust above epoch",
      { [EPOCH_KEY]: "12", "lumenvault-synergy-bust-v1": "30", [CLEAR_COMPLETE_KEY]: "4" },
      "30:4",
    ],
    ["leading zero", { [EPOCH_KEY]: "007" }, null],
    ["negative", { [EPOCH_KEY]: "-1" }, null],
    ["exponent", { [CLEAR_COMPLETE_KEY]: "1e3" }, null],
    ["blank", { [EPOCH_KEY]: "" }, null],
    ["pending owner", { [CLEAR_PENDING_KEY]: "1|5|oabc" }, null],
    ["marker in upper case", { [CLEAR_PENDING_KEY]: "1|5|OABC" }, null],
    ["marker with a repeated owner", { [CLEAR_PENDING_KEY]: "1|5|oa,oa" }, null],
    ["at the safe-integer limit", { [EPOCH_KEY]: String(Number.MAX_SAFE_INTEGER) }, null],
  ])("%s", (_name, stored, expected) => {
    open("memory");
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    const reading = readArchiveLifecycle();
    expect(reading.readable ? `${reading.lifecycle.epoch}:${reading.lifecycle.clearToken}` : null).toBe(
      expected,
    );
  });

  it("stays closed for the page once a value reached the limit", () => {
    open("memory");
    localStorage.setItem(EPOCH_KEY, String(Number.MAX_SAFE_INTEGER));
    expect(readArchiveLifecycle().readable).toBe(false);
    localStorage.setItem(EPOCH_KEY, "5");
    expect(readArchiveLifecycle().readable).toBe(false);
  });
});

describe("batches", () => {
  it("a batch that reaches its write after a clear started reports cancelled and writes nothing", async () => {
    const { native } = open("native");
    let openGate: () => void = () => undefined;
    const gate = new Promise<void>((resolve) => {
      openGate = resolve;
    });
    let entered: () => void = () => undefined;
    const inside = new Promise<void>((resolve) => {
      entered = resolve;
    });
    const batch = runArchiveBatch(async (write) => {
      entered();
      await gate;
      return write((backend, ticket) => backend.append(MATCHES_FILE, line("TR1_1"), ticket));
    }, "fallback");
    await inside;
    const clear = clearArchive();
    await vi.waitFor(() => expect(localStorage.getItem(CLEAR_PENDING_KEY)).not.toBeNull(), {
      timeout: 20_000,
    });
    openGate();
    expect(await batch).toBe("cancelled");
    await clear;
    expect(native.text(MATCHES_FILE)).toBe("");
    expect(readArchiveLifecycle().readable).toBe(true);
  });

  it("returns the fallback while another window's clear is pending", async () => {
    open("indexeddb");
    localStorage.setItem(CLEAR_PENDING_KEY, "1|5|otherwindow");
    let ran = false;
    const outcome = await runArchiveBatch(async () => {
      ran = true;
      return "ran";
    }, "fallback");
    expect([outcome, ran]).toEqual(["fallback", false]);
  });

  it("a stale generation from the native lease is a cancelled write, not an error", async () => {
    const { native } = open("native");
    const outcome = await runArchiveBatch(async (write) => {
      native.lease.generation += 1;
      return write((backend, ticket) => backend.append(MATCHES_FILE, line("TR1_1"), ticket));
    }, "fallback");
    expect(outcome).toBe("cancelled");
    expect(native.failures).toEqual(["archive-stale-generation"]);
  });

  it("fails every queued write and every clear without Web Locks when IndexedDB is the store", async () => {
    open("indexeddb", { webLocks: false });
    await expect(queueArchiveWrite(async () => "x")).rejects.toBeInstanceOf(ArchiveLockUnavailable);
    await expect(clearArchive()).rejects.toBeInstanceOf(ArchiveLockUnavailable);
    await expect(appendMatchRecords([record("TR1_1")])).rejects.toThrow(
      "archive-lock-unavailable: navigator.locks yok, paylaşılan depoda güvenli yazım imkânsız",
    );
  });
});

describe("chunked reading", () => {
  it.each([
    [
      "a read that does not move",
      (offset: number) => ({ text: "", nextOffset: offset, eof: false }),
      "ilerlemedi",
    ],
    [
      "a file cut back to the offset",
      (offset: number) => ({ text: "", nextOffset: offset, eof: true }),
      "eof",
    ],
  ])("a shrinking file: %s ends, never loops", async (_name, afterFirst, expected) => {
    const { native, bridge } = open("native");
    native.setText(MATCHES_FILE, line("TR1_1") + line("TR1_2"));
    const real = native.answers.archive_read_chunk as (args: Record<string, unknown>) => unknown;
    let calls = 0;
    bridge?.setAnswer("archive_read_chunk", (args) => {
      calls += 1;
      return calls === 1 ? real({ ...args, maxBytes: 1 }) : afterFirst(Number(args.offset));
    });
    const outcome = await scanIds().then(
      (scan) => (scan.ids.length === 1 ? "eof" : "other"),
      (error: Error) => (error.message === "Arşiv chunk okuması ilerlemedi" ? "ilerlemedi" : error.message),
    );
    expect(outcome).toBe(expected);
    expect(calls).toBe(2);
  });

  it("parses a line split across two slices once, and a last line without its end", async () => {
    open("indexeddb");
    const padding = "x".repeat(262_144 - 40);
    const text = line("TR1_1", { pad: padding }) + line("TR1_2") + "not json\n\n" + line("TR1_3").trimEnd();
    await runArchiveBatch(
      (write) => write((backend, ticket) => backend.write(MATCHES_FILE, text, ticket)),
      null,
    );
    expect(await scanIds()).toEqual({ ids: ["TR1_1", "TR1_2", "TR1_3"], lines: 4 });
  });

  it("reads native chunks of at most 262,144 bytes", async () => {
    const { native, bridge } = open("native");
    native.setText(MATCHES_FILE, line("TR1_1") + line("TR1_2"));
    await scanIds();
    const sizes = bridge?.calls
      .filter((call) => call.cmd === "archive_read_chunk")
      .map((call) => call.args.maxBytes);
    expect(sizes).toEqual([262_144]);
  });
});

describe("a torn tail does not swallow the next record", () => {
  it.each<ArchiveKind>(["native", "indexeddb", "memory"])("%s", async (kind) => {
    const { native } = open(kind);
    const torn = `${line("TR1_1")}{"v":6,"matchId":"TR1_bro`;
    if (kind === "native") native.setText(MATCHES_FILE, torn);
    else await archiveBackend().write(MATCHES_FILE, torn, null);
    await appendMatchRecords([record("TR1_2")]);
    expect((await scanIds()).ids).toEqual(["TR1_1", "TR1_2"]);
    await appendMatchRecords([record("TR1_3")]);
    const stored = kind === "native" ? native.text(MATCHES_FILE) : await archiveBackend().read(MATCHES_FILE);
    expect(stored).toBe(`${torn}\n${line("TR1_2")}${line("TR1_3")}`);
  });

  it("a native file whose last byte is inside a multi-byte character counts as torn", async () => {
    const { native } = open("native");
    const half = Buffer.from("ğ", "utf8").subarray(0, 1);
    native.files.set(MATCHES_FILE, Buffer.concat([Buffer.from(line("TR1_1")), half]));
    await appendMatchRecords([record("TR1_2")]);
    const expected = Buffer.concat([Buffer.from(line("TR1_1")), half, Buffer.from(`\n${line("TR1_2")}`)]);
    expect(native.files.get(MATCHES_FILE)?.equals(expected)).toBe(true);
  });
});

describe("clear", () => {
  it("advances the clear token, removes the marker and empties every file", async () => {
    const { native } = open("native");
    for (const name of ARCHIVE_FILES) native.setText(name, "x\n");
    const before = readArchiveLifecycle();
    await clearArchive();
    const after = readArchiveLifecycle();
    expect(before.readable && after.readable).toBe(true);
    if (!before.readable || !after.readable) return;
    expect(after.lifecycle.clearToken).toBeGreaterThan(before.lifecycle.clearToken);
    expect(after.lifecycle.epoch).toBeGreaterThan(before.lifecycle.epoch);
    expect(localStorage.getItem(CLEAR_PENDING_KEY)).toBeNull();
    expect(native.files.size).toBe(0);
  });

  it("a failed backend clear stays pending until a later clear completes", async () => {
    const { native, bridge } = open("native");
    native.setText(STATE_FILE, "{}");
    bridge?.setAnswer("archive_clear_all", { error: "archive delete failed: busy" });
    await expect(clearArchive()).rejects.toBe("archive delete failed: busy");
    expect(readArchiveLifecycle().readable).toBe(false);
    expect(localStorage.getItem(CLEAR_PENDING_KEY)).toMatch(/^1\|\d+\|o[0-9a-z]+$/);
    expect(await runArchiveBatch(async () => "ran", "fallback")).toBe("fallback");

    bridge?.setAnswer("archive_clear_all", native.answers.archive_clear_all!);
    await clearArchive();
    expect(readArchiveLifecycle().readable).toBe(true);
    expect(localStorage.getItem(CLEAR_PENDING_KEY)).toBeNull();
  });

  it("in memory, removes the five names", async () => {
    open("memory");
    for (const name of ARCHIVE_FILES) await memoryBackend.write(name, "x", null);
    await clearArchive();
    for (const name of ARCHIVE_FILES)
      expect(await memoryBackend.info(name)).toEqual({ bytes: 0, path: null });
  });

  it("a clear another window left unfinished is completed when no clear holds the lock", async () => {
    const { native, locks } = open("native");
    native.setText(MATCHES_FILE, line("TR1_1"));
    localStorage.setItem(CLEAR_PENDING_KEY, "1|5|odeadwindow");

    let release: () => void = () => undefined;
    const held = locks.request(CLEAR_FLOW_LOCK, () => new Promise<void>((resolve) => (release = resolve)));
    expect(await finishInterruptedClear()).toBe(false);
    expect(localStorage.getItem(CLEAR_PENDING_KEY)).toBe("1|5|odeadwindow");
    release();
    await held;

    expect(await finishInterruptedClear()).toBe(true);
    expect(localStorage.getItem(CLEAR_PENDING_KEY)).toBeNull();
    expect(native.files.size).toBe(0);
    expect(await loadArchiveSnapshot("me")).not.toBeNull();
  });
});
