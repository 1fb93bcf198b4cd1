// Which view a window shows comes from the `view` query parameter its page was opened with.

export function currentView(): string | null {
  if (typeof window === "undefined") return null;
  return new URLSearchParams(window.location.search).get("view");
}

function viewIs(name: string): boolean {
  return currentView() === name;
}

export const isOverlayView = (): boolean => viewIs("overlay");
export const isLoadingView = (): boolean => viewIs("loading");
export const isDraftView = (): boolean => viewIs("draft");
export const isMetaView = (): boolean => viewIs("meta");
export const isRelicsView = (): boolean => viewIs("relics");
export const isSkinsView = (): boolean => viewIs("skins");
