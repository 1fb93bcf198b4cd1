import type laddersEn from "./en";

const laddersFr: Readonly<Record<keyof typeof laddersEn, string>> = {
  "meta.search": "Rechercher un champion",
  "meta.table.resultCount": "{visible} sur {total} champions",
  "meta.noResults.title": "Aucun champion ne correspond",
  "ladder.noResultsBody": "Essayez un autre nom ou effacez la recherche.",
};

export default laddersFr;
