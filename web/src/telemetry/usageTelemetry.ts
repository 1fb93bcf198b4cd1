// Anonymous page-time counts, kept in one buffer per page and sent in batches while sharing is on.

export interface TelemetryEvent {
  type: "view";
  view: string;
  /** Whole seconds, at least 1. */
  seconds: number;
}

export type TelemetrySender = (events: TelemetryEvent[]) => Promise<boolean>;

export const TELEMETRY_BUFFER_LIMIT = 100;
export const TELEMETRY_FLUSH_MS = 300_000;

let enabled = false;
let buffer: TelemetryEvent[] = [];
let sender: TelemetrySender | null = null;
let flushTimer: ReturnType<typeof setInterval> | null = null;
let currentView: { view: string; at: number } | null = null;

export function setTelemetrySender(next: TelemetrySender | null): void {
  sender = next;
}

export function setTelemetryEnabled(flag: boolean): void {
  enabled = flag;
  if (!flag) {
    buffer = [];
    currentView = null;
    if (flushTimer !== null) clearInterval(flushTimer);
    flushTimer = null;
    return;
  }
  flushTimer ??= setInterval(() => void flushTelemetry(), TELEMETRY_FLUSH_MS);
}

export function recordTelemetry(event: TelemetryEvent): void {
  if (!enabled) return;
  buffer.push(event);
  if (buffer.length > TELEMETRY_BUFFER_LIMIT) buffer = buffer.slice(-TELEMETRY_BUFFER_LIMIT);
}

export function trackView(view: string | null): void {
  if (!enabled) {
    currentView = null;
    return;
  }
  const now = Date.now();
  if (currentView !== null) {
    const seconds = Math.round((now - currentView.at) / 1000);
    if (seconds >= 1) recordTelemetry({ type: "view", view: currentView.view, seconds });
  }
  currentView = view === null ? null : { view, at: now };
}

/** Sends the whole buffer; answers how many events went out. A failed send loses them. */
export async function flushTelemetry(): Promise<number> {
  if (!enabled || sender === null || buffer.length === 0) return 0;
  const events = buffer;
  buffer = [];
  try {
    return (await sender(events)) ? events.length : 0;
  } catch {
    return 0;
  }
}
