// Line icons of the pages and the palette, drawn inline so no image request is needed.
import type { PageId } from "./navGroups";
import { navPage } from "./navGroups";

const PATHS: Readonly<
  Record<PageId | "search" | "arrow" | "close" | "spark" | "info" | "warn" | "lock", string>
> = {
  home: "M3 11l9-7 9 7v9a1 1 0 0 1-1 1h-5v-6h-6v6H4a1 1 0 0 1-1-1z",
  draft: "M4 4h7v7H4zM13 4h7v7h-7zM4 13h7v7H4zM13 13h7v7h-7z",
  champions: "M12 3l2.6 5.6 6.1.7-4.5 4.2 1.2 6L12 16.6 6.6 19.5l1.2-6-4.5-4.2 6.1-.7z",
  meta: "M4 20V10M10 20V4M16 20v-7M22 20H2",
  synergy: "M8 12a4 4 0 1 0 0-.01M16 12a4 4 0 1 0 0-.01",
  arena: "M12 3l8 4v5c0 5-3.5 8-8 9-4.5-1-8-4-8-9V7z",
  aram: "M3 17l5-6 4 4 4-7 5 9z",
  guide: "M4 5a2 2 0 0 1 2-2h12v16H6a2 2 0 0 0-2 2zM8 7h7",
  history: "M12 7v5l3 2M3 12a9 9 0 1 0 3-6.7L3 8M3 3v5h5",
  collection: "M4 7h16v13H4zM7 4h10M9 11h6",
  profile: "M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zM4 21a8 8 0 0 1 16 0",
  overlay: "M3 5h18v12H3zM8 21h8M12 17v4",
  settings:
    "M12 15a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM19 12l2-1-1-3-2 .3-1.4-1.4.3-2-3-1-1 2h-2l-1-2-3 1 .3 2L5.8 7.3 4 7 3 10l2 1v2l-2 1 1 3 2-.3 1.4 1.4-.3 2 3 1 1-2h2l1 2 3-1-.3-2 1.4-1.4 2 .3 1-3-2-1z",
  search: "M11 18a7 7 0 1 0 0-14 7 7 0 0 0 0 14zM21 21l-5-5",
  arrow: "M5 12h14M13 6l6 6-6 6",
  close: "M6 6l12 12M18 6L6 18",
  info: "M12 21a9 9 0 1 0 0-18 9 9 0 0 0 0 18zM12 11v6M12 7.5v.5",
  warn: "M12 3l10 18H2zM12 10v5M12 18v.5",
  lock: "M6 11h12v9H6zM8.5 11V8a3.5 3.5 0 0 1 7 0v3M12 15v2",
  spark: "M12 3v4M12 17v4M3 12h4M17 12h4M6 6l2.5 2.5M15.5 15.5L18 18M6 18l2.5-2.5M15.5 8.5L18 6",
};

export type IconName = keyof typeof PATHS;

export function Icon({ name, size = 18 }: { name: IconName; size?: number }) {
  return (
    <svg
      className="lv-icon"
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.8}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      <path d={PATHS[name]} />
    </svg>
  );
}

export function PageIcon({ page, size }: { page: string; size?: number }) {
  return <Icon name={navPage(page)} size={size} />;
}

/** A padlock for locked things; named when it stands for a state no text beside it tells. */
export function LockIcon({ size = 14, label }: { size?: number; label?: string }) {
  if (!label) return <Icon name="lock" size={size} />;
  return (
    <span role="img" aria-label={label} title={label} style={{ display: "inline-flex" }}>
      <Icon name="lock" size={size} />
    </span>
  );
}
