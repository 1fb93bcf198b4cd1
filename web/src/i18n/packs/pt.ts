import type { LanguageTable } from "../en";
import accountPt from "../account/pt";
import buildsPt from "../builds/pt";
import framePt from "../frame/pt";
import hudPt from "../hud/pt";
import draftRoomPt from "../draftRoom/pt";
import laddersPt from "../ladders/pt";
import synergyPt from "../synergy/pt";
import championsPt from "../champions/pt";
import personalPt from "../personal/pt";
import collectionPt from "../collection/pt";
import settingsPt from "../settings/pt";
import marksPt from "../marks/pt";
import viewsPt from "../views/pt";
import homePt from "../home/pt";
import draftInsightsPt from "../draftInsights/pt";
import coachPt from "../coach/pt";

const pt: LanguageTable = {
  ...framePt,
  ...buildsPt,
  ...laddersPt,
  ...synergyPt,
  ...personalPt,
  ...homePt,
  ...coachPt,
  ...accountPt,
  ...championsPt,
  ...hudPt,
  ...collectionPt,
  ...settingsPt,
  ...marksPt,
  ...viewsPt,
  ...draftRoomPt,
  ...draftInsightsPt,
  "settings.lang.title": "Idioma",
  "history.q.solo": "Ranqueada Solo/Duo",
  "history.q.flex": "Ranqueada Flexível",
  "history.q.clash": "Clash",
  "history.q.normal": "Normal",
  "history.q.swiftplay": "Partida Ágil",
  "history.q.quickplay": "Jogo Rápido",
  "history.q.practice": "Modo Treino",
  "history.q.aram": "ARAM",
  "history.q.arena": "Arena",
  "history.q.mayhem": "ARAM: Caos",
  "history.q.mayhemClassic": "Caos Clássico",
  "history.q.brawl": "Confronto",
  "history.q.classic": "Clássico",
  "history.q.other": "Outro",
  "dataSync.critical": "Carregando dados do jogo",
  "dataSync.cache": "Lendo dados do jogo em cache",
  "dataSync.checking": "Verificando novo patch",
  "dataSync.downloading": "Baixando dados do jogo",
  "dataSync.parsing": "Preparando dados do jogo",
  "dataSync.updated": "Dados do jogo atualizados",
  "dataSync.error": "Não foi possível atualizar os dados do jogo",
  "trust.title": "Você está no controle",
  "trust.body": "O Lumenvault apenas lê o que o cliente do League e o jogo publicam neste computador.",
  "trust.item.click": "Ações no cliente só acontecem quando você clica",
  "trust.item.readonly": "Sua conta e suas partidas são lidas, nunca alteradas",
  "trust.item.noAuto": "Nada é escolhido, banido ou jogado por você automaticamente",
};

export default pt;
