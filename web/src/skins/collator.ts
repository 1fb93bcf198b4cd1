// One collator per language, shared by every sorted skin list.
const collators = new Map<string, Intl.Collator>();

export function textCollator(locale?: string): Intl.Collator {
  const key = locale ?? "";
  let collator = collators.get(key);
  if (!collator) {
    collator = new Intl.Collator(locale === undefined ? undefined : [locale]);
    collators.set(key, collator);
  }
  return collator;
}
