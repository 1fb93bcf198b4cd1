// The English table ships with the main module so the first paint never waits for a pack.
import accountEn from "./account/en";
import buildsEn from "./builds/en";
import frameEn from "./frame/en";
import hudEn from "./hud/en";
import draftRoomEn from "./draftRoom/en";
import laddersEn from "./ladders/en";
import synergyEn from "./synergy/en";
import championsEn from "./champions/en";
import personalEn from "./personal/en";
import collectionEn from "./collection/en";
import settingsEn from "./settings/en";
import marksEn from "./marks/en";
import viewsEn from "./views/en";
import homeEn from "./home/en";
import draftInsightsEn from "./draftInsights/en";
import coachEn from "./coach/en";

const en = {
  ...frameEn,
  ...buildsEn,
  ...laddersEn,
  ...synergyEn,
  ...personalEn,
  ...homeEn,
  ...coachEn,
  ...accountEn,
  ...championsEn,
  ...hudEn,
  ...collectionEn,
  ...settingsEn,
  ...marksEn,
  ...viewsEn,
  ...draftRoomEn,
  ...draftInsightsEn,
  "settings.lang.title": "Language",
  "history.q.solo": "Ranked Solo/Duo",
  "history.q.flex": "Ranked Flex",
  "history.q.clash": "Clash",
  "history.q.normal": "Normal",
  "history.q.swiftplay": "Swiftplay",
  "history.q.quickplay": "Quickplay",
  "history.q.practice": "Practice Tool",
  "history.q.aram": "ARAM",
  "history.q.arena": "Arena",
  "history.q.mayhem": "ARAM: Mayhem",
  "history.q.mayhemClassic": "Mayhem Classic",
  "history.q.brawl": "Brawl",
  "history.q.classic": "Classic",
  "history.q.other": "Other",
  "dataSync.critical": "Loading game data",
  "dataSync.cache": "Reading cached game data",
  "dataSync.checking": "Checking for a new patch",
  "dataSync.downloading": "Downloading game data",
  "dataSync.parsing": "Preparing game data",
  "dataSync.updated": "Game data updated",
  "dataSync.error": "Game data could not be refreshed",
  "trust.title": "You stay in control",
  "trust.body": "Lumenvault only reads what the League client and the game publish on this computer.",
  "trust.item.click": "Actions in the client happen only when you click them",
  "trust.item.readonly": "Your account and matches are read, never changed",
  "trust.item.noAuto": "Nothing is picked, banned or played for you automatically",
} as const;

export type MessageKey = keyof typeof en;
export type LanguageTable = Readonly<Record<MessageKey, string>>;

export default en satisfies LanguageTable;
