import type laddersEn from "./en";

const laddersDe: Readonly<Record<keyof typeof laddersEn, string>> = {
  "meta.search": "Champions suchen",
  "meta.table.resultCount": "{visible} von {total} Champions",
  "meta.noResults.title": "Kein Champion passt",
  "ladder.noResultsBody": "Versuche einen anderen Namen oder leere die Suche.",
};

export default laddersDe;
