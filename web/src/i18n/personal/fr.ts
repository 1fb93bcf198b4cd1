import type personalEn from "./en";

const personalFr: Record<keyof typeof personalEn, string> = {
  "focus.kicker": "Objectif du match",
  "focus.hint": "Un objectif pour ce match ; il est évalué une fois le match dans votre historique.",
  "focus.laneCsLead": "Menez votre adversaire de voie de {n} CS à 10 minutes",
  "focus.deathsMax": "Mourez au plus {n} fois",
  "focus.csPerMin": "Atteignez {n} CS par minute",
  "focus.kdaFloor": "Gardez un KDA d'au moins {n}",
  "focus.resultMet": "Objectif atteint",
  "focus.resultMissed": "Objectif manqué",
  "focus.resultUnknown": "Résultat inconnu",
  "focus.actual": "{n} (objectif {target})",
  "calib.title": "Calibrage des choix",
  "calib.hint":
    "À quelle fréquence vous avez gagné en suivant le premier conseil, en choisissant dans la liste ou hors de celle-ci.",
  "calib.progress": "{n} sur {min} parties associées pour l'instant",
  "calib.followed": "Premier conseil suivi",
  "calib.fromList": "Choisi dans la liste",
  "calib.offList": "Hors de la liste",
  "calib.games": "{n} parties",
  "progress.csPerMin": "CS/min",
  "progress.laneDiff": "Écart de CS en voie @10",
  "progress.deaths": "Morts",
  "progress.kda": "KDA",
  "progress.goldPerMin": "Or/min",
  "progress.placement": "Classement",
  "progress.stable": "stable",
  "progress.samples": "parties",
  "progress.empty": "Jouez quelques parties pour voir votre progression.",
  "memory.modeSr": "La Faille de l'invocateur",
  "memory.modeAram": "ARAM",
  "memory.modeArena": "Arène",
};

export default personalFr;
