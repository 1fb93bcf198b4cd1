// Which rune page the panel shows and whether the client still holds it.
import type { RunePagePayload } from "../api/imports";
import { runeSignature } from "./itemSetPayload";

/** The key an edited rune page belongs to: one champion, option and path. */
export const runeEditKey = (champion: string | null, optionId: string, pathId: string): string =>
  `${champion ?? "unbound"}::${optionId}::${pathId}`;

export interface RunesRow {
  done: boolean;
  editedNote: boolean;
}

/** The runes row is undone while an edited page differs from the page last written to the client. */
export function runesRow(
  imported: boolean,
  runeWrittenSig: string | null | undefined,
  editedPage: RunePagePayload | null | undefined,
  stale: boolean,
): RunesRow {
  const drifted =
    imported && !!runeWrittenSig && !!editedPage && runeSignature(editedPage) !== runeWrittenSig;
  return { done: imported && !drifted, editedNote: drifted && !stale };
}
