/** A translation lookup whose "{name}" placeholders are filled from `vars`. */
export type Translate = (key: string, vars?: Record<string, string | number>) => string;

/** What a "{key}" without a value turns into: empty text, or the placeholder left visible. */
export type MissingValuePolicy = "empty" | "keep";

/** Replaces every "{key}" of the text with the value of that key; a key without a value follows the policy. */
export function fillTemplate(
  text: string,
  values: Readonly<Record<string, string | number | null | undefined>>,
  missing: MissingValuePolicy,
): string {
  return text.replace(/\{([A-Za-z_][A-Za-z0-9_]*)\}/g, (placeholder, key: string) => {
    const value = Object.hasOwn(values, key) ? values[key] : undefined;
    if (value !== null && value !== undefined) return String(value);
    return missing === "keep" ? placeholder : "";
  });
}
