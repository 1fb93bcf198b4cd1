import { describe, expect, it } from "vitest";
import { numberLocaleOf } from "./numberLocale";

describe("number locale of a UI language", () => {
  it.each([
    ["de", "de-DE"],
    ["tr", "tr-TR"],
    ["en", "en-US"],
    ["xx", "en-US"],
    // A language value from settings that names an inherited property is unknown, not a function.
    ["constructor", "en-US"],
    ["__proto__", "en-US"],
  ])("%s reads as %s", (language, locale) => {
    expect(numberLocaleOf(language)).toBe(locale);
    expect(() => new Intl.NumberFormat(numberLocaleOf(language)).format(1234.5)).not.toThrow();
  });
});
