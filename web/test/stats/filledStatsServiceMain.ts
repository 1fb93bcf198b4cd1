// The stand-in statistics service of the filled desktop run, on loopback: the filled account's
// answers behind the run's bearer token (LUMENVAULT_STATS_TOKEN). Prints "ready <address>" once it
// serves, and stops when it is told to end.
// Run: `npx vite-node test/stats/filledStatsServiceMain.ts`.
import { startFakeStatsService } from "./fakeStatsService";
import { scriptFilledStatsService } from "./filledStatsService";

const token = process.env.LUMENVAULT_STATS_TOKEN ?? "";
if (!/^[0-9a-f]{64}$/.test(token)) {
  console.error("LUMENVAULT_STATS_TOKEN is 64 lower-case hexadecimal characters");
  process.exit(2);
}
const service = await startFakeStatsService({ token });
scriptFilledStatsService(service);
console.log(`ready ${service.base}`);

const stop = () => {
  void service.close().then(() => process.exit(0));
};
process.on("SIGTERM", stop);
process.on("SIGINT", stop);
