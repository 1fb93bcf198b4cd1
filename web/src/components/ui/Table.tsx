// A data table whose sortable columns sort on a click or a key press on their header, numbers
// aligned right, the sort shown to assistive technology by aria-sort.
import { useMemo, useState, type ReactNode } from "react";
import { cx } from "./cx";
import styles from "./Table.module.css";

export type SortDirection = "ascending" | "descending";

export interface TableColumn<Row> {
  id: string;
  header: ReactNode;
  cell: (row: Row) => ReactNode;
  /** Makes the column sortable by this value. */
  sortValue?: (row: Row) => number | string;
  /** Right-aligned tabular figures. */
  numeric?: boolean;
  /** The direction of the first click: numbers usually best first. */
  firstDirection?: SortDirection;
  /** CSS width of the column, for example "40%" or "6rem". */
  width?: string;
}

export interface TableSort {
  column: string;
  direction: SortDirection;
}

export interface TableProps<Row> {
  columns: ReadonlyArray<TableColumn<Row>>;
  rows: ReadonlyArray<Row>;
  rowKey: (row: Row) => string;
  /** The table's accessible name, shown as its caption when `showCaption` is set. */
  caption: string;
  showCaption?: boolean;
  initialSort?: TableSort;
  /** Marks one row, for example the player's own. */
  highlightRow?: (row: Row) => boolean;
  dense?: boolean;
  className?: string;
}

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

function compareValues(left: number | string, right: number | string): number {
  if (typeof left === "number" && typeof right === "number") return left - right;
  return collator.compare(String(left), String(right));
}

export function sortRows<Row>(
  rows: ReadonlyArray<Row>,
  column: TableColumn<Row> | undefined,
  direction: SortDirection,
): Row[] {
  const read = column?.sortValue;
  if (!read) return [...rows];
  const sign = direction === "ascending" ? 1 : -1;
  // Stable: rows that tie keep the order they came in.
  return rows
    .map((row, index) => ({ row, index, value: read(row) }))
    .sort((a, b) => sign * compareValues(a.value, b.value) || a.index - b.index)
    .map((entry) => entry.row);
}

export function Table<Row>({
  columns,
  rows,
  rowKey,
  caption,
  showCaption = false,
  initialSort,
  highlightRow,
  dense = false,
  className,
}: TableProps<Row>) {
  const [sort, setSort] = useState<TableSort | null>(initialSort ?? null);
  const sortColumn = columns.find((column) => column.id === sort?.column);
  const shown = useMemo(
    () => (sort && sortColumn ? sortRows(rows, sortColumn, sort.direction) : rows),
    [rows, sort, sortColumn],
  );

  const toggle = (column: TableColumn<Row>) => {
    setSort((current) => {
      if (current?.column === column.id) {
        return {
          column: column.id,
          direction: current.direction === "ascending" ? "descending" : "ascending",
        };
      }
      return {
        column: column.id,
        direction: column.firstDirection ?? (column.numeric ? "descending" : "ascending"),
      };
    });
  };

  return (
    <div className={cx(styles.scroller, className)}>
      <table className={cx(styles.table, dense && styles.dense)}>
        <caption className={showCaption ? styles.caption : styles.hiddenCaption}>{caption}</caption>
        <thead>
          <tr>
            {columns.map((column) => {
              const direction = sort?.column === column.id ? sort.direction : undefined;
              return (
                <th
                  key={column.id}
                  scope="col"
                  aria-sort={column.sortValue ? (direction ?? "none") : undefined}
                  className={cx(styles.th, column.numeric && styles.numeric)}
                  style={column.width ? { width: column.width } : undefined}
                >
                  {column.sortValue ? (
                    <button type="button" className={styles.sortButton} onClick={() => toggle(column)}>
                      <span>{column.header}</span>
                      <span
                        className={styles.sortMark}
                        data-direction={direction ?? "none"}
                        aria-hidden="true"
                      />
                    </button>
                  ) : (
                    column.header
                  )}
                </th>
              );
            })}
          </tr>
        </thead>
        <tbody>
          {shown.map((row) => (
            <tr key={rowKey(row)} className={highlightRow?.(row) ? styles.highlight : undefined}>
              {columns.map((column) => (
                <td key={column.id} className={cx(styles.td, column.numeric && styles.numeric)}>
                  {column.cell(row)}
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
