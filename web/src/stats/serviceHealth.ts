// The settings page's check of the statistics service: GET /health under the statistics client's
// own time limit, so a service that never answers shows as failed instead of checking for ever.
import { REQUEST_TIMEOUT_MS } from "./requestCore";

export type HealthVerdict =
  | { state: "ok"; detailKey: "settings.health.okDetail" }
  | { state: "fail"; detailKey: "settings.health.failDetail" | "settings.health.noUrl" };

export async function checkMakerServiceHealth(
  baseUrl: string,
  timeoutMs: number = REQUEST_TIMEOUT_MS,
): Promise<HealthVerdict> {
  const base = baseUrl.endsWith("/") ? baseUrl.slice(0, -1) : baseUrl;
  if (base === "") return { state: "fail", detailKey: "settings.health.noUrl" };
  const controller = new AbortController();
  // Armed until the body is read: headers followed by a stalled body must fail too.
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  try {
    const response = await fetch(`${base}/health`, { signal: controller.signal });
    if (!response.ok) {
      response.body?.cancel().catch(() => undefined);
      return { state: "fail", detailKey: "settings.health.failDetail" };
    }
    const body = (await response.json()) as { ok?: unknown } | null;
    return body !== null && typeof body === "object" && body.ok
      ? { state: "ok", detailKey: "settings.health.okDetail" }
      : { state: "fail", detailKey: "settings.health.failDetail" };
  } catch {
    return { state: "fail", detailKey: "settings.health.failDetail" };
  } finally {
    clearTimeout(timer);
  }
}
