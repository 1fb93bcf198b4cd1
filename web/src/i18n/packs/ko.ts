import type { LanguageTable } from "../en";

const ko: LanguageTable = {
  "settings.lang.title": "언어",
  "history.q.solo": "솔로/듀오 랭크",
  "history.q.flex": "자유 랭크",
  "history.q.clash": "격전",
  "history.q.normal": "일반",
  "history.q.swiftplay": "신속 대전",
  "history.q.quickplay": "빠른 대전",
  "history.q.practice": "연습 모드",
  "history.q.aram": "칼바람 나락",
  "history.q.arena": "아레나",
  "history.q.mayhem": "칼바람: 아수라장",
  "history.q.mayhemClassic": "클래식 아수라장",
  "history.q.brawl": "난투",
  "history.q.classic": "클래식",
  "history.q.other": "기타",
  "dataSync.critical": "게임 데이터를 불러오는 중",
  "dataSync.cache": "저장된 게임 데이터를 읽는 중",
  "dataSync.checking": "새 패치를 확인하는 중",
  "dataSync.downloading": "게임 데이터를 내려받는 중",
  "dataSync.parsing": "게임 데이터를 준비하는 중",
  "dataSync.updated": "게임 데이터가 업데이트되었습니다",
  "dataSync.error": "게임 데이터를 새로 고치지 못했습니다",
};

export default ko;
