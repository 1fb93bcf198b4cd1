import type synergyEn from "./en";

const synergyRu: Readonly<Record<keyof typeof synergyEn, string>> = {
  "synergy.ladderTitle": "Рейтинг дуэтов",
  "synergy.subtitle": "Пары союзников по тому, насколько чаще они побеждают вместе, чем порознь.",
  "synergy.scannedMatches": "Просмотрено матчей: {n}",
  "synergy.sourceGlobal": "{global} матчей сообщества и {local} ваших",
  "synergy.sourceLocal": "По {local} вашим матчам",
  "synergy.source.bodyGlobal":
    "Проверенные дуэты сообщества этого патча наложены на ваши матчи; побеждает выборка побольше.",
  "synergy.source.body":
    "Сейчас нет проверенных дуэтов сообщества для этого вида; рейтинг строится только по вашим матчам.",
  "synergy.ladderTableTitle": "Дуэты",
  "synergy.emptyTitle": "Дуэтов пока нет",
  "synergy.emptyDesc":
    "Сыграйте или синхронизируйте несколько матчей; дуэты с 4 и более общими играми появятся здесь.",
  "synergy.withRole": "С ролью",
  "synergy.column.pair": "Дуэт",
  "synergy.column.roles": "Роли",
  "synergy.column.delta": "Синергия",
  "evidence.source.community": "Сообщество",
  "evidence.source.localCommunity": "Ваши матчи",
  "ladder.roleAll": "Все",
};

export default synergyRu;
