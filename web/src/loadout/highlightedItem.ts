// The item the full build leads with: the first entry of the build order (of the core items when
// the order is empty) that is a completed item, boots included; a path of components only
// highlights its first entry.
import { resolveCompletedItem } from "../builds/itemResolution";

export interface HighlightSource {
  buildOrder?: readonly string[] | null;
  coreItems?: readonly string[] | null;
}

export function highlightedItem(build: HighlightSource | null | undefined): string | null {
  const names = (list: readonly string[] | null | undefined) =>
    (list ?? []).filter((name) => typeof name === "string" && name.trim() !== "");
  const order = names(build?.buildOrder);
  const entries = order.length > 0 ? order : names(build?.coreItems);
  // An entry may offer two items ("A or B"); it counts when either is completed.
  const completed = (entry: string) =>
    entry.split(/ or /i).some((part) => resolveCompletedItem(part.trim()).value !== null);
  return entries.find(completed) ?? entries[0] ?? null;
}
