// The native archive commands answered inside a page from files held in the page, on top of the
// fake bridge. Self-contained so Playwright can ship it with `page.addInitScript`.

interface PageFake {
  setAnswer(cmd: string, answer: (args: Record<string, unknown>) => unknown): void;
}

export function installPageArchive(seed: Record<string, string>): void {
  const fake = (window as unknown as { __LUMENVAULT_FAKE__?: PageFake }).__LUMENVAULT_FAKE__;
  if (!fake) return;
  const files = new Map(Object.entries(seed));
  const text = (args: Record<string, unknown>) => files.get(String(args.name)) ?? "";
  fake.setAnswer("archive_begin", () => ({ id: 1, generation: 1 }));
  fake.setAnswer("archive_release", () => null);
  fake.setAnswer("archive_read", text);
  fake.setAnswer("archive_read_chunk", (args) => {
    const all = text(args);
    const offset = Number(args.offset) || 0;
    const end = Math.min(all.length, offset + (Number(args.maxBytes) || all.length));
    return { text: all.slice(offset, end), nextOffset: end, eof: end >= all.length };
  });
  fake.setAnswer("archive_stat", (args) => ({
    exists: files.has(String(args.name)),
    bytes: text(args).length,
    path: `/archive/${String(args.name)}`,
  }));
  fake.setAnswer("archive_append", (args) => {
    files.set(String(args.name), text(args) + String(args.text));
    return null;
  });
  fake.setAnswer("archive_write", (args) => {
    files.set(String(args.name), String(args.text));
    return null;
  });
  fake.setAnswer("archive_transaction", (args) => {
    for (const entry of (args.writes as Array<{ name: string; text: string }>) ?? [])
      files.set(entry.name, entry.text);
    return null;
  });
  fake.setAnswer("archive_remove", (args) => {
    files.delete(String(args.name));
    return null;
  });
  fake.setAnswer("archive_clear_all", () => {
    files.clear();
    return 0;
  });
}
