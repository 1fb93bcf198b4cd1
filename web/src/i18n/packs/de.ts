import type { LanguageTable } from "../en";
import accountDe from "../account/de";
import buildsDe from "../builds/de";
import frameDe from "../frame/de";
import hudDe from "../hud/de";
import draftRoomDe from "../draftRoom/de";
import laddersDe from "../ladders/de";
import synergyDe from "../synergy/de";
import championsDe from "../champions/de";
import personalDe from "../personal/de";
import collectionDe from "../collection/de";
import settingsDe from "../settings/de";
import marksDe from "../marks/de";
import viewsDe from "../views/de";
import homeDe from "../home/de";
import draftInsightsDe from "../draftInsights/de";
import coachDe from "../coach/de";

const de: LanguageTable = {
  ...frameDe,
  ...buildsDe,
  ...laddersDe,
  ...synergyDe,
  ...personalDe,
  ...homeDe,
  ...coachDe,
  ...accountDe,
  ...championsDe,
  ...hudDe,
  ...collectionDe,
  ...settingsDe,
  ...marksDe,
  ...viewsDe,
  ...draftRoomDe,
  ...draftInsightsDe,
  "settings.lang.title": "Sprache",
  "history.q.solo": "Ranglisten Solo/Duo",
  "history.q.flex": "Ranglisten Flex",
  "history.q.clash": "Clash",
  "history.q.normal": "Normal",
  "history.q.swiftplay": "Swiftplay",
  "history.q.quickplay": "Schnelles Spiel",
  "history.q.practice": "Übungstool",
  "history.q.aram": "ARAM",
  "history.q.arena": "Arena",
  "history.q.mayhem": "ARAM: Chaos",
  "history.q.mayhemClassic": "Klassisches Chaos",
  "history.q.brawl": "Keilerei",
  "history.q.classic": "Klassisch",
  "history.q.other": "Andere",
  "dataSync.critical": "Spieldaten werden geladen",
  "dataSync.cache": "Gespeicherte Spieldaten werden gelesen",
  "dataSync.checking": "Neuer Patch wird gesucht",
  "dataSync.downloading": "Spieldaten werden heruntergeladen",
  "dataSync.parsing": "Spieldaten werden vorbereitet",
  "dataSync.updated": "Spieldaten aktualisiert",
  "dataSync.error": "Spieldaten konnten nicht aktualisiert werden",
  "trust.title": "Du behältst die Kontrolle",
  "trust.body":
    "Lumenvault liest nur, was der League-Client und das Spiel auf diesem Computer bereitstellen.",
  "trust.item.click": "Aktionen im Client geschehen nur, wenn du klickst",
  "trust.item.readonly": "Dein Konto und deine Spiele werden gelesen, nie verändert",
  "trust.item.noAuto": "Nichts wird automatisch für dich gewählt, gebannt oder gespielt",
};

export default de;
