// The request core of the statistics service client: adds the region query, the bearer token and
// the install id, limits every request to 28 s and turns HTTP failures into errors that carry the
// status.
import { DEFAULT_REGION, REGION_TABLE, isRegion, type RegionRow } from "./regions";
import { checkServiceAddress, normalizeBaseUrl, type AddressCheck } from "./serviceAddress";

export const REQUEST_TIMEOUT_MS = 28_000;

export interface RequestOptions {
  /** Adds the region query (default true). */
  includeRegion?: boolean;
  /** Sends the install id with the page's credentials and referrer (default true). */
  includeUserIdentity?: boolean;
  /** Called just before the request is handed to the network. */
  onSent?: () => void;
}

export class RiotDataProviderRequestError extends Error {
  readonly status: number;
  readonly retryAfterSeconds: number | null;

  constructor(path: string, status: number, retryAfterSeconds: number | null) {
    super(`RiotDataProvider request failed: ${path} (${status})`);
    this.name = "RiotDataProviderRequestError";
    this.status = status;
    this.retryAfterSeconds = retryAfterSeconds;
  }
}

/** A `retry-after` in seconds; the date form, zero and anything unreadable give null. */
export function readRetryAfter(header: string | null): number | null {
  if (header === null) return null;
  const seconds = Number(header);
  return Number.isFinite(seconds) && seconds > 0 ? seconds : null;
}

function headerRecord(headers: HeadersInit | undefined): Array<[string, string]> {
  if (headers === undefined) return [];
  if (headers instanceof Headers) return [...headers.entries()];
  if (Array.isArray(headers)) return headers.map(([name, value]) => [String(name), String(value)]);
  return Object.entries(headers as Record<string, string>);
}

export class StatsRequestCore {
  readonly baseUrl: string;
  readonly token: string;
  region = DEFAULT_REGION;
  installId: string | null = null;
  private readonly address: AddressCheck;

  constructor(baseUrl: string, token: string) {
    this.baseUrl = normalizeBaseUrl(baseUrl);
    this.token = typeof token === "string" ? token.trim() : "";
    this.address = checkServiceAddress(this.baseUrl);
  }

  /** False when the address is empty or refused; such a client never sends a request. */
  get configured(): boolean {
    return this.address.ok;
  }

  setRegion(platform: unknown): void {
    if (isRegion(platform)) this.region = platform;
  }

  getRegion(): string {
    return this.region;
  }

  setInstallId(id: unknown): void {
    const trimmed = typeof id === "string" ? id.trim() : "";
    this.installId = trimmed === "" ? null : trimmed;
  }

  getInstallId(): string | null {
    return this.installId;
  }

  regionQuery(): string {
    const row = REGION_TABLE[this.region] as RegionRow;
    return `platform=${encodeURIComponent(row.platform)}&continent=${encodeURIComponent(row.continent)}`;
  }

  withRegion(path: string): string {
    return `${path}${path.includes("?") ? "&" : "?"}${this.regionQuery()}`;
  }

  authHeaders(extra?: HeadersInit, includeIdentity = true): Record<string, string> {
    const headers: Record<string, string> = {};
    if (this.token !== "") headers.Authorization = `Bearer ${this.token}`;
    if (includeIdentity && this.installId !== null) headers["x-lv-install-id"] = this.installId;
    for (const [name, value] of headerRecord(extra)) {
      // Header names are case-insensitive: the caller's header replaces ours instead of joining it.
      for (const existing of Object.keys(headers)) {
        if (existing.toLowerCase() === name.toLowerCase()) delete headers[existing];
      }
      headers[name] = value;
    }
    return headers;
  }

  async json<T = unknown>(path: string, init: RequestInit = {}, options: RequestOptions = {}): Promise<T> {
    if (!this.address.ok) {
      throw new Error(
        this.address.reason === "not-configured"
          ? `RiotDataProvider not configured: ${path}`
          : `RiotDataProvider refused the service address (${this.address.detail}): ${path}`,
      );
    }
    const includeIdentity = options.includeUserIdentity !== false;
    const url = this.baseUrl + (options.includeRegion === false ? path : this.withRegion(path));
    const controller = new AbortController();
    let timedOut = false;
    // The timer stays armed until the body is parsed: a service that sends its headers and then
    // stalls must not hold the request for ever.
    const timer = setTimeout(() => {
      timedOut = true;
      controller.abort();
    }, REQUEST_TIMEOUT_MS);
    try {
      options.onSent?.();
      const response = await fetch(url, {
        ...init,
        ...(includeIdentity ? {} : { credentials: "omit" as const, referrerPolicy: "no-referrer" as const }),
        signal: controller.signal,
        headers: this.authHeaders(init.headers, includeIdentity),
      });
      if (!response.ok) {
        response.body?.cancel().catch(() => undefined);
        throw new RiotDataProviderRequestError(
          path,
          response.status,
          readRetryAfter(response.headers.get("retry-after")),
        );
      }
      return (await response.json()) as T;
    } catch (error) {
      if (timedOut) throw new Error(`RiotDataProvider request timed out: ${path}`, { cause: error });
      throw error;
    } finally {
      clearTimeout(timer);
    }
  }
}
