// The tabs of the client's settings window the guide's pictures draw, in the client's Turkish names.
export const SETTINGS_TABS = ["Kısayol Tuşları", "Video", "Ses", "Arayüz", "Oyun"] as const;

/** The tab whose Turkish lower-case name contains, or is contained in, the path's first real step. */
export function activeSettingsTab(path: readonly string[]): string | null {
  const first = path.find((step) => step !== "ESC");
  if (!first) return null;
  const wanted = first.toLocaleLowerCase("tr");
  return (
    SETTINGS_TABS.find((tab) => {
      const name = tab.toLocaleLowerCase("tr");
      return name.includes(wanted) || wanted.includes(name);
    }) ?? null
  );
}
