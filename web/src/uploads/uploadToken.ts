// Upload tokens: the batch's `Idempotency-Key`, and the owner of an upload lease.
let counter = 0;

const TOKEN_FORM = /^lv1_[A-Za-z0-9._:-]+$/;

export function newUploadToken(): string {
  const source = typeof crypto !== "undefined" ? crypto : undefined;
  if (typeof source?.randomUUID === "function") return `lv1_${source.randomUUID()}`;
  if (typeof source?.getRandomValues === "function") {
    const bytes = source.getRandomValues(new Uint8Array(20));
    return `lv1_${[...bytes].map((byte) => byte.toString(16).padStart(2, "0")).join("")}`;
  }
  counter += 1;
  return `lv1_${Date.now().toString(36)}_${counter.toString(36)}_${Math.random().toString(36).slice(2)}`;
}

export const isUploadToken = (value: unknown): value is string =>
  typeof value === "string" && value.length >= 16 && value.length <= 96 && TOKEN_FORM.test(value);
