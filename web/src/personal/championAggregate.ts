// The champion's population aggregate through the gate the windows share: the first window to
// find no entry fetches it, every other window waits on the same record until it is final.
import {
  claimPopulationGate,
  isPopulationGateBlocking,
  populationGateKey,
  populationGateState,
  settlePopulationGate,
  type GateReason,
  type GateStatus,
} from "../evidence/populationGate";
import { browserStorage, type StorageLike } from "../storage/storageLike";

export interface ChampionAggregateParams {
  championRiotId: string | null;
  championKey: string | null;
  role: string | null;
  tierRole: string | null;
  patch: string | null;
  mode: string | null;
  region: string | null;
  snapshotKey: string | null;
  applicable: boolean;
  serviceConfigured: boolean;
  fetchAggregate: (championKey: string, patch: string, tierRole: string) => Promise<unknown>;
}

export interface ChampionAggregateState {
  data?: unknown;
  state: GateStatus | null;
  reason?: GateReason;
  blocking: boolean;
  key: string;
}

export interface AggregateClock {
  now(): number;
  every(ms: number, tick: () => void): () => void;
  onStorage(listener: () => void): () => void;
}

export const GATE_POLL_MS = 200;

const browserClock: AggregateClock = {
  now: () => Date.now(),
  every: (ms, tick) => {
    const timer = setInterval(tick, ms);
    return () => clearInterval(timer);
  },
  onStorage: (listener) => {
    window.addEventListener("storage", listener);
    return () => window.removeEventListener("storage", listener);
  },
};

/** Follows the gate for the params, calling back with each state; the result stops following. */
export function followChampionAggregate(
  params: ChampionAggregateParams,
  onState: (state: ChampionAggregateState) => void,
  storage: StorageLike | null = browserStorage(),
  clock: AggregateClock = browserClock,
): () => void {
  const key = populationGateKey({
    champion: params.championRiotId,
    role: params.role,
    patch: params.patch,
    mode: params.mode,
    region: params.region,
    snapshot: params.snapshotKey,
  });
  let stopped = false;
  const stops: Array<() => void> = [];
  const stop = () => {
    stopped = true;
    stops.splice(0).forEach((fn) => fn());
  };

  // A final answer without a fetch still claims the key first: a gate left by an earlier key (the
  // data patch moves at start-up) would otherwise refuse it and block the push for good.
  const settle = (outcome: Parameters<typeof settlePopulationGate>[1]) => {
    if (outcome.status === "unavailable" && outcome.reason !== "error")
      claimPopulationGate(key, clock.now(), storage);
    return settlePopulationGate(key, outcome, clock.now(), storage);
  };

  if (!params.serviceConfigured) settle({ status: "unavailable", reason: "no-service" });
  else if (!params.applicable || !params.championKey || !params.patch || !params.tierRole)
    settle({ status: "unavailable", reason: "inapplicable" });
  else if (claimPopulationGate(key, clock.now(), storage)) {
    params.fetchAggregate(params.championKey, params.patch, params.tierRole).then(
      (data) => {
        settle(data === null || data === undefined ? { status: "ready-empty" } : { status: "ready", data });
        read();
      },
      () => {
        settle({ status: "unavailable", reason: "error" });
        read();
      },
    );
  }

  function read(): void {
    if (stopped) return;
    const now = clock.now();
    const blocking = isPopulationGateBlocking(key, now, storage);
    const gate = populationGateState(key, now, storage);
    const status = gate?.status ?? null;
    const final = !blocking && status !== null;
    const state: ChampionAggregateState = { state: status, blocking: !final, key };
    if (status === "ready") state.data = gate?.data;
    if (gate?.reason) state.reason = gate.reason;
    onState(state);
    if (final) stop();
  }

  read();
  if (!stopped) {
    stops.push(clock.every(GATE_POLL_MS, read), clock.onStorage(read));
  }
  return stop;
}

/** The name the draft room knows the aggregate's state by. */
/** @public Part of the module's interface, though no page calls it yet. */
export const championAggregateState = followChampionAggregate;
