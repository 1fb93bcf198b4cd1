import type { LanguageTable } from "../en";
import accountRu from "../account/ru";
import buildsRu from "../builds/ru";
import frameRu from "../frame/ru";
import hudRu from "../hud/ru";
import draftRoomRu from "../draftRoom/ru";
import laddersRu from "../ladders/ru";
import synergyRu from "../synergy/ru";
import championsRu from "../champions/ru";
import personalRu from "../personal/ru";
import collectionRu from "../collection/ru";
import settingsRu from "../settings/ru";
import marksRu from "../marks/ru";
import viewsRu from "../views/ru";
import homeRu from "../home/ru";
import draftInsightsRu from "../draftInsights/ru";
import coachRu from "../coach/ru";

const ru: LanguageTable = {
  ...frameRu,
  ...buildsRu,
  ...laddersRu,
  ...synergyRu,
  ...personalRu,
  ...homeRu,
  ...coachRu,
  ...accountRu,
  ...championsRu,
  ...hudRu,
  ...collectionRu,
  ...settingsRu,
  ...marksRu,
  ...viewsRu,
  ...draftRoomRu,
  ...draftInsightsRu,
  "settings.lang.title": "Язык",
  "history.q.solo": "Рейтинговая (одиночная/парная)",
  "history.q.flex": "Рейтинговая (гибкая)",
  "history.q.clash": "Clash",
  "history.q.normal": "Обычная",
  "history.q.swiftplay": "Ускоренная игра",
  "history.q.quickplay": "Быстрая игра",
  "history.q.practice": "Тренировка",
  "history.q.aram": "ARAM",
  "history.q.arena": "Арена",
  "history.q.mayhem": "ARAM: Хаос",
  "history.q.mayhemClassic": "Классический хаос",
  "history.q.brawl": "Потасовка",
  "history.q.classic": "Классика",
  "history.q.other": "Другое",
  "dataSync.critical": "Загрузка игровых данных",
  "dataSync.cache": "Чтение сохранённых игровых данных",
  "dataSync.checking": "Проверка нового патча",
  "dataSync.downloading": "Скачивание игровых данных",
  "dataSync.parsing": "Подготовка игровых данных",
  "dataSync.updated": "Игровые данные обновлены",
  "dataSync.error": "Не удалось обновить игровые данные",
  "trust.title": "Всё под вашим контролем",
  "trust.body": "Lumenvault только читает то, что клиент League и игра публикуют на этом компьютере.",
  "trust.item.click": "Действия в клиенте выполняются только по вашему щелчку",
  "trust.item.readonly": "Аккаунт и матчи только читаются и никогда не изменяются",
  "trust.item.noAuto": "Ничего не выбирается, не банится и не играется за вас автоматически",
};

export default ru;
