// One random, stable id per installation, sent as `x-lv-install-id` on every request that is not
// anonymous. Read or made once per page; a storage that fails only costs stability.

export const INSTALL_ID_KEY = "lv.installId";

export interface InstallIdEnvironment {
  storage: () => Pick<Storage, "getItem" | "setItem"> | null;
  crypto: () => (Pick<Crypto, "getRandomValues"> & Partial<Pick<Crypto, "randomUUID">>) | null | undefined;
  now: () => number;
  random: () => number;
}

const pageEnvironment: InstallIdEnvironment = {
  storage: () => globalThis.localStorage ?? null,
  crypto: () => globalThis.crypto,
  now: () => Date.now(),
  random: () => Math.random(),
};

/** A new id: a random UUID, else 16 random bytes in hex, else time and a non-cryptographic fraction. */
export function makeInstallId(environment: InstallIdEnvironment = pageEnvironment): string {
  try {
    const crypto = environment.crypto();
    if (crypto) {
      if (typeof crypto.randomUUID === "function") return crypto.randomUUID();
      if (typeof crypto.getRandomValues === "function") {
        const bytes = crypto.getRandomValues(new Uint8Array(16));
        return [...bytes].map((byte) => byte.toString(16).padStart(2, "0")).join("");
      }
    }
  } catch {
    // A crypto call that throws falls through to the time-and-random form.
  }
  return `lv-${environment.now().toString(36)}-${environment.random().toString(36).slice(2, 10)}`;
}

/** The stored id as it is stored, or a new one (stored when storage lets us). */
export function readOrMakeInstallId(environment: InstallIdEnvironment = pageEnvironment): string {
  let storage: Pick<Storage, "getItem" | "setItem"> | null = null;
  let stored: string | null = null;
  try {
    storage = environment.storage();
    stored = storage?.getItem(INSTALL_ID_KEY) ?? null;
  } catch {
    // Not readable: the id counts as missing.
  }
  if (stored !== null && stored.trim() !== "") return stored;
  const id = makeInstallId(environment);
  try {
    storage?.setItem(INSTALL_ID_KEY, id);
  } catch {
    // Not writable: the id serves this page only.
  }
  return id;
}

let memo: string | null = null;

export function installId(): string {
  memo ??= readOrMakeInstallId();
  return memo;
}
