// One row of a built-in item table: id, name, total price, stats and the description token.
export type ItemTableRow = readonly [
  id: string,
  name: string,
  gold: number,
  stats: Readonly<Record<string, number>>,
  text: string,
];

export interface ItemTableEntry {
  id: string;
  name: string;
  gold: number;
  stats: Readonly<Record<string, number>>;
  text: string;
}

export const entryOfRow = ([id, name, gold, stats, text]: ItemTableRow): ItemTableEntry => ({
  id,
  name,
  gold,
  stats,
  text,
});
