import type { ViewsTable } from "./en";

const viewsPt: ViewsTable = {
  "overlay.cs": "CS",
  "overlay.csm": "CS/min",
  "overlay.kda": "KDA",
  "overlay.lvl": "Nv",
  "overlay.elder": "Ancião",
  "overlay.up": "Pronto",
  "overlay.nextSkill": "Próxima habilidade",
  "overlay.dragHint": "Arraste para mover",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "Primeira rota",
  "overlay.lane.top": "Topo",
  "overlay.lane.jg": "Selva",
  "overlay.lane.mid": "Meio",
  "overlay.lane.bot": "Inferior",
  "overlay.lane.sup": "Suporte",
  "overlay.mod.junglePath": "Rota da selva",
  "overlay.mod.aramTimers": "Timers de relíquia do ARAM",
  "overlay.mod.minimapTimers": "Timers do minimapa",
  "overlay.dragon": "Dragão",
  "overlay.baron": "Barão",
  "overlay.map.inhib": "Inibidor",
  "overlay.aram.outerA": "Relíquia externa A",
  "overlay.aram.outerB": "Relíquia externa B",
  "overlay.aram.innerA": "Relíquia interna A",
  "overlay.aram.innerB": "Relíquia interna B",
  "overlay.aram.relic": "Relíquia de vida",
};

export default viewsPt;
