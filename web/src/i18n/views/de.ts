import type { ViewsTable } from "./en";

const viewsDe: ViewsTable = {
  "overlay.cs": "CS",
  "overlay.csm": "CS/Min",
  "overlay.kda": "KDA",
  "overlay.lvl": "Lvl",
  "overlay.elder": "Ältester",
  "overlay.up": "Bereit",
  "overlay.nextSkill": "Nächste Fähigkeit",
  "overlay.dragHint": "Zum Verschieben ziehen",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "Erster Clear",
  "overlay.lane.top": "Top",
  "overlay.lane.jg": "Dschungel",
  "overlay.lane.mid": "Mid",
  "overlay.lane.bot": "Bot",
  "overlay.lane.sup": "Support",
  "overlay.mod.junglePath": "Dschungelroute",
  "overlay.mod.aramTimers": "ARAM-Reliktzähler",
  "overlay.mod.minimapTimers": "Minikarten-Timer",
  "overlay.dragon": "Drache",
  "overlay.baron": "Baron",
  "overlay.map.inhib": "Inhibitor",
  "overlay.aram.outerA": "Äußeres Relikt A",
  "overlay.aram.outerB": "Äußeres Relikt B",
  "overlay.aram.innerA": "Inneres Relikt A",
  "overlay.aram.innerB": "Inneres Relikt B",
  "overlay.aram.relic": "Lebensrelikt",
};

export default viewsDe;
