/** Replaces every "{key}" of the text with the value of that key; missing values become empty text. */
export function fillTemplate(
  text: string,
  values: Readonly<Record<string, string | number | null | undefined>>,
): string {
  return text.replace(/\{([A-Za-z_][A-Za-z0-9_]*)\}/g, (_match, key: string) => {
    const value = Object.hasOwn(values, key) ? values[key] : undefined;
    return value === null || value === undefined ? "" : String(value);
  });
}
