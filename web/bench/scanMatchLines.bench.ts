// Reading a 50,000-record match file through the native commands in 262,144-byte chunks, beside
// a plain JSON.parse of the same lines: what the chunk loop and the line scan cost on top.
import { afterAll, bench, describe } from "vitest";
import { openArchiveWindow } from "../test/archive/archiveWindow";
import { DUO_PLAYERS, matchDocument } from "../test/archive/matchDocuments";
import { archiveBackend } from "../src/archive/backends";
import { MATCHES_FILE } from "../src/archive/files";
import { scanMatchLines } from "../src/archive/front";
import { recordFromMatch } from "../src/archive/matchRecord";
import { loadArchiveSnapshot } from "../src/archive/matchStore";

const RECORDS = 50_000;
const archive = openArchiveWindow("native");
const template = recordFromMatch(matchDocument("TR1_0", { players: DUO_PLAYERS }), "me");
const lines = Array.from({ length: RECORDS }, (_, index) =>
  JSON.stringify({ ...template, matchId: `TR1_${index}`, ts: index }),
);
archive.native.setText(MATCHES_FILE, `${lines.join("\n")}\n`);
afterAll(() => archive.close());
const RUNS = { time: 0, iterations: 3, warmupIterations: 0, warmupTime: 0 };

describe(`${RECORDS} records`, () => {
  bench(
    "JSON.parse of every line",
    () => {
      let records = 0;
      for (const line of lines) if ((JSON.parse(line) as { matchId?: string }).matchId) records += 1;
      if (records !== RECORDS) throw new Error("lost records");
    },
    RUNS,
  );

  bench(
    "scanMatchLines over native chunks",
    async () => {
      const scan = await scanMatchLines(archiveBackend(), () => undefined);
      if (scan.records !== RECORDS) throw new Error("lost records");
    },
    RUNS,
  );

  bench(
    "loadArchiveSnapshot over native chunks",
    async () => {
      const snapshot = await loadArchiveSnapshot("me");
      if (snapshot?.matches.length !== RECORDS) throw new Error("lost records");
    },
    RUNS,
  );
});
