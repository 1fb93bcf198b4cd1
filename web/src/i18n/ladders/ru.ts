import type laddersEn from "./en";

const laddersRu: Readonly<Record<keyof typeof laddersEn, string>> = {
  "meta.search": "Поиск чемпионов",
  "meta.table.resultCount": "{visible} из {total} чемпионов",
  "meta.noResults.title": "Нет подходящих чемпионов",
  "ladder.noResultsBody": "Попробуйте другое имя или очистите поиск.",
};

export default laddersRu;
