import type { ViewsTable } from "./en";

const viewsEs: ViewsTable = {
  "overlay.cs": "CS",
  "overlay.csm": "CS/min",
  "overlay.kda": "KDA",
  "overlay.lvl": "Nv",
  "overlay.elder": "Anciano",
  "overlay.up": "Listo",
  "overlay.nextSkill": "Siguiente habilidad",
  "overlay.dragHint": "Arrastra para mover",
  "overlay.estShort": "~",
  "overlay.jg.pathTitle": "Primera ruta",
  "overlay.lane.top": "Superior",
  "overlay.lane.jg": "Jungla",
  "overlay.lane.mid": "Medio",
  "overlay.lane.bot": "Inferior",
  "overlay.lane.sup": "Apoyo",
  "overlay.mod.junglePath": "Ruta de jungla",
  "overlay.mod.aramTimers": "Temporizadores de reliquia de ARAM",
  "overlay.mod.minimapTimers": "Temporizadores del minimapa",
  "overlay.dragon": "Dragón",
  "overlay.baron": "Barón",
  "overlay.map.inhib": "Inhibidor",
  "overlay.aram.outerA": "Reliquia exterior A",
  "overlay.aram.outerB": "Reliquia exterior B",
  "overlay.aram.innerA": "Reliquia interior A",
  "overlay.aram.innerB": "Reliquia interior B",
  "overlay.aram.relic": "Reliquia de vida",
};

export default viewsEs;
