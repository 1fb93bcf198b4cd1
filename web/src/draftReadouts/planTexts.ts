// The game plan engine writes its advice as fixed sentences: Turkish advice, English reasons. The
// room shows them in the player's language by finding the key whose source text the sentence is,
// with the values a templated sentence carries; a sentence no key knows is shown as written.
import englishTexts from "../i18n/draftInsights/en";
import turkishTexts from "../i18n/draftInsights/tr";
import type { Translate } from "../i18n/fillTemplate";

interface SourcePattern {
  key: string;
  pattern: RegExp;
  names: string[];
}

const TURKISH_SOURCED = ["plan.text.", "plan.base.", "plan.lane."];
const ENGLISH_SOURCED = ["plan.why.", "plan.set."];
const PLACEHOLDER = /\{([A-Za-z_][A-Za-z0-9_]*)\}/g;

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

function patternsOf(table: Readonly<Record<string, string>>, prefixes: readonly string[]): SourcePattern[] {
  return Object.entries(table)
    .filter(([key]) => prefixes.some((prefix) => key.startsWith(prefix)))
    .map(([key, text]) => {
      const names = [...text.matchAll(PLACEHOLDER)].map((match) => match[1] ?? "");
      const body = text
        .split(PLACEHOLDER)
        .map((part, index) => (index % 2 === 1 ? "(.+?)" : escapeRegExp(part)))
        .join("");
      return { key, pattern: new RegExp(`^${body}$`, "u"), names };
    });
}

let patterns: SourcePattern[] | null = null;
let phrases: Map<string, string> | null = null;

function sourcePatterns(): SourcePattern[] {
  patterns ??= [...patternsOf(turkishTexts, TURKISH_SOURCED), ...patternsOf(englishTexts, ENGLISH_SOURCED)];
  return patterns;
}

/** The Turkish item phrases the first-base plan names, by their text. */
function itemPhrases(): Map<string, string> {
  phrases ??= new Map(
    Object.entries(turkishTexts)
      .filter(([key]) => key.startsWith("plan.item."))
      .map(([key, text]) => [text, key]),
  );
  return phrases;
}

/** The key a sentence of the engine is the source text of, and the values it carries. */
export function planTextSource(text: string): { key: string; values: Record<string, string> } | null {
  for (const { key, pattern, names } of sourcePatterns()) {
    const match = pattern.exec(text);
    if (!match) continue;
    const values: Record<string, string> = {};
    names.forEach((name, index) => (values[name] = match[index + 1] ?? ""));
    return { key, values };
  }
  return null;
}

/** A sentence of the engine in the player's language. */
export function localPlanText(text: string, t: Translate): string {
  const source = planTextSource(text);
  if (!source) return text;
  const values: Record<string, string> = {};
  for (const [name, value] of Object.entries(source.values)) {
    const phrase = itemPhrases().get(value);
    values[name] = phrase ? t(phrase) : value;
  }
  return t(source.key, values);
}
