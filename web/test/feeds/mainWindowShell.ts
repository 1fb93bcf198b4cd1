// The main window inside the shell as the feed tests run it: the archive window with the frame's
// quiet commands answered, and the account book as the frame keeps it beside the feeds.
import { vi } from "vitest";
import { useAccountBook, type AccountBookState } from "../../src/account/useAccountBook";
import type { RiotDataProvider } from "../../src/stats/RiotDataProvider";
import { openArchiveWindow, type ArchiveWindow } from "../archive/archiveWindow";

export function openMainWindow(): ArchiveWindow {
  const window_ = openArchiveWindow("native");
  for (const cmd of ["set_native_hud_modules", "set_native_hud_route", "set_autostart"]) {
    window_.bridge!.setAnswer(cmd, { value: null });
  }
  window_.bridge!.setAnswer("release_smoke_enabled", { value: false });
  vi.spyOn(console, "warn").mockImplementation(() => undefined);
  vi.spyOn(console, "info").mockImplementation(() => undefined);
  return window_;
}

export function useFrameAccountBook(provider: RiotDataProvider): AccountBookState {
  return useAccountBook({
    service: provider,
    preferenceRegion: "euw1",
    changePreferenceRegion: () => undefined,
    moveArchiveOwner: async () => 0,
  });
}
