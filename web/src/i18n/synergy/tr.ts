import type synergyEn from "./en";

const synergyTr: Readonly<Record<keyof typeof synergyEn, string>> = {
  "synergy.ladderTitle": "İkili sinerji sıralaması",
  "synergy.subtitle":
    "Birlikte, ayrı oynadıklarından ne kadar fazla kazandıklarına göre sıralanan takım arkadaşları.",
  "synergy.scannedMatches": "{n} maç tarandı",
  "synergy.sourceGlobal": "{global} topluluk maçı ve senin {local} maçın",
  "synergy.sourceLocal": "Senin {local} maçından",
  "synergy.source.bodyGlobal":
    "Bu yamanın doğrulanmış topluluk ikilileri kendi maçlarının üzerine konur; örneği büyük olan sayılır.",
  "synergy.source.body":
    "Bu görünüm için şu an doğrulanmış topluluk ikilisi yok; sıralama yalnızca kendi maçlarını kullanır.",
  "synergy.ladderTableTitle": "İkililer",
  "synergy.emptyTitle": "Henüz ikili yok",
  "synergy.emptyDesc": "Birkaç maç oyna ya da eşitle; birlikte en az 4 maç oynamış ikililer burada görünür.",
  "synergy.withRole": "Birlikte",
  "synergy.column.pair": "İkili",
  "synergy.column.roles": "Roller",
  "synergy.column.delta": "Sinerji",
  "evidence.source.community": "Topluluk",
  "evidence.source.localCommunity": "Senin maçların",
  "ladder.roleAll": "Tümü",
};

export default synergyTr;
