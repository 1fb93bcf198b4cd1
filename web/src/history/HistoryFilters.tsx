// The history list's mode filters, one pressed button each.
import type { HistoryFilter } from "../matchHistory/historyRows";
import { useI18n } from "../i18n/I18nContext";

interface HistoryFiltersProps {
  options: readonly HistoryFilter[];
  filter: HistoryFilter;
  onFilter(option: HistoryFilter): void;
}

export function HistoryFilters({ options, filter, onFilter }: HistoryFiltersProps) {
  const { t } = useI18n();
  return (
    <div className="lv-history-filters" role="group">
      {options.map((option) => (
        <button
          key={option}
          type="button"
          data-filter={option}
          aria-pressed={filter === option}
          onClick={() => onFilter(option)}
        >
          {t(`history.f.${option}`)}
        </button>
      ))}
    </div>
  );
}
