import type { ViewsTable } from "./en";

const viewsKo: ViewsTable = {
  "overlay.cs": "CS",
  "overlay.csm": "분당 CS",
  "overlay.kda": "KDA",
  "overlay.lvl": "레벨",
  "overlay.elder": "장로",
  "overlay.up": "준비됨",
  "overlay.nextSkill": "다음 스킬",
  "overlay.dragHint": "드래그하여 이동",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "첫 정글 돌기",
  "overlay.lane.top": "탑",
  "overlay.lane.jg": "정글",
  "overlay.lane.mid": "미드",
  "overlay.lane.bot": "바텀",
  "overlay.lane.sup": "서포터",
  "overlay.mod.junglePath": "정글 동선",
  "overlay.mod.aramTimers": "칼바람 회복 타이머",
  "overlay.mod.minimapTimers": "미니맵 타이머",
  "overlay.dragon": "드래곤",
  "overlay.baron": "바론",
  "overlay.map.inhib": "억제기",
  "overlay.aram.outerA": "외곽 회복 A",
  "overlay.aram.outerB": "외곽 회복 B",
  "overlay.aram.innerA": "안쪽 회복 A",
  "overlay.aram.innerB": "안쪽 회복 B",
  "overlay.aram.relic": "회복 구슬",
};

export default viewsKo;
