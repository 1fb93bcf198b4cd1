import type laddersEn from "./en";

const laddersPt: Readonly<Record<keyof typeof laddersEn, string>> = {
  "meta.search": "Buscar campeões",
  "meta.table.resultCount": "{visible} de {total} campeões",
  "meta.noResults.title": "Nenhum campeão corresponde",
  "ladder.noResultsBody": "Tente outro nome ou limpe a busca.",
};

export default laddersPt;
