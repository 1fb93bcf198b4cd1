// The marks tab's filters: which marks a filter keeps, and the chip row that picks one.
import { Chip, ChipRow } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { MarkRarity } from "../marks/catalogue";
import type { MarkProgress, MarkSetProgress } from "../marks/marksProgress";
import { RARITY_ORDER } from "./MarkRarityStrip";

export type MarksFilter =
  | { kind: "all" }
  | { kind: "unlocked" }
  | { kind: "set"; id: string }
  | { kind: "rarity"; id: MarkRarity }
  | { kind: "role" };

export function matchesFilter(
  row: MarkProgress,
  filter: MarksFilter,
  setMarks: (id: string) => readonly string[],
): boolean {
  switch (filter.kind) {
    case "unlocked":
      return row.unlocked;
    case "set":
      return setMarks(filter.id).includes(row.def.id);
    case "rarity":
      return row.def.rarity === filter.id;
    case "role":
      return row.def.role !== undefined;
    default:
      return true;
  }
}

interface MarksFilterChipsProps {
  sets: readonly MarkSetProgress[];
  filter: MarksFilter;
  onFilter(next: MarksFilter): void;
}

export function MarksFilterChips({ sets, filter, onFilter }: MarksFilterChipsProps) {
  const { t } = useI18n();
  const filterButton = (key: string, label: string, next: MarksFilter) => (
    <Chip key={key} selected={JSON.stringify(filter) === JSON.stringify(next)} onClick={() => onFilter(next)}>
      {label}
    </Chip>
  );
  return (
    <ChipRow className="lv-marks-filters" label={t("marks.title")}>
      {filterButton("all", t("marks.filter.all"), { kind: "all" })}
      {filterButton("unlocked", t("marks.filter.unlocked"), { kind: "unlocked" })}
      {sets.map((entry) =>
        filterButton(entry.set.id, t(entry.set.titleKey), { kind: "set", id: entry.set.id }),
      )}
      {RARITY_ORDER.map((rarity) =>
        filterButton(rarity, t(`marks.rarity.${rarity}`), { kind: "rarity", id: rarity }),
      )}
      {filterButton("role", t("marks.filter.role"), { kind: "role" })}
    </ChipRow>
  );
}
