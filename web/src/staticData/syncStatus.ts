// The static-data status record that every loader publishes and the data-sync indicator shows.
export type DataSyncPhase = "idle" | "cache" | "checking" | "downloading" | "parsing" | "updated" | "error";
export type DataSyncSlice = "items" | "champions" | "runes";
export type DataSyncSource = "baked" | "cache" | "network";

export interface DataSyncStatus {
  readonly phase: DataSyncPhase;
  readonly progress: number;
  readonly critical: boolean;
  readonly version: string | null;
  readonly slice: DataSyncSlice | null;
  readonly source: DataSyncSource | null;
  readonly revision: number;
}

export type DataSyncPatch = Partial<Omit<DataSyncStatus, "revision">>;
export type DataSyncListener = (status: DataSyncStatus) => void;

export interface DataSyncChannel {
  get(): DataSyncStatus;
  publish(patch: DataSyncPatch): DataSyncStatus;
  subscribe(listener: DataSyncListener): () => void;
}

export const INITIAL_DATA_SYNC_STATUS: DataSyncStatus = Object.freeze({
  phase: "idle",
  progress: 0,
  critical: false,
  version: null,
  slice: null,
  source: null,
  revision: 0,
});

const clampProgress = (value: number) => (Number.isFinite(value) ? Math.min(1, Math.max(0, value)) : 0);

export function createDataSyncChannel(): DataSyncChannel {
  let status = INITIAL_DATA_SYNC_STATUS;
  const listeners = new Set<DataSyncListener>();
  return {
    get: () => status,
    publish(patch) {
      const progress = patch.progress === undefined ? status.progress : clampProgress(patch.progress);
      status = Object.freeze({ ...status, ...patch, progress, revision: status.revision + 1 });
      for (const listener of [...listeners]) {
        try {
          listener(status);
        } catch {
          // A failing listener must not stop the others or the loader.
        }
      }
      return status;
    },
    subscribe(listener) {
      listeners.add(listener);
      try {
        listener(status);
      } catch {
        // Same rule as for a publish: the listener's failure is its own.
      }
      return () => {
        listeners.delete(listener);
      };
    },
  };
}

// The one channel of this page.
export const dataSyncChannel = createDataSyncChannel();

export const subscribeDataSync = (listener: DataSyncListener): (() => void) =>
  dataSyncChannel.subscribe(listener);
