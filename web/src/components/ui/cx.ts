/** Joins the class names that are set, so optional classes need no string juggling. */
export function cx(...names: ReadonlyArray<string | false | null | undefined>): string {
  return names.filter(Boolean).join(" ");
}
