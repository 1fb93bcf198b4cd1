// The synergy ladder's table: its sortable header and one row per shown duo.
import { useI18n } from "../i18n/I18nContext";
import { SortHeader } from "./ladderCells";
import type { ladderFormatters } from "../tierLists/ladderFormatters";
import type { LadderRow, SortColumn, SortDirection } from "../synergy/synergyLadder";
import { SynergyRow } from "./SynergyRow";

const SORT_COLUMNS: ReadonlyArray<readonly [SortColumn, string]> = [
  ["synergy", "synergy.column.delta"],
  ["winRate", "meta.column.adjustedWinRate"],
  ["games", "meta.column.games"],
];

interface SynergyTableProps {
  rows: readonly LadderRow[];
  sort: { column: SortColumn; direction: SortDirection };
  onSort(column: SortColumn): void;
  /** Whether the community's slices are laid over the player's own matches. */
  community: boolean;
  format: ReturnType<typeof ladderFormatters>;
}

export function SynergyTable({ rows, sort, onSort, community, format }: SynergyTableProps) {
  const { t } = useI18n();
  return (
    <table className="ladder-table synergy-table" data-source={community ? "global" : "local"}>
      <thead>
        <tr>
          <th scope="col">{t("meta.column.rank")}</th>
          <th scope="col">{t("synergy.column.pair")}</th>
          <th scope="col">{t("synergy.column.roles")}</th>
          {SORT_COLUMNS.map(([column, label]) => {
            const active = sort.column === column;
            return (
              <SortHeader
                key={column}
                sortKey={column}
                state={active ? (sort.direction === "desc" ? "descending" : "ascending") : "none"}
                marker={active ? (sort.direction === "desc" ? " ▾" : " ▴") : undefined}
                onSort={() => onSort(column)}
                numeric
              >
                {t(label)}
              </SortHeader>
            );
          })}
          <th scope="col">{t("meta.column.confidence")}</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <SynergyRow
            key={`${row.ra ?? ""}:${row.a}|${row.rb ?? ""}:${row.b}`}
            row={row}
            rank={index + 1}
            format={format}
          />
        ))}
      </tbody>
    </table>
  );
}
