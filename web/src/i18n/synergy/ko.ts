import type synergyEn from "./en";

const synergyKo: Readonly<Record<keyof typeof synergyEn, string>> = {
  "synergy.ladderTitle": "듀오 시너지 순위",
  "synergy.subtitle": "함께할 때 따로일 때보다 얼마나 더 이기는지로 정렬한 팀원 조합입니다.",
  "synergy.scannedMatches": "{n}개 매치 분석",
  "synergy.sourceGlobal": "커뮤니티 매치 {global}개와 내 매치 {local}개",
  "synergy.sourceLocal": "내 매치 {local}개 기준",
  "synergy.source.bodyGlobal":
    "이번 패치의 검증된 커뮤니티 듀오를 내 매치 위에 겹쳐 표시하며, 표본이 큰 쪽을 사용합니다.",
  "synergy.source.body": "지금은 이 보기에 검증된 커뮤니티 듀오가 없어 내 매치만 사용합니다.",
  "synergy.ladderTableTitle": "듀오",
  "synergy.emptyTitle": "아직 듀오가 없습니다",
  "synergy.emptyDesc": "매치를 몇 판 하거나 동기화하세요. 함께 4판 이상 한 듀오가 여기에 표시됩니다.",
  "synergy.withRole": "함께",
  "synergy.column.pair": "듀오",
  "synergy.column.roles": "역할",
  "synergy.column.delta": "시너지",
  "evidence.source.community": "커뮤니티",
  "evidence.source.localCommunity": "내 매치",
  "ladder.roleAll": "전체",
};

export default synergyKo;
