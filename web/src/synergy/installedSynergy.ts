// The synergy table the draft engine scores duos with. The window's feeds install it from the start;
// it is held here, apart from the engine, so that the engine loads only when a draft needs it and
// reads the table in force then.
import type { SynergyAggregate } from "./synergyTypes";

let installed: SynergyAggregate | null = null;

export function installSynergyTable(table: SynergyAggregate | null | undefined): void {
  installed = table ?? null;
}

export const installedSynergyTable = (): SynergyAggregate | null => installed;
