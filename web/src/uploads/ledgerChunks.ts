// The stored form of one ledger chunk: "b1:" + FNV-1a 32 checksum of its 2,048 bytes + ":" +
// standard base64. The bare base64 of older builds still decodes, marked unversioned.
import { fnv1a32Bytes, hex32 } from "../util/fnv1a32";

export const LEDGER_BITS = 2_097_152;
export const LEDGER_HASHES = 7;
export const CHUNK_BYTES = 2048;
export const CHUNK_BITS = CHUNK_BYTES * 8;
export const CHUNK_COUNT = LEDGER_BITS / CHUNK_BITS;

const BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;
const CHECKSUM = /^[0-9a-f]{8}$/;
const SLICE = 512;

export type DecodedChunk = { bytes: Uint8Array; versioned: boolean } | null;

function toBase64(bytes: Uint8Array): string {
  let binary = "";
  // Slices keep fromCharCode's argument list small.
  for (let start = 0; start < bytes.length; start += SLICE) {
    binary += String.fromCharCode(...bytes.subarray(start, start + SLICE));
  }
  return btoa(binary);
}

function fromBase64(text: string): Uint8Array | null {
  if (!BASE64.test(text) || text.length % 4 !== 0) return null;
  let binary: string;
  try {
    binary = atob(text);
  } catch {
    return null;
  }
  if (binary.length !== CHUNK_BYTES) return null;
  const bytes = new Uint8Array(CHUNK_BYTES);
  for (let index = 0; index < CHUNK_BYTES; index += 1) bytes[index] = binary.charCodeAt(index);
  return bytes;
}

export function encodeChunk(bytes: Uint8Array): string {
  return `b1:${hex32(fnv1a32Bytes(bytes))}:${toBase64(bytes)}`;
}

/** No text: all zero (unversioned). A damaged text: null. */
export function decodeChunk(text: string | null): DecodedChunk {
  if (text === null) return { bytes: new Uint8Array(CHUNK_BYTES), versioned: false };
  if (text.startsWith("b1:")) {
    const parts = text.split(":");
    if (parts.length !== 3 || !CHECKSUM.test(parts[1] as string)) return null;
    const bytes = fromBase64(parts[2] as string);
    if (!bytes || hex32(fnv1a32Bytes(bytes)) !== parts[1]) return null;
    return { bytes, versioned: true };
  }
  const bytes = fromBase64(text);
  return bytes ? { bytes, versioned: false } : null;
}
