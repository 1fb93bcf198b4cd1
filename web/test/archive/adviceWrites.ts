import { recordAdvice } from "../../src/archive/adviceLedger";
import type { AdviceWriter } from "../../src/feeds/adviceFeed";

/** The archive's advice writer, keeping every write it starts so a test can wait for them all. */
export function trackedAdviceWrites() {
  const started: Promise<boolean>[] = [];
  const write: AdviceWriter = (record, options) => {
    const written = recordAdvice(record, options);
    started.push(written);
    return written;
  };
  return { write, settled: () => Promise.all(started) };
}
