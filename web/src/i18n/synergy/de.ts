import type synergyEn from "./en";

const synergyDe: Readonly<Record<keyof typeof synergyEn, string>> = {
  "synergy.ladderTitle": "Duo-Synergie-Rangliste",
  "synergy.subtitle": "Mitspieler-Paare, sortiert danach, wie viel öfter sie zusammen gewinnen als getrennt.",
  "synergy.scannedMatches": "{n} Spiele ausgewertet",
  "synergy.sourceGlobal": "{global} Community-Spiele und {local} eigene",
  "synergy.sourceLocal": "Aus {local} eigenen Spielen",
  "synergy.source.bodyGlobal":
    "Geprüfte Community-Duos dieses Patches liegen über deinen eigenen Spielen; die größere Stichprobe gewinnt.",
  "synergy.source.body":
    "Für diese Ansicht gibt es gerade keine geprüften Community-Duos; die Rangliste nutzt nur deine Spiele.",
  "synergy.ladderTableTitle": "Duos",
  "synergy.emptyTitle": "Noch keine Duos",
  "synergy.emptyDesc":
    "Spiele oder synchronisiere ein paar Partien; Duos mit mindestens 4 gemeinsamen Spielen erscheinen hier.",
  "synergy.withRole": "Mit",
  "synergy.column.pair": "Duo",
  "synergy.column.roles": "Rollen",
  "synergy.column.delta": "Synergie",
  "evidence.source.community": "Community",
  "evidence.source.localCommunity": "Deine Spiele",
  "ladder.roleAll": "Alle",
};

export default synergyDe;
