import type personalEn from "./en";

const personalTr: Record<keyof typeof personalEn, string> = {
  "focus.kicker": "Maç odağı",
  "focus.hint": "Bu maç için tek hedef; maç geçmişine düşünce puanlanır.",
  "focus.laneCsLead": "10. dakikada koridor rakibinden {n} CS önde ol",
  "focus.deathsMax": "En fazla {n} kez öl",
  "focus.csPerMin": "Dakikada {n} CS'ye ulaş",
  "focus.kdaFloor": "KDA'nı en az {n} tut",
  "focus.resultMet": "Hedef tuttu",
  "focus.resultMissed": "Hedef kaçtı",
  "focus.resultUnknown": "Sonuç bilinmiyor",
  "focus.actual": "{n} (hedef {target})",
  "calib.title": "Seçim kalibrasyonu",
  "calib.hint":
    "En iyi öneriyi izlediğinde, listeden seçtiğinde ya da listenin dışına çıktığında ne sıklıkla kazandın.",
  "calib.progress": "Şimdiye kadar {n}/{min} eşleşen maç",
  "calib.followed": "En iyi öneriyi izledin",
  "calib.fromList": "Listeden seçtin",
  "calib.offList": "Listenin dışına çıktın",
  "calib.games": "{n} maç",
  "progress.csPerMin": "CS/dk",
  "progress.laneDiff": "Koridor CS farkı @10",
  "progress.deaths": "Ölüm",
  "progress.kda": "KDA",
  "progress.goldPerMin": "Altın/dk",
  "progress.placement": "Yerleşme",
  "progress.stable": "stabil",
  "progress.samples": "maç",
  "progress.empty": "İlerlemeni görmek için birkaç maç oyna.",
  "memory.modeSr": "Sihirdar Vadisi",
  "memory.modeAram": "ARAM",
  "memory.modeArena": "Arena",
};

export default personalTr;
