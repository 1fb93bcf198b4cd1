// The locale text comparison of orders that several windows must agree on (lease owners, bundle
// lists, map entries, the community revision): one collator pinned to English, so Chromium and
// WebKitGTK sort alike whatever language the user's system runs in.
const collator = new Intl.Collator("en");

export const compareLocale = (a: string, b: string): number => collator.compare(a, b);
