// @vitest-environment node
import { describe, expect, it } from "vitest";
import en from "./en";
import de from "./packs/de";
import es from "./packs/es";
import fr from "./packs/fr";
import ko from "./packs/ko";
import pt from "./packs/pt";
import ru from "./packs/ru";
import tr from "./packs/tr";

const PACKS = { tr, ru, ko, pt, es, fr, de } as Record<string, Record<string, string>>;

const placeholders = (text: string): string[] =>
  [...text.matchAll(/\{([A-Za-z_][A-Za-z0-9_]*)\}/g)].map((match) => match[1] ?? "").sort();

describe.each(Object.entries(PACKS))("language pack %s", (_code, pack) => {
  it("has exactly the English keys", () => {
    expect(Object.keys(pack).sort()).toEqual(Object.keys(en).sort());
  });

  it("keeps every placeholder of the English text", () => {
    for (const [key, english] of Object.entries(en)) {
      expect(placeholders(pack[key] ?? ""), key).toEqual(placeholders(english));
    }
  });

  it("has no empty text", () => {
    for (const [key, text] of Object.entries(pack)) expect(text.trim(), key).not.toBe("");
  });
});

describe("keys", () => {
  it("are dot-separated with two to five segments", () => {
    for (const key of Object.keys(en)) expect(key).toMatch(/^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+){1,4}$/);
  });
});
