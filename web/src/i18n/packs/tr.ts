import type { LanguageTable } from "../en";
import accountTr from "../account/tr";
import buildsTr from "../builds/tr";
import frameTr from "../frame/tr";
import hudTr from "../hud/tr";
import draftRoomTr from "../draftRoom/tr";
import laddersTr from "../ladders/tr";
import synergyTr from "../synergy/tr";
import championsTr from "../champions/tr";
import personalTr from "../personal/tr";
import collectionTr from "../collection/tr";
import settingsTr from "../settings/tr";
import marksTr from "../marks/tr";
import viewsTr from "../views/tr";
import homeTr from "../home/tr";
import draftInsightsTr from "../draftInsights/tr";
import coachTr from "../coach/tr";

const tr: LanguageTable = {
  ...frameTr,
  ...buildsTr,
  ...laddersTr,
  ...synergyTr,
  ...personalTr,
  ...homeTr,
  ...coachTr,
  ...accountTr,
  ...championsTr,
  ...hudTr,
  ...collectionTr,
  ...settingsTr,
  ...marksTr,
  ...viewsTr,
  ...draftRoomTr,
  ...draftInsightsTr,
  "settings.lang.title": "Dil",
  "history.q.solo": "Dereceli Tek/Çift",
  "history.q.flex": "Dereceli Esnek",
  "history.q.clash": "Clash",
  "history.q.normal": "Normal",
  "history.q.swiftplay": "Swiftplay",
  "history.q.quickplay": "Hızlı Oyun",
  "history.q.practice": "Antrenman Aracı",
  "history.q.aram": "ARAM",
  "history.q.arena": "Arena",
  "history.q.mayhem": "ARAM: Kargaşa",
  "history.q.mayhemClassic": "Klasik Kargaşa",
  "history.q.brawl": "Arbede",
  "history.q.classic": "Klasik",
  "history.q.other": "Diğer",
  "dataSync.critical": "Oyun verileri yükleniyor",
  "dataSync.cache": "Önbellekteki oyun verileri okunuyor",
  "dataSync.checking": "Yeni yama denetleniyor",
  "dataSync.downloading": "Oyun verileri indiriliyor",
  "dataSync.parsing": "Oyun verileri hazırlanıyor",
  "dataSync.updated": "Oyun verileri güncellendi",
  "dataSync.error": "Oyun verileri yenilenemedi",
  "trust.title": "Kontrol sende",
  "trust.body": "Lumenvault yalnızca League istemcisinin ve oyunun bu bilgisayarda yayımladıklarını okur.",
  "trust.item.click": "İstemcideki işlemler yalnızca sen tıkladığında yapılır",
  "trust.item.readonly": "Hesabın ve maçların okunur, asla değiştirilmez",
  "trust.item.noAuto": "Senin yerine otomatik olarak seçim, yasaklama ya da oyun yapılmaz",
};

export default tr;
