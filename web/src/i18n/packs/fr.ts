import type { LanguageTable } from "../en";
import accountFr from "../account/fr";
import buildsFr from "../builds/fr";
import frameFr from "../frame/fr";
import hudFr from "../hud/fr";
import draftRoomFr from "../draftRoom/fr";
import laddersFr from "../ladders/fr";
import synergyFr from "../synergy/fr";
import championsFr from "../champions/fr";
import personalFr from "../personal/fr";
import collectionFr from "../collection/fr";
import settingsFr from "../settings/fr";
import marksFr from "../marks/fr";
import viewsFr from "../views/fr";
import homeFr from "../home/fr";
import draftInsightsFr from "../draftInsights/fr";
import coachFr from "../coach/fr";

const fr: LanguageTable = {
  ...frameFr,
  ...buildsFr,
  ...laddersFr,
  ...synergyFr,
  ...personalFr,
  ...homeFr,
  ...coachFr,
  ...accountFr,
  ...championsFr,
  ...hudFr,
  ...collectionFr,
  ...settingsFr,
  ...marksFr,
  ...viewsFr,
  ...draftRoomFr,
  ...draftInsightsFr,
  "settings.lang.title": "Langue",
  "history.q.solo": "Classée Solo/Duo",
  "history.q.flex": "Classée Flexible",
  "history.q.clash": "Clash",
  "history.q.normal": "Normale",
  "history.q.swiftplay": "Partie éclair",
  "history.q.quickplay": "Partie rapide",
  "history.q.practice": "Outil d'entraînement",
  "history.q.aram": "ARAM",
  "history.q.arena": "Arène",
  "history.q.mayhem": "ARAM : Chaos",
  "history.q.mayhemClassic": "Chaos classique",
  "history.q.brawl": "Bagarre",
  "history.q.classic": "Classique",
  "history.q.other": "Autre",
  "dataSync.critical": "Chargement des données du jeu",
  "dataSync.cache": "Lecture des données du jeu en cache",
  "dataSync.checking": "Recherche d'un nouveau patch",
  "dataSync.downloading": "Téléchargement des données du jeu",
  "dataSync.parsing": "Préparation des données du jeu",
  "dataSync.updated": "Données du jeu mises à jour",
  "dataSync.error": "Impossible d'actualiser les données du jeu",
  "trust.title": "Vous gardez le contrôle",
  "trust.body": "Lumenvault lit uniquement ce que le client League et le jeu publient sur cet ordinateur.",
  "trust.item.click": "Les actions dans le client n'ont lieu que lorsque vous cliquez",
  "trust.item.readonly": "Votre compte et vos parties sont lus, jamais modifiés",
  "trust.item.noAuto": "Rien n'est choisi, banni ou joué à votre place automatiquement",
};

export default fr;
