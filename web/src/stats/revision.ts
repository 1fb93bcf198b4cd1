// Content revisions shared with the statistics service: FNV-1a 64 over the text's UTF-16 code units,
// taken with two offset bases and written as 32 lower-case hex digits. Both sides hash code units
// (no byte encoding), so the text never needs to be UTF-8 encoded first.

const REVISION_PATTERN = /^[0-9a-f]{32}$/;

// The 64-bit state is kept as four 16-bit limbs (lowest first) so every step stays exact in doubles.
type Limbs = [number, number, number, number];

// Standard basis 0xcbf29ce484222325 and the same with its 32-bit halves exchanged.
const STANDARD_BASIS: Limbs = [0x2325, 0x8422, 0x9ce4, 0xcbf2];
const SWAPPED_BASIS: Limbs = [0x9ce4, 0xcbf2, 0x2325, 0x8422];

function fnv1a64(text: string, basis: Limbs): string {
  let [v0, v1, v2, v3] = basis;
  for (let index = 0; index < text.length; index += 1) {
    v0 ^= text.charCodeAt(index);
    // Multiply by the prime 2^40 + 0x1b3, modulo 2^64.
    const t0 = v0 * 0x1b3;
    let t1 = v1 * 0x1b3;
    let t2 = v2 * 0x1b3 + (v0 << 8);
    const t3 = v3 * 0x1b3 + (v1 << 8);
    t1 += t0 >>> 16;
    v0 = t0 & 0xffff;
    t2 += t1 >>> 16;
    v1 = t1 & 0xffff;
    v3 = (t3 + (t2 >>> 16)) & 0xffff;
    v2 = t2 & 0xffff;
  }
  return [v3, v2, v1, v0].map((limb) => limb.toString(16).padStart(4, "0")).join("");
}

export function revisionDigest(text: string): string {
  return fnv1a64(text, STANDARD_BASIS) + fnv1a64(text, SWAPPED_BASIS);
}

export function isRevision(value: unknown): value is string {
  return typeof value === "string" && REVISION_PATTERN.test(value);
}

export function validateRevision(value: unknown): string | null {
  return isRevision(value) ? value : null;
}
