// Texts of the ladder pages: meta tier list, ARAM and Arena ladders, stat anvils and augments.
const laddersEn = {
  "meta.search": "Search champions",
  "meta.table.resultCount": "{visible} of {total} champions",
  "meta.noResults.title": "No champion matches",
  "ladder.noResultsBody": "Try another name or clear the search.",
};

export default laddersEn;
