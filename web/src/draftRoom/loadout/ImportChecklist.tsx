// What of the loadout is in the client already (runes, items, spells), and the notes on a stale
// import or an edited rune page.
import { useTranslate } from "../useTranslate";

interface ImportChecklistProps {
  runes: boolean;
  items: boolean;
  spells: boolean;
  stale: boolean;
  runeEdited: boolean;
}

export function ImportChecklist({ runes, items, spells, stale, runeEdited }: ImportChecklistProps) {
  const t = useTranslate();
  return (
    <>
      <ul className="draft-checklist" data-testid="import-checklist">
        {(
          [
            ["runes", runes],
            ["items", items],
            ["spells", spells],
          ] as const
        ).map(([row, done]) => (
          <li key={row} data-row={row} data-done={done ? "true" : "false"}>
            {done ? "✓ " : "○ "}
            {t(`checklist.${row}`)}
          </li>
        ))}
      </ul>
      {stale ? <p className="draft-note">{t("checklist.stale")}</p> : null}
      {runeEdited ? <p className="draft-note">{t("checklist.runeEdited")}</p> : null}
    </>
  );
}
