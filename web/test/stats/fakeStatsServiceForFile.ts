// One stand-in statistics service for a whole test file, emptied before each case.
import { afterAll, beforeAll, beforeEach } from "vitest";
import { startFakeStatsService, type FakeStatsService } from "./fakeStatsService";

export function fakeStatsServiceForFile(): () => FakeStatsService {
  let fake: FakeStatsService | undefined;
  beforeAll(async () => {
    fake = await startFakeStatsService();
  });
  afterAll(async () => {
    await fake?.close();
  });
  beforeEach(() => {
    fake?.reset();
  });
  return () => {
    if (!fake) throw new Error("the stand-in service starts before the file's cases");
    return fake;
  };
}
