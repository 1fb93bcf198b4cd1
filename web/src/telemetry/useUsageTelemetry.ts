// The frame's wiring of the page-time buffer: sharing follows the preference, every page change is tracked.
import { useEffect } from "react";
import type { RiotDataProvider } from "../stats/RiotDataProvider";
import { flushTelemetry, setTelemetryEnabled, setTelemetrySender, trackView } from "./usageTelemetry";

export type TelemetryClient = Pick<RiotDataProvider, "postTelemetry">;

/** Without a statistics service there is no sender, and nothing leaves. */
export function useUsageTelemetry(client: TelemetryClient | null, share: boolean, page: string) {
  // Declared first so that, when the frame goes away, the last batch leaves while sharing is still on.
  useEffect(() => {
    setTelemetrySender(client === null ? null : (events) => client.postTelemetry(events));
    return () => {
      void flushTelemetry();
    };
  }, [client]);

  useEffect(() => setTelemetryEnabled(share), [share]);

  useEffect(() => trackView(share ? page : null), [share, page]);
}
