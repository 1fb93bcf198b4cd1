export {
  useReleaseSmokeEnabled,
  useReleaseSmokeReport,
} from "./reporter";
export * from "./snapshot";
