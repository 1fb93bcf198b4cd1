// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  flushTelemetry,
  recordTelemetry,
  setTelemetryEnabled,
  setTelemetrySender,
  trackView,
  type TelemetryEvent,
} from "./usageTelemetry";

let sent: TelemetryEvent[][] = [];
let answer = true;

beforeEach(() => {
  vi.useFakeTimers();
  sent = [];
  answer = true;
  setTelemetrySender(async (events) => {
    sent.push(events);
    return answer;
  });
  setTelemetryEnabled(true);
});

afterEach(() => {
  setTelemetryEnabled(false);
  setTelemetrySender(null);
  vi.useRealTimers();
});

const event = (index: number): TelemetryEvent => ({ type: "view", view: `page-${index}`, seconds: 1 });

describe("usage telemetry", () => {
  it("records a visit by its whole seconds, none under half a second", async () => {
    trackView("meta");
    vi.advanceTimersByTime(400);
    trackView("aram");
    vi.advanceTimersByTime(2_600);
    trackView(null);
    expect(await flushTelemetry()).toBe(1);
    expect(sent).toEqual([[{ type: "view", view: "aram", seconds: 3 }]]);
  });

  it("keeps only the newest 100 events", async () => {
    for (let index = 0; index < 150; index += 1) recordTelemetry(event(index));
    expect(await flushTelemetry()).toBe(100);
    expect(sent[0]?.[0]).toEqual(event(50));
    expect(sent[0]?.at(-1)).toEqual(event(149));
  });

  it("flushes every five minutes", async () => {
    recordTelemetry(event(1));
    await vi.advanceTimersByTimeAsync(300_000);
    expect(sent).toHaveLength(1);
  });

  it("turning sharing off discards unsent events, stops the timer and records nothing more", async () => {
    recordTelemetry(event(1));
    trackView("meta");
    setTelemetryEnabled(false);
    recordTelemetry(event(2));
    trackView("arena");
    await vi.advanceTimersByTimeAsync(900_000);
    expect(await flushTelemetry()).toBe(0);
    setTelemetryEnabled(true);
    trackView(null);
    expect(await flushTelemetry()).toBe(0);
    expect(sent).toEqual([]);
  });

  it("a failed send drops its events", async () => {
    answer = false;
    recordTelemetry(event(1));
    expect(await flushTelemetry()).toBe(0);
    answer = true;
    expect(await flushTelemetry()).toBe(0);
    expect(sent).toHaveLength(1);
  });
});
