// The main window's pages and their navigation groups, in rail order.
export type PageId =
  | "home"
  | "draft"
  | "champions"
  | "meta"
  | "synergy"
  | "arena"
  | "aram"
  | "guide"
  | "history"
  | "collection"
  | "profile"
  | "overlay"
  | "settings";

export type NavGroupId = "play" | "intelligence" | "growth" | "system";

export interface NavGroup {
  id: NavGroupId;
  pages: readonly PageId[];
}

export const NAV_GROUPS: readonly NavGroup[] = [
  { id: "play", pages: ["home", "draft"] },
  { id: "intelligence", pages: ["champions", "meta", "synergy", "arena", "aram"] },
  { id: "growth", pages: ["guide", "history", "collection", "profile"] },
  { id: "system", pages: ["overlay", "settings"] },
];

export const PAGE_IDS: readonly PageId[] = NAV_GROUPS.flatMap((group) => group.pages);

export function isPageId(value: unknown): value is PageId {
  return typeof value === "string" && (PAGE_IDS as readonly string[]).includes(value);
}

/** An unknown id falls back to the first page. */
export function navPage(id: unknown): PageId {
  return isPageId(id) ? id : "home";
}

export const pageTitleKey = (id: PageId) => `nav.${id}`;
export const pageHintKey = (id: PageId) => `nav.${id}.hint`;
export const groupTitleKey = (id: NavGroupId) => `nav.group.${id}`;

/** Groups whose pages match the query on their translated title and hint. */
export function filterNavGroups(query: string, translate: (key: string) => string): NavGroup[] {
  const wanted = query.trim().toLocaleLowerCase();
  if (wanted === "") return [...NAV_GROUPS];
  return NAV_GROUPS.map((group) => ({
    id: group.id,
    pages: group.pages.filter((page) =>
      `${translate(pageTitleKey(page))} ${translate(pageHintKey(page))}`.toLocaleLowerCase().includes(wanted),
    ),
  })).filter((group) => group.pages.length > 0);
}
