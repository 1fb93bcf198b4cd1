import type { ViewsTable } from "./en";

const viewsFr: ViewsTable = {
  "overlay.cs": "CS",
  "overlay.csm": "CS/min",
  "overlay.kda": "KDA",
  "overlay.lvl": "Niv",
  "overlay.elder": "Ancestral",
  "overlay.up": "Prêt",
  "overlay.nextSkill": "Compétence suivante",
  "overlay.dragHint": "Glisser pour déplacer",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "Premier clear",
  "overlay.lane.top": "Haut",
  "overlay.lane.jg": "Jungle",
  "overlay.lane.mid": "Milieu",
  "overlay.lane.bot": "Bas",
  "overlay.lane.sup": "Support",
  "overlay.mod.junglePath": "Chemin de jungle",
  "overlay.mod.aramTimers": "Minuteurs des reliques ARAM",
  "overlay.mod.minimapTimers": "Minuteurs de la mini-carte",
  "overlay.dragon": "Dragon",
  "overlay.baron": "Baron",
  "overlay.map.inhib": "Inhibiteur",
  "overlay.aram.outerA": "Relique extérieure A",
  "overlay.aram.outerB": "Relique extérieure B",
  "overlay.aram.innerA": "Relique intérieure A",
  "overlay.aram.innerB": "Relique intérieure B",
  "overlay.aram.relic": "Relique de soin",
};

export default viewsFr;
