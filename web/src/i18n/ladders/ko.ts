import type laddersEn from "./en";

const laddersKo: Readonly<Record<keyof typeof laddersEn, string>> = {
  "meta.search": "챔피언 검색",
  "meta.table.resultCount": "챔피언 {total}명 중 {visible}명",
  "meta.noResults.title": "일치하는 챔피언이 없습니다",
  "ladder.noResultsBody": "다른 이름을 입력하거나 검색을 지우세요.",
};

export default laddersKo;
