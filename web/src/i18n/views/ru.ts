import type { ViewsTable } from "./en";

const viewsRu: ViewsTable = {
  "overlay.cs": "CS",
  "overlay.csm": "CS/мин",
  "overlay.kda": "KDA",
  "overlay.lvl": "Ур.",
  "overlay.elder": "Древний",
  "overlay.up": "Готов",
  "overlay.nextSkill": "Следующий навык",
  "overlay.dragHint": "Перетащите, чтобы переместить",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "Первая зачистка",
  "overlay.lane.top": "Верх",
  "overlay.lane.jg": "Лес",
  "overlay.lane.mid": "Центр",
  "overlay.lane.bot": "Низ",
  "overlay.lane.sup": "Поддержка",
  "overlay.mod.junglePath": "Маршрут по лесу",
  "overlay.mod.aramTimers": "Таймеры реликвий ARAM",
  "overlay.mod.minimapTimers": "Таймеры на мини-карте",
  "overlay.dragon": "Дракон",
  "overlay.baron": "Барон",
  "overlay.map.inhib": "Ингибитор",
  "overlay.aram.outerA": "Внешняя реликвия A",
  "overlay.aram.outerB": "Внешняя реликвия B",
  "overlay.aram.innerA": "Внутренняя реликвия A",
  "overlay.aram.innerB": "Внутренняя реликвия B",
  "overlay.aram.relic": "Реликвия здоровья",
};

export default viewsRu;
