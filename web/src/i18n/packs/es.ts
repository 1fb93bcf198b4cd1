import type { LanguageTable } from "../en";
import accountEs from "../account/es";
import buildsEs from "../builds/es";
import frameEs from "../frame/es";
import hudEs from "../hud/es";
import draftRoomEs from "../draftRoom/es";
import laddersEs from "../ladders/es";
import synergyEs from "../synergy/es";
import championsEs from "../champions/es";
import personalEs from "../personal/es";
import collectionEs from "../collection/es";
import settingsEs from "../settings/es";
import marksEs from "../marks/es";
import viewsEs from "../views/es";
import homeEs from "../home/es";
import draftInsightsEs from "../draftInsights/es";
import coachEs from "../coach/es";

const es: LanguageTable = {
  ...frameEs,
  ...buildsEs,
  ...laddersEs,
  ...synergyEs,
  ...personalEs,
  ...homeEs,
  ...coachEs,
  ...accountEs,
  ...championsEs,
  ...hudEs,
  ...collectionEs,
  ...settingsEs,
  ...marksEs,
  ...viewsEs,
  ...draftRoomEs,
  ...draftInsightsEs,
  "settings.lang.title": "Idioma",
  "history.q.solo": "Clasificatoria Solo/Dúo",
  "history.q.flex": "Clasificatoria Flexible",
  "history.q.clash": "Clash",
  "history.q.normal": "Normal",
  "history.q.swiftplay": "Partida veloz",
  "history.q.quickplay": "Partida rápida",
  "history.q.practice": "Herramienta de práctica",
  "history.q.aram": "ARAM",
  "history.q.arena": "Arena",
  "history.q.mayhem": "ARAM: Caos",
  "history.q.mayhemClassic": "Caos clásico",
  "history.q.brawl": "Refriega",
  "history.q.classic": "Clásico",
  "history.q.other": "Otra",
  "dataSync.critical": "Cargando datos del juego",
  "dataSync.cache": "Leyendo datos del juego en caché",
  "dataSync.checking": "Buscando un nuevo parche",
  "dataSync.downloading": "Descargando datos del juego",
  "dataSync.parsing": "Preparando datos del juego",
  "dataSync.updated": "Datos del juego actualizados",
  "dataSync.error": "No se pudieron actualizar los datos del juego",
  "trust.title": "Tú tienes el control",
  "trust.body": "Lumenvault solo lee lo que el cliente de League y el juego publican en este equipo.",
  "trust.item.click": "Las acciones en el cliente solo ocurren cuando haces clic",
  "trust.item.readonly": "Tu cuenta y tus partidas se leen, nunca se modifican",
  "trust.item.noAuto": "Nada se elige, se prohíbe ni se juega por ti automáticamente",
};

export default es;
