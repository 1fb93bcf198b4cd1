// What a failed write says about the data folder, read off the native side's error text
// ("archive append failed: No space left on device").
export type StorageFault = "disk-full" | "read-only";

const CAUSES: ReadonlyArray<readonly [RegExp, StorageFault]> = [
  [/No space left on device|Disk quota exceeded|File too large/i, "disk-full"],
  [/Read-only file system|Permission denied|Operation not permitted/i, "read-only"],
];

export function storageFaultOf(text: string | null | undefined): StorageFault | null {
  if (!text) return null;
  for (const [pattern, fault] of CAUSES) if (pattern.test(text)) return fault;
  return null;
}
