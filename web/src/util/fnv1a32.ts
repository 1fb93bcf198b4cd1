// FNV-1a 32-bit, the hash of the upload bookkeeping: over a text's UTF-16 code units (each unit
// XORed in as one 16-bit value, no byte encoding) or over raw bytes. Math.imul keeps every step
// exact in 32 bits.

export const FNV32_BASIS = 0x811c9dc5;
export const FNV32_PRIME = 0x01000193;

export function fnv1a32Units(text: string, basis = FNV32_BASIS): number {
  let hash = basis >>> 0;
  for (let index = 0; index < text.length; index += 1) {
    hash = Math.imul(hash ^ text.charCodeAt(index), FNV32_PRIME) >>> 0;
  }
  return hash;
}

export function fnv1a32Bytes(bytes: Uint8Array, basis = FNV32_BASIS): number {
  let hash = basis >>> 0;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, FNV32_PRIME) >>> 0;
  return hash;
}

/** Eight lower-case hex digits, zero-padded. */
export const hex32 = (value: number): string => (value >>> 0).toString(16).padStart(8, "0");
