const draftInsightsPt = {
  "identity.title": "Seu {champion}",
  "identity.comfort": "Conforto {score}/100",
  "identity.record": "{games} partidas · {wr}% de vitórias",
  "identity.games": "Suas partidas",
  "identity.noRecord": "Ainda não há partidas suficientes suas",
  "identity.style.mage-bot": "Carry de dano mágico",
  "identity.style.snowball": "Ameaça de bola de neve",
  "identity.style.hyper-scale": "Escala no fim de jogo",
  "identity.style.poke-control": "Poke e controle",
  "identity.style.skirmish": "Escaramuçador",
  "identity.style.front-to-back": "Lutador de trás para a frente",
  "identity.blurb.mage-bot":
    "Seu dano é mágico: compre penetração mágica quando acumularem resistência e troque com habilidades, não com ataques básicos.",
  "identity.blurb.snowball":
    "Você vence saindo na frente cedo: procure abates antes que os carries deles acordem e espalhe a vantagem pelo mapa.",
  "identity.blurb.hyper-scale":
    "Sua força chega tarde: farme com segurança, recuse lutas de cara ou coroa e deixe os itens trabalharem.",
  "identity.blurb.poke-control": "Desgaste-os antes da luta começar e segure a zona; fuja de all-ins longos.",
  "identity.blurb.skirmish":
    "Lutas curtas e duras são o seu jogo: pule em alvos isolados e saia antes que o time deles chegue.",
  "identity.blurb.front-to-back":
    "Fique atrás da sua linha de frente e acerte o que entrar no alcance; seu posicionamento vence a luta.",
  "identity.familiarity.demo": "Dados de exemplo",
  "identity.familiarity.main": "Main",
  "identity.familiarity.comfort": "Pick de conforto",
  "identity.familiarity.learning": "Aprendendo",
  "identity.familiarity.pool": "Novo para você",
  "duo.with": "Com {partner}",
  "duo.open": "Seu parceiro de rota ainda não escolheu",
  "duo.open.detail": "Leia a linha de dupla de novo quando seu parceiro confirmar.",
  "duo.standard": "Jogue o seu jogo ao lado do parceiro",
  "duo.standard.detail":
    "Acompanhe o ritmo dele: empurrem juntos, voltem à base juntos e responda aos avisos.",
  "duo.engage": "Seu suporte começa as lutas",
  "duo.engage.detail": "Fique perto o bastante para seguir cada engage e transformá-lo em dano na hora.",
  "duo.engage.survive":
    "Siga o engage, mas guarde seu item de sobrevivência e o Flash para os assassinos deles.",
  "duo.enchanter": "Seu suporte mantém você vivo",
  "duo.enchanter.detail": "Lute dentro das curas e escudos dele e deixe-o afastar quem mergulha em você.",
  "duo.enchanter.dps": "Com os escudos dele dá para ficar e bater: faça dano total e troque por mais tempo.",
  "duo.poke": "Seu suporte desgasta a rota",
  "duo.poke.detail": "Deixe o poke dele acertar primeiro e avance quando o inimigo estiver com pouca vida.",
  "duo.tag.engage": "Engage",
  "duo.tag.peel": "Proteção",
  "duo.tag.poke": "Poke",
  "duo.tag.antiTank": "Antitanque",
  "duo.tag.survive": "Sobrevivência",
  "lock.title": "Confirmado",
  "lock.keystone": "Runa principal: {keystone}",
  "lock.bullet.path": "Caminho: {path}",
  "lock.bullet.spells": "Feitiços: {spell1} + {spell2}",
  "lock.bullet.items": "Primeiros itens: {item1} → {item2} → {item3}",
  "lock.bullet.cc": "Muito controle: planeje Purificar ou Mercúrio.",
  "lock.bullet.tanks": "{count} tanques: compre penetração de armadura cedo.",
  "lock.bullet.dive": "Explosão e mergulho: tenha um item de sobrevivência pronto.",
  "liveLoadout.path.core": "Caminho principal",
  "pick.adviceConfidence": "confiança {n}",
  "report.pick.headline": "{action}: {champion}",
  "report.pick.action.lock": "Confirme",
  "report.pick.action.hover": "Destaque primeiro",
  "report.pick.action.locked": "Travado",
  "report.pick.action.considerAlt": "Pense em outra escolha",
  "report.pick.reason":
    "Encaixe no time {fit}, risco inimigo {risk}, sinergia da dupla {synergy}; o inimigo tem {tank} tanques, {burst} de explosão, {dive} de mergulho, CC {cc}.",
  "plan.title": "Plano de jogo",
  "plan.confidence": "Confiança",
  "plan.scopeNote": "Neste modo há só uma leitura da composição.",
  "plan.scan.title": "Time inimigo",
  "plan.scan.tank": "Tanques",
  "plan.scan.burst": "Explosão",
  "plan.scan.dive": "Mergulho",
  "plan.scan.sustain": "Sustentação",
  "plan.scan.poke": "Poke",
  "plan.scan.physical": "Ameaças físicas",
  "plan.scan.magic": "Ameaças mágicas",
  "plan.scan.cc": "Índice de CC",
  "plan.items.title": "Prioridade de itens",
  "plan.priority.core": "Essencial",
  "plan.priority.early": "Cedo",
  "plan.priority.situational": "Situacional",
  "plan.early.title": "Início de jogo",
  "plan.level2": "Risco no nível 2",
  "plan.firstBase": "Primeira volta à base",
  "plan.gold": "{gold} de ouro",
  "plan.jungle.title": "Caçador inimigo",
  "plan.jungle.unknown": "Ainda desconhecido",
  "plan.jungle.style.early-gank": "Ganks cedo",
  "plan.jungle.style.full-clear": "Full clear",
  "plan.jungle.style.flexible": "Flexível",
  "plan.wave.title": "Ondas",
  "plan.wave.style.standard": "Padrão",
  "plan.wave.style.cheater-recall": "Cheater recall",
  "plan.wave.style.freeze": "Congelar",
  "plan.cc.title": "Controle de grupo",
  "plan.cc.qss.core": "QSS essencial",
  "plan.cc.qss.situational": "QSS situacional",
  "plan.cc.qss.skip": "Sem QSS",
  "plan.cc.cleanse": "Leve Purificar",
  "plan.flanks.title": "Ameaças pelo flanco",
  "plan.set.title": "Conjunto recomendado",
  "plan.aram.title": "Notas de ARAM",
  "plan.lane.title": "Rota",
  "plan.lane.threat": "Ameaça de abate",
  "plan.lane.safety": "Segurança",
  "plan.text.brawlPick":
    "O Brawl não tem pontuação de escolha medida; só contam a formação confirmada e o início Guardian verificado.",
  "plan.text.unready": "O loadout e o plano de jogo próprios de {mode} ainda não estão prontos.",
  "plan.text.brawlCc":
    "As fontes de controle dos inimigos confirmados são listadas; sem evidência nenhuma resposta de item ou feitiço de Brawl é sugerida.",
  "plan.text.brawlSet":
    "O início Guardian está verificado; a ordem seguinte segue o arquétipo do campeão, não as taxas de vitória do modo.",
  "plan.text.noLevel2": "O modelo de nível 2 na rota não vale para este modo.",
  "plan.text.noBase": "O momento da loja não foi verificado; nenhuma meta de ouro foi feita.",
  "plan.text.noJungle": "A previsão de rota do caçador de Summoner's Rift não vale para este modo.",
  "plan.text.noWave": "Não há plano de ondas ou de volta à base de Summoner's Rift para este modo.",
  "plan.text.aramPoke":
    "Muito poke inimigo: não deixe as relíquias de vida para eles; recue depois de limpar a onda.",
  "plan.text.aramEngage":
    "Muito engage inimigo: fique na linha de trás, guarde o Flash para o engage deles e não desperdice seu CC.",
  "plan.text.aramTanks":
    "Composição de tanques: vá cedo para itens antitanque e de dano por % de vida (BotRK, Liandry, Cutelo Negro).",
  "plan.text.aramMagic":
    "Ameaça mágica alta: planeje Botas de Mercúrio e um item de RM (Véu da Banshee, Gorja, Força da Natureza).",
  "plan.text.aramPhysical":
    "Ameaça física alta: priorize Botas Galvanizadas e armadura (Zhonya, Randuin, Anjo Guardião).",
  "plan.text.aramOwnEngage": "Seu time tem engage: siga os pulos deles e nunca avance sozinho.",
  "plan.text.aramOwnPoke":
    "Time de poke: desgaste-os embaixo da torre deles e evite all-ins desnecessários; os dois primeiros abates decidem a bola de neve.",
  "plan.text.aramOwnNeutral":
    "Ritmo equilibrado: controle as relíquias de vida e procure a luta no primeiro pico de item lendário.",
  "plan.text.aramCc":
    "Índice de CC alto: pense em Purificar, QSS ou botas de tenacidade; conte o CC principal deles.",
  "plan.text.aramSnowball":
    "No ARAM a bola de neve é real: depois do primeiro abate não solte a pressão e force as placas da torre.",
  "plan.text.aramLevel2":
    "Não há pressão de nível 2 no ARAM: ritmo de luta em equipe e relíquias de vida primeiro.",
  "plan.text.aramBase":
    "Não volte à base à toa antes do primeiro item lendário; relíquias e bola de neve primeiro.",
  "plan.text.aramJungle": "Não há caçador no ARAM.",
  "plan.text.aramWave":
    "Sem plano de ondas: cuide do triângulo limpar tropas, placas da torre e relíquias de vida.",
  "plan.text.aramCcCore": "ARAM com muito CC: planeje QSS, Purificar ou botas de tenacidade.",
  "plan.text.aramCcSituational": "CC médio: tenacidade ou QSS conforme o jogo pedir.",
  "plan.text.aramCcSkip": "Pouca ameaça de CC; foque em itens de dano e sustentação.",
  "plan.text.level2Jungle":
    "O caçador e o meio inimigos podem pressionar cedo. Depois dos dois primeiros campos, confira a prioridade do rio e a contrarrota deles.",
  "plan.text.level2High":
    "Eles são muito agressivos no nível 2. Fique atrás quando a primeira onda acabar, deixe o nível 2 com eles e puxe a rota para a sua torre.",
  "plan.text.level2Even":
    "O nível 2 chega empatado. Conte as tropas; quem chegar primeiro ao nível 2 ganha a troca curta.",
  "plan.text.level2Low":
    "Pouca pressão no nível 2. Empurre você a primeira onda, chegue antes ao nível 2 e comece a primeira troca.",
  "plan.text.ccSupport":
    "Nesta função, botas defensivas ou tenacidade em vez de QSS; se for encantador ou captor, planeje a Bênção de Mikael.",
  "plan.text.ccAp":
    "Numa rota AP, responda ao CC e à explosão com Botas de Mercúrio, Véu da Banshee ou Zhonya.",
  "plan.text.ccTank":
    "O QSS não combina com o caminho principal deste arquétipo; escolha botas defensivas e um item resistente da função.",
  "plan.text.ccKnockups":
    "O CC deles é só arremesso: QSS e Purificar não removem. Planeje um escudo de feitiço (Véu da Banshee, Gume da Noite) e seu posicionamento.",
  "plan.text.ccCleanse":
    "CC muito alto. Sem Purificar, a Cimitarra de Mercúrio é obrigatória como terceiro item nesta partida.",
  "plan.text.ccCore": "Muito CC. Planeje o QSS como terceiro item.",
  "plan.text.ccSituational": "CC médio. O QSS é uma escolha situacional conforme o andamento da partida.",
  "plan.text.ccLow": "Pouca ameaça de CC. Você pode usar o espaço defensivo em roubo de vida ou armadura.",
  "plan.text.flankAssassin":
    "Depois do minuto 9, coloque sentinelas fundas nas moitas laterais; eles vêm pelo flanco sem visão.",
  "plan.text.flankDive":
    "Pode mergulhar em você quando a linha de frente cair; ajuste seu posicionamento nas lutas.",
  "plan.text.jungleSelf":
    "Prepare uma contrarrota pelo padrão de limpeza do caçador inimigo, sua primeira prioridade de rio e um plano de visão para 3:00.",
  "plan.text.jungleEarly":
    "Caçador de ganks cedo: pode estar no bot por volta de 2:30-2:45. Coloque visão na moita do rio no fim da segunda onda e não empurre demais.",
  "plan.text.jungleFull":
    "Caçador de full clear: não espere gank pesado antes do nível 6. Dá para jogar mais agressivo nos primeiros 3-4 minutos.",
  "plan.text.jungleFlexible":
    "A rota do caçador inimigo é flexível. Tenha visão do rio entre 3:00 e 3:30 e acompanhe o nível dele no placar.",
  "plan.text.waveJungle":
    "Cuide do ritmo de limpeza em vez das ondas: alinhe o renascimento dos campos, o primeiro objetivo do rio e a rota com mais prioridade na mesma janela.",
  "plan.text.waveCheater":
    "Bata a terceira onda na torre e volte cedo com ~450 de ouro (cheater recall): retorne com Doran/Foice ou Espada Longa e vantagem de item.",
  "plan.text.waveFreeze":
    "A dupla inimiga escala, mas começa fraca. Nunca empurre cedo; a partir da terceira onda, congele perto da sua torre e corte o farm deles.",
  "plan.text.waveStandard":
    "Plano de ondas padrão: controle a onda pelo ritmo e procure uma janela para bater e voltar à base quando ela crescer.",
  "plan.base.jungle":
    "Volte à base depois da primeira limpeza com {safe}-{ideal} de ouro; mire em {item} sem perder ritmo.",
  "plan.base.risky":
    "Forçar {ideal} de ouro ({item}) é arriscado nesta rota. Planeje uma volta cedo com cerca de {safe} de ouro para {safeItem}.",
  "plan.base.open":
    "A rota permite: mire em {item} com {ideal} de ouro e volte enquanto a onda estiver travada a seu favor.",
  "plan.item.firstCore": "seu primeiro componente essencial",
  "plan.item.bootsSmall": "Botas + um componente pequeno",
  "plan.item.atlasUpgrade": "a melhoria do Atlas Mundial",
  "plan.item.componentBoots": "um componente + Botas",
  "plan.item.noonquiverParts": "componentes da Aljava do Meio-dia",
  "plan.item.sheenPart": "o componente Brilho",
  "plan.lane.tradeNone": "O modelo de rota de Summoner's Rift não vale para este modo.",
  "plan.lane.stanceNone": "Sem dados deste modo; nenhuma dica de rota ou de primeira volta à base.",
  "plan.lane.tradePoke": "Rota de poke: janelas curtas de troca, fique atrás das tropas",
  "plan.lane.tradeAllIn": "Ameaça de all-in: não aceite trocas longas, conte as recargas deles",
  "plan.lane.tradeNeutral": "Rota neutra: trocas iguais, a prioridade de onda decide",
  "plan.lane.stancePoke": "Farme passivo até o pico de componente; primeira volta focada em sustentação.",
  "plan.lane.stanceAllIn":
    "Conte a janela do nível 2; jogue contra all-ins com Flash com vantagem de tropas.",
  "plan.lane.stanceNeutral": "A onda é sua; empurre devagar a terceira e comece você a primeira troca.",
  "plan.why.order": "Ordem de compra recomendada do caminho da função, nº {n}.",
  "plan.why.magicMr": "O perfil de ameaça mágica pede resistência mágica cedo.",
  "plan.why.armor": "O perfil de ameaça física pede armadura.",
  "plan.why.frontAntiHeal": "Anticura para a linha de frente sem itens de carry.",
  "plan.why.groupShield": "O escudo de grupo protege o primeiro alvo do mergulho.",
  "plan.why.cleanseUtility": "Um índice de CC alto recompensa a utilidade de purificação.",
  "plan.why.cheapArmor": "Armadura barata e redução de velocidade de ataque.",
  "plan.why.mrAmp": "Resistência mágica e mais dano mágico para o time.",
  "plan.why.supportAlt": "Alternativa válida para a função, do arquétipo escolhido.",
  "plan.why.shred": "Vários alvos resistentes pedem penetração ou redução de armadura cedo.",
  "plan.why.burn": "A queimadura percentual cresce com o tempo na linha de frente.",
  "plan.why.uptime": "Mais tempo batendo em alvos com muita vida.",
  "plan.why.wounds": "Várias fontes de sustentação pedem feridas graves da função.",
  "plan.why.spellshield": "Um índice de CC alto pede um escudo de feitiço ou uma purificação.",
  "plan.why.survival": "Ameaças de explosão e mergulho pedem um espaço de sobrevivência da função.",
  "plan.why.magic": "Há várias ameaças mágicas.",
  "plan.why.physical": "O dano físico é a ameaça principal.",
  "plan.why.alt": "Alternativa do arquétipo da função escolhida.",
  "plan.why.scaling": "Sem defesa obrigatória; mantenha o espaço de escala mais valioso.",
  "plan.set.live":
    "{name} lidera após a análise ao vivo ({tank} tanque, {burst} explosão, {dive} mergulho, CC {cc}) · confiança {confidence}.",
  "plan.set.fallback": "DPS padrão como reserva.",
  "plan.set.aram": "ARAM · {name} (tanque {tank}, explosão {burst}, CC {cc}).",
  "plan.set.aramFallback": "ARAM padrão como reserva.",
};

export default draftInsightsPt;
