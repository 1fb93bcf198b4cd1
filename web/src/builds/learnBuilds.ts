// Runs the build learner over a whole archive, at once or in batches that yield to the page.
import { BuildLearner, type LearnOptions, type LearnedBuilds, type LearnedChampion } from "./buildLearner";

export const DEFAULT_LEARN_BATCH = 256;
const CHAMPIONS_PER_YIELD = 8;

export function learnBuilds(records: readonly unknown[], options: LearnOptions = {}): LearnedBuilds {
  const learner = new BuildLearner(options);
  for (const record of Array.isArray(records) ? records : []) learner.add(record);
  const byChampion: Record<string, LearnedChampion> = {};
  for (const name of learner.championNames()) {
    const champion = learner.finishChampion(name);
    if (champion) byChampion[name] = champion;
  }
  return learner.result(byChampion);
}

export interface BatchOptions {
  batchSize?: number;
  signal?: AbortSignal | null;
  onProgress?: (recordsRead: number) => void;
}

const yieldToPage = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

// The browser's own reason for a plain abort() says nothing to the person reading the log.
function cancelled(signal: AbortSignal): unknown {
  const reason: unknown = signal.reason;
  const name =
    typeof reason === "object" && reason !== null ? (reason as { name?: unknown }).name : undefined;
  if (reason === undefined || name === "AbortError") {
    return new Error("Build learning cancelled");
  }
  return reason;
}

export async function learnBuildsInBatches(
  records: readonly unknown[],
  options: LearnOptions & BatchOptions = {},
): Promise<LearnedBuilds> {
  const batch = options;
  const size =
    Number.isInteger(batch.batchSize) && (batch.batchSize ?? 0) > 0 ? batch.batchSize! : DEFAULT_LEARN_BATCH;
  const signal = batch.signal ?? null;
  const check = () => {
    if (signal?.aborted) throw cancelled(signal);
  };
  const list = Array.isArray(records) ? records : [];
  const learner = new BuildLearner(options);
  check();
  for (let start = 0; start < list.length; start += size) {
    for (const record of list.slice(start, start + size)) learner.add(record);
    batch.onProgress?.(Math.min(list.length, start + size));
    await yieldToPage();
    check();
  }
  const byChampion: Record<string, LearnedChampion> = {};
  let finished = 0;
  for (const name of learner.championNames()) {
    const champion = learner.finishChampion(name);
    if (champion) byChampion[name] = champion;
    finished += 1;
    if (finished % CHAMPIONS_PER_YIELD === 0) {
      await yieldToPage();
      check();
    }
  }
  return learner.result(byChampion);
}
