import type personalEn from "./en";

const personalDe: Record<keyof typeof personalEn, string> = {
  "focus.kicker": "Match-Fokus",
  "focus.hint": "Ein Ziel für dieses Match; es wird bewertet, sobald das Match im Verlauf ist.",
  "focus.laneCsLead": "Liege nach 10 Minuten {n} CS vor deinem Lane-Gegner",
  "focus.deathsMax": "Stirb höchstens {n}-mal",
  "focus.csPerMin": "Erreiche {n} CS pro Minute",
  "focus.kdaFloor": "Halte eine KDA von mindestens {n}",
  "focus.resultMet": "Ziel erreicht",
  "focus.resultMissed": "Ziel verfehlt",
  "focus.resultUnknown": "Ergebnis unbekannt",
  "focus.actual": "{n} (Ziel {target})",
  "calib.title": "Pick-Kalibrierung",
  "calib.hint":
    "Wie oft du gewonnen hast, wenn du dem Top-Pick gefolgt bist, aus der Liste gewählt hast oder davon abgewichen bist.",
  "calib.progress": "Bisher {n} von {min} zugeordneten Spielen",
  "calib.followed": "Top-Pick gefolgt",
  "calib.fromList": "Aus der Liste gewählt",
  "calib.offList": "Abseits der Liste",
  "calib.games": "{n} Spiele",
  "progress.csPerMin": "CS/Min",
  "progress.laneDiff": "Lane-CS-Differenz @10",
  "progress.deaths": "Tode",
  "progress.kda": "KDA",
  "progress.goldPerMin": "Gold/Min",
  "progress.placement": "Platzierung",
  "progress.stable": "stabil",
  "progress.samples": "Spiele",
  "progress.empty": "Spiele ein paar Matches, um deinen Fortschritt zu sehen.",
  "memory.modeSr": "Kluft der Beschwörer",
  "memory.modeAram": "ARAM",
  "memory.modeArena": "Arena",
};

export default personalDe;
