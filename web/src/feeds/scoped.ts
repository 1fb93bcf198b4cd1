// A fetched value kept with the scope it was fetched for: used only while the scope is current,
// so an answer for the previous account, role or region is never shown.
export interface Scoped<T> {
  scope: string;
  value: T;
}

export const valueInScope = <T>(held: Scoped<T> | null, scope: string | null): T | null =>
  held !== null && scope !== null && held.scope === scope ? held.value : null;
