import type laddersEn from "./en";

const laddersTr: Readonly<Record<keyof typeof laddersEn, string>> = {
  "meta.search": "Şampiyon ara",
  "meta.table.resultCount": "{total} şampiyondan {visible}",
  "meta.noResults.title": "Eşleşen şampiyon yok",
  "ladder.noResultsBody": "Başka bir ad deneyin ya da aramayı temizleyin.",
};

export default laddersTr;
