import type personalEn from "./en";

const personalPt: Record<keyof typeof personalEn, string> = {
  "focus.kicker": "Foco da partida",
  "focus.hint": "Uma meta para esta partida; é avaliada quando a partida entra no histórico.",
  "focus.laneCsLead": "Fique {n} CS à frente do oponente de rota aos 10 minutos",
  "focus.deathsMax": "Morra no máximo {n} vezes",
  "focus.csPerMin": "Alcance {n} CS por minuto",
  "focus.kdaFloor": "Mantenha um KDA de pelo menos {n}",
  "focus.resultMet": "Meta cumprida",
  "focus.resultMissed": "Meta perdida",
  "focus.resultUnknown": "Resultado desconhecido",
  "focus.actual": "{n} (meta {target})",
  "calib.title": "Calibração de escolhas",
  "calib.hint":
    "Com que frequência você venceu seguindo a primeira sugestão, escolhendo da lista ou fora dela.",
  "calib.progress": "{n} de {min} partidas correspondidas até agora",
  "calib.followed": "Seguiu a primeira sugestão",
  "calib.fromList": "Escolheu da lista",
  "calib.offList": "Fora da lista",
  "calib.games": "{n} partidas",
  "progress.csPerMin": "CS/min",
  "progress.laneDiff": "Dif. de CS na rota @10",
  "progress.deaths": "Mortes",
  "progress.kda": "KDA",
  "progress.goldPerMin": "Ouro/min",
  "progress.placement": "Colocação",
  "progress.stable": "estável",
  "progress.samples": "partidas",
  "progress.empty": "Jogue algumas partidas para ver seu progresso.",
  "memory.modeSr": "Summoner's Rift",
  "memory.modeAram": "ARAM",
  "memory.modeArena": "Arena",
};

export default personalPt;
