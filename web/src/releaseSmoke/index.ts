export {
  REPORT_INTERVAL_MS,
  askReleaseSmokeEnabled,
  useReleaseSmokeEnabled,
  useReleaseSmokeReport,
  type ReleaseSmokeSurface,
} from "./reporter";
export * from "./snapshot";
