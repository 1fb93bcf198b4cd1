import type personalEn from "./en";

const personalRu: Record<keyof typeof personalEn, string> = {
  "focus.kicker": "Цель матча",
  "focus.hint": "Одна цель на этот матч; она оценивается, когда матч появится в истории.",
  "focus.laneCsLead": "Опередите оппонента по линии на {n} CS к 10-й минуте",
  "focus.deathsMax": "Умирайте не более {n} раз",
  "focus.csPerMin": "Достигните {n} CS в минуту",
  "focus.kdaFloor": "Держите KDA не ниже {n}",
  "focus.resultMet": "Цель выполнена",
  "focus.resultMissed": "Цель не выполнена",
  "focus.resultUnknown": "Результат неизвестен",
  "focus.actual": "{n} (цель {target})",
  "calib.title": "Калибровка выбора",
  "calib.hint": "Как часто вы побеждали, следуя лучшему совету, выбирая из списка или вне его.",
  "calib.progress": "Пока {n} из {min} сопоставленных матчей",
  "calib.followed": "Лучший совет",
  "calib.fromList": "Из списка",
  "calib.offList": "Вне списка",
  "calib.games": "{n} игр",
};

export default personalRu;
