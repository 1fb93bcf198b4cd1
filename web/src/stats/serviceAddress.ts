// Which statistics service addresses a client may talk to. The bearer token and the install id
// travel with every request, so a plain-HTTP address is accepted only on the loopback interface.

const LOOPBACK_HOSTS = new Set(["127.0.0.1", "[::1]", "localhost"]);

export type AddressCheck = { ok: true } | { ok: false; reason: "not-configured" | "refused"; detail: string };

export function checkServiceAddress(baseUrl: string): AddressCheck {
  if (baseUrl === "") return { ok: false, reason: "not-configured", detail: "no statistics service address" };
  let url: URL;
  try {
    url = new URL(baseUrl);
  } catch {
    return { ok: false, reason: "refused", detail: "the address is not an absolute URL" };
  }
  if (url.username !== "" || url.password !== "" || url.search !== "" || url.hash !== "") {
    return {
      ok: false,
      reason: "refused",
      detail: "the address may not carry credentials, a query or a fragment",
    };
  }
  if (url.protocol === "https:") return { ok: true };
  if (url.protocol === "http:" && LOOPBACK_HOSTS.has(url.hostname)) return { ok: true };
  return { ok: false, reason: "refused", detail: "HTTPS is required outside loopback" };
}

/** The base URL as requests use it: trimmed, without trailing slashes. */
export function normalizeBaseUrl(value: unknown): string {
  return typeof value === "string" ? value.trim().replace(/\/+$/, "") : "";
}
