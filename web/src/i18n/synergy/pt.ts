import type synergyEn from "./en";

const synergyPt: Readonly<Record<keyof typeof synergyEn, string>> = {
  "synergy.ladderTitle": "Ranking de sinergia de duplas",
  "synergy.subtitle": "Duplas de aliados ordenadas por quanto mais vencem juntas do que separadas.",
  "synergy.scannedMatches": "{n} partidas analisadas",
  "synergy.sourceGlobal": "{global} partidas da comunidade e {local} suas",
  "synergy.sourceLocal": "Com base em {local} partidas suas",
  "synergy.source.bodyGlobal":
    "Duplas verificadas da comunidade deste patch são sobrepostas às suas partidas; vale a amostra maior.",
  "synergy.source.body":
    "Sem duplas verificadas da comunidade para esta visão agora; o ranking usa só as suas partidas.",
  "synergy.ladderTableTitle": "Duplas",
  "synergy.emptyTitle": "Ainda não há duplas",
  "synergy.emptyDesc":
    "Jogue ou sincronize algumas partidas; duplas com pelo menos 4 jogos juntas aparecem aqui.",
  "synergy.withRole": "Com",
  "synergy.column.pair": "Dupla",
  "synergy.column.roles": "Funções",
  "synergy.column.delta": "Sinergia",
  "evidence.source.community": "Comunidade",
  "evidence.source.localCommunity": "Suas partidas",
  "ladder.roleAll": "Todas",
};

export default synergyPt;
