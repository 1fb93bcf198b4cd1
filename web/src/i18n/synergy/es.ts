import type synergyEn from "./en";

const synergyEs: Readonly<Record<keyof typeof synergyEn, string>> = {
  "synergy.ladderTitle": "Clasificación de sinergia de dúos",
  "synergy.subtitle": "Parejas de aliados ordenadas por cuánto más ganan juntas que por separado.",
  "synergy.scannedMatches": "{n} partidas analizadas",
  "synergy.sourceGlobal": "{global} partidas de la comunidad y {local} tuyas",
  "synergy.sourceLocal": "A partir de {local} partidas tuyas",
  "synergy.source.bodyGlobal":
    "Los dúos verificados de la comunidad de este parche se superponen a tus partidas; gana la muestra mayor.",
  "synergy.source.body":
    "Ahora no hay dúos verificados de la comunidad para esta vista; la clasificación usa solo tus partidas.",
  "synergy.ladderTableTitle": "Dúos",
  "synergy.emptyTitle": "Aún no hay dúos",
  "synergy.emptyDesc":
    "Juega o sincroniza algunas partidas; los dúos con al menos 4 partidas juntos aparecen aquí.",
  "synergy.withRole": "Con",
  "synergy.column.pair": "Dúo",
  "synergy.column.roles": "Roles",
  "synergy.column.delta": "Sinergia",
  "evidence.source.community": "Comunidad",
  "evidence.source.localCommunity": "Tus partidas",
  "ladder.roleAll": "Todos",
};

export default synergyEs;
