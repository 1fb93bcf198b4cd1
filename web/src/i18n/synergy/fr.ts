import type synergyEn from "./en";

const synergyFr: Readonly<Record<keyof typeof synergyEn, string>> = {
  "synergy.ladderTitle": "Classement des duos",
  "synergy.subtitle":
    "Paires de coéquipiers classées selon combien elles gagnent plus ensemble que séparément.",
  "synergy.scannedMatches": "{n} parties analysées",
  "synergy.sourceGlobal": "{global} parties de la communauté et {local} des vôtres",
  "synergy.sourceLocal": "D’après {local} de vos parties",
  "synergy.source.bodyGlobal":
    "Les duos vérifiés de la communauté pour ce patch sont superposés à vos parties ; l’échantillon le plus large l’emporte.",
  "synergy.source.body":
    "Aucun duo vérifié de la communauté pour cette vue pour l’instant ; le classement n’utilise que vos parties.",
  "synergy.ladderTableTitle": "Duos",
  "synergy.emptyTitle": "Pas encore de duo",
  "synergy.emptyDesc":
    "Jouez ou synchronisez quelques parties ; les duos avec au moins 4 parties ensemble apparaissent ici.",
  "synergy.withRole": "Avec",
  "synergy.column.pair": "Duo",
  "synergy.column.roles": "Rôles",
  "synergy.column.delta": "Synergie",
  "evidence.source.community": "Communauté",
  "evidence.source.localCommunity": "Vos parties",
  "ladder.roleAll": "Tous",
};

export default synergyFr;
