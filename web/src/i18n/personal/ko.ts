import type personalEn from "./en";

const personalKo: Record<keyof typeof personalEn, string> = {
  "focus.kicker": "매치 목표",
  "focus.hint": "이번 매치의 목표 하나; 매치가 기록에 들어오면 평가됩니다.",
  "focus.laneCsLead": "10분에 라인 상대보다 CS {n} 앞서기",
  "focus.deathsMax": "최대 {n}번만 죽기",
  "focus.csPerMin": "분당 CS {n} 달성",
  "focus.kdaFloor": "KDA {n} 이상 유지",
  "focus.resultMet": "목표 달성",
  "focus.resultMissed": "목표 실패",
  "focus.resultUnknown": "결과 알 수 없음",
  "focus.actual": "{n} (목표 {target})",
  "calib.title": "픽 보정",
  "calib.hint": "추천 1순위를 따랐을 때, 목록에서 골랐을 때, 목록 밖을 골랐을 때의 승률.",
  "calib.progress": "지금까지 매칭된 게임 {n}/{min}",
  "calib.followed": "추천 1순위를 따름",
  "calib.fromList": "목록에서 선택",
  "calib.offList": "목록 밖 선택",
  "calib.games": "{n}게임",
};

export default personalKo;
