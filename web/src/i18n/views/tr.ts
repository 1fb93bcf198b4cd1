import type { ViewsTable } from "./en";

const viewsTr: ViewsTable = {
  "overlay.cs": "CS",
  "overlay.csm": "CS/dk",
  "overlay.kda": "KDA",
  "overlay.lvl": "Sv",
  "overlay.elder": "Kadim",
  "overlay.up": "Hazır",
  "overlay.nextSkill": "Sıradaki yetenek",
  "overlay.dragHint": "Taşımak için sürükle",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "İlk temizlik",
  "overlay.lane.top": "Üst",
  "overlay.lane.jg": "Orman",
  "overlay.lane.mid": "Orta",
  "overlay.lane.bot": "Alt",
  "overlay.lane.sup": "Destek",
  "overlay.mod.junglePath": "Orman rotası",
  "overlay.mod.aramTimers": "ARAM kalıntı sayaçları",
  "overlay.mod.minimapTimers": "Mini harita sayaçları",
  "overlay.dragon": "Ejder",
  "overlay.baron": "Baron",
  "overlay.map.inhib": "İnhibitör",
  "overlay.aram.outerA": "Dış kalıntı A",
  "overlay.aram.outerB": "Dış kalıntı B",
  "overlay.aram.innerA": "İç kalıntı A",
  "overlay.aram.innerB": "İç kalıntı B",
  "overlay.aram.relic": "Can kalıntısı",
};

export default viewsTr;
