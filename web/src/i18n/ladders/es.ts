import type laddersEn from "./en";

const laddersEs: Readonly<Record<keyof typeof laddersEn, string>> = {
  "meta.search": "Buscar campeones",
  "meta.table.resultCount": "{visible} de {total} campeones",
  "meta.noResults.title": "Ningún campeón coincide",
  "ladder.noResultsBody": "Prueba otro nombre o borra la búsqueda.",
};

export default laddersEs;
