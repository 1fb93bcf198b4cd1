import type personalEn from "./en";

const personalEs: Record<keyof typeof personalEn, string> = {
  "focus.kicker": "Foco de la partida",
  "focus.hint": "Un objetivo para esta partida; se evalúa cuando la partida llega a tu historial.",
  "focus.laneCsLead": "Saca {n} CS de ventaja a tu rival de línea a los 10 minutos",
  "focus.deathsMax": "Muere como máximo {n} veces",
  "focus.csPerMin": "Llega a {n} CS por minuto",
  "focus.kdaFloor": "Mantén un KDA de al menos {n}",
  "focus.resultMet": "Objetivo cumplido",
  "focus.resultMissed": "Objetivo fallado",
  "focus.resultUnknown": "Resultado desconocido",
  "focus.actual": "{n} (objetivo {target})",
  "calib.title": "Calibración de elecciones",
  "calib.hint":
    "Con qué frecuencia ganaste siguiendo la primera sugerencia, eligiendo de la lista o fuera de ella.",
  "calib.progress": "{n} de {min} partidas emparejadas por ahora",
  "calib.followed": "Seguiste la primera sugerencia",
  "calib.fromList": "Elegiste de la lista",
  "calib.offList": "Fuera de la lista",
  "calib.games": "{n} partidas",
  "progress.csPerMin": "CS/min",
  "progress.laneDiff": "Dif. de CS en línea @10",
  "progress.deaths": "Muertes",
  "progress.kda": "KDA",
  "progress.goldPerMin": "Oro/min",
  "progress.placement": "Posición",
  "progress.stable": "estable",
  "progress.samples": "partidas",
  "progress.empty": "Juega algunas partidas para ver tu progreso.",
  "memory.modeSr": "La Grieta del Invocador",
  "memory.modeAram": "ARAM",
  "memory.modeArena": "Arena",
};

export default personalEs;
