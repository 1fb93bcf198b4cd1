import type { LanguageTable } from "../en";
import accountKo from "../account/ko";
import buildsKo from "../builds/ko";
import frameKo from "../frame/ko";
import hudKo from "../hud/ko";
import draftRoomKo from "../draftRoom/ko";
import laddersKo from "../ladders/ko";
import synergyKo from "../synergy/ko";
import championsKo from "../champions/ko";
import personalKo from "../personal/ko";
import collectionKo from "../collection/ko";
import settingsKo from "../settings/ko";
import marksKo from "../marks/ko";
import viewsKo from "../views/ko";
import homeKo from "../home/ko";
import draftInsightsKo from "../draftInsights/ko";
import coachKo from "../coach/ko";

const ko: LanguageTable = {
  ...frameKo,
  ...buildsKo,
  ...laddersKo,
  ...synergyKo,
  ...personalKo,
  ...homeKo,
  ...coachKo,
  ...accountKo,
  ...championsKo,
  ...hudKo,
  ...collectionKo,
  ...settingsKo,
  ...marksKo,
  ...viewsKo,
  ...draftRoomKo,
  ...draftInsightsKo,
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
  "trust.title": "모든 것은 내가 결정합니다",
  "trust.body": "Lumenvault는 이 컴퓨터에서 League 클라이언트와 게임이 공개하는 정보만 읽습니다.",
  "trust.item.click": "클라이언트 작업은 직접 클릭할 때만 실행됩니다",
  "trust.item.readonly": "계정과 경기 정보는 읽기만 하고 절대 바꾸지 않습니다",
  "trust.item.noAuto": "자동으로 챔피언을 고르거나 금지하거나 대신 플레이하지 않습니다",
};

export default ko;
