// The object the desktop shell injects into every page of our own origin.
export interface DesktopBridge {
  readonly windowLabel: string;
  /** The static-data CDN's address as the native settings give it. */
  readonly staticDataCdn?: string;
  /** The statistics service's address as the native settings give it; empty when not configured. */
  readonly statsServiceUrl?: string;
  /** The statistics service's bearer token as the native settings give it; empty when none. */
  readonly statsServiceToken?: string;
  /** False when the web view does not draw backdrop blur (WebKitGTK without compositing parses
   *  the property, so style-sheet feature queries cannot tell). */
  readonly backdropBlur?: boolean;
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Promise<() => Promise<void>>;
  __dispatch(event: string, payload: unknown): void;
}

declare global {
  interface Window {
    __LUMENVAULT__?: DesktopBridge;
  }
}

// Looked up on every call: a page can gain or lose the bridge (tests, a reload inside the shell),
// and a worker has no window at all.
export function desktopBridge(): DesktopBridge | null {
  if (typeof window === "undefined") return null;
  return window.__LUMENVAULT__ ?? null;
}

export function isDesktopShell(): boolean {
  return desktopBridge() !== null;
}
