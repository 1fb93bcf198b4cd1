const draftInsightsFr = {
  "identity.title": "Ton {champion}",
  "identity.comfort": "Aisance {score}/100",
  "identity.record": "{games} parties · {wr} % gagnées",
  "identity.games": "Tes parties",
  "identity.noRecord": "Pas encore assez de parties à toi",
  "identity.style.mage-bot": "Carry à dégâts magiques",
  "identity.style.snowball": "Menace d'effet boule de neige",
  "identity.style.hyper-scale": "Monte en puissance tard",
  "identity.style.poke-control": "Poke et contrôle",
  "identity.style.skirmish": "Escarmoucheur",
  "identity.style.front-to-back": "Combattant de fond de ligne",
  "identity.blurb.mage-bot":
    "Tes dégâts sont magiques : achète de la pénétration magique quand ils empilent la résistance et échange avec tes sorts, pas tes attaques de base.",
  "identity.blurb.snowball":
    "Tu gagnes en prenant l'avance tôt : cherche des kills avant que leurs carrys ne se réveillent et répands l'avantage sur la carte.",
  "identity.blurb.hyper-scale":
    "Ta force arrive tard : farme en sécurité, refuse les combats à pile ou face et laisse tes objets faire le travail.",
  "identity.blurb.poke-control":
    "Use-les avant que le combat ne commence et tiens la zone ; évite les longs all-in.",
  "identity.blurb.skirmish":
    "Les combats courts et secs sont ton jeu : saute sur les cibles isolées et repars avant l'arrivée de leur équipe.",
  "identity.blurb.front-to-back":
    "Reste derrière ta ligne de front et frappe ce qui entre à portée ; ton placement gagne le combat.",
  "identity.familiarity.demo": "Données d'exemple",
  "identity.familiarity.main": "Main",
  "identity.familiarity.comfort": "Pick de confiance",
  "identity.familiarity.learning": "En apprentissage",
  "identity.familiarity.pool": "Nouveau pour toi",
  "duo.with": "Avec {partner}",
  "duo.open": "Ton partenaire de lane n'a pas encore choisi",
  "duo.open.detail": "Relis la ligne duo quand ton partenaire aura verrouillé.",
  "duo.standard": "Joue ton jeu aux côtés de ton partenaire",
  "duo.standard.detail":
    "Cale-toi sur son rythme : poussez ensemble, rentrez ensemble et réponds à ses appels.",
  "duo.engage": "Ton support lance les combats",
  "duo.engage.detail":
    "Reste assez près pour suivre chaque engage et le transformer tout de suite en dégâts.",
  "duo.engage.survive":
    "Suis son engage mais garde ton objet de survie et ton Saut éclair pour leurs assassins.",
  "duo.enchanter": "Ton support te garde en vie",
  "duo.enchanter.detail": "Combats dans ses soins et boucliers et laisse-le repousser les plongeurs.",
  "duo.enchanter.dps": "Avec ses boucliers tu peux rester et frapper : full dégâts et échanges plus longs.",
  "duo.poke": "Ton support use la lane",
  "duo.poke.detail": "Laisse d'abord son poke toucher, puis avance quand l'adversaire est bas.",
  "duo.tag.engage": "Engage",
  "duo.tag.peel": "Protection",
  "duo.tag.poke": "Poke",
  "duo.tag.antiTank": "Anti-tank",
  "duo.tag.survive": "Survie",
  "lock.title": "Verrouillé",
  "lock.keystone": "Rune clé : {keystone}",
  "lock.bullet.path": "Voie : {path}",
  "lock.bullet.spells": "Sorts : {spell1} + {spell2}",
  "lock.bullet.items": "Premiers objets : {item1} → {item2} → {item3}",
  "lock.bullet.cc": "Beaucoup de contrôle : prévois Purge ou Vif-argent.",
  "lock.bullet.tanks": "{count} tanks : achète tôt de la pénétration d'armure.",
  "lock.bullet.dive": "Burst et plongée : garde un objet de survie prêt.",
  "liveLoadout.path.core": "Voie principale",
  "pick.adviceConfidence": "confiance {n}",
  "report.pick.headline": "{action} : {champion}",
  "report.pick.action.lock": "Verrouille",
  "report.pick.action.hover": "Survole d'abord",
  "report.pick.action.locked": "Verrouillé",
  "report.pick.action.considerAlt": "Envisage un autre choix",
  "report.pick.reason":
    "Cohérence d'équipe {fit}, risque adverse {risk}, synergie duo {synergy} ; l'adversaire a {tank} tanks, {burst} burst, {dive} plongée, CC {cc}.",
  "plan.title": "Plan de jeu",
  "plan.confidence": "Confiance",
  "plan.scopeNote": "Ce mode n'a qu'une lecture de composition.",
  "plan.scan.title": "Équipe adverse",
  "plan.scan.tank": "Tanks",
  "plan.scan.burst": "Burst",
  "plan.scan.dive": "Plongée",
  "plan.scan.sustain": "Soutien",
  "plan.scan.poke": "Poke",
  "plan.scan.physical": "Menaces physiques",
  "plan.scan.magic": "Menaces magiques",
  "plan.scan.cc": "Indice de CC",
  "plan.items.title": "Priorités d'objets",
  "plan.priority.core": "Clé",
  "plan.priority.early": "Tôt",
  "plan.priority.situational": "Selon la partie",
  "plan.early.title": "Début de partie",
  "plan.level2": "Risque au niveau 2",
  "plan.firstBase": "Premier retour",
  "plan.gold": "{gold} PO",
  "plan.jungle.title": "Jungler adverse",
  "plan.jungle.unknown": "Pas encore connu",
  "plan.jungle.style.early-gank": "Ganks précoces",
  "plan.jungle.style.full-clear": "Full clear",
  "plan.jungle.style.flexible": "Flexible",
  "plan.wave.title": "Vagues",
  "plan.wave.style.standard": "Standard",
  "plan.wave.style.cheater-recall": "Cheater recall",
  "plan.wave.style.freeze": "Gel",
  "plan.cc.title": "Contrôle de foule",
  "plan.cc.qss.core": "QSS clé",
  "plan.cc.qss.situational": "QSS selon la partie",
  "plan.cc.qss.skip": "Pas de QSS",
  "plan.cc.cleanse": "Prends Purge",
  "plan.flanks.title": "Menaces de flanc",
  "plan.set.title": "Set conseillé",
  "plan.aram.title": "Notes ARAM",
  "plan.lane.title": "Lane",
  "plan.lane.threat": "Menace de kill",
  "plan.lane.safety": "Sécurité",
  "plan.text.brawlPick":
    "Brawl n'a pas de score de choix mesuré ; seuls la composition verrouillée et le départ Guardian vérifié comptent.",
  "plan.text.unready": "Le loadout et le plan de jeu propres à {mode} ne sont pas encore prêts.",
  "plan.text.brawlCc":
    "Les sources de contrôle des adversaires verrouillés sont listées ; aucune réponse d'objet ou de sort Brawl n'est conseillée sans preuve.",
  "plan.text.brawlSet":
    "Le départ Guardian est vérifié ; la suite suit l'archétype du champion, pas les taux de victoire du mode.",
  "plan.text.noLevel2": "Le modèle de niveau 2 en lane ne s'applique pas à ce mode.",
  "plan.text.noBase": "Le moment d'achat n'est pas vérifié ; aucun objectif d'or n'a été fixé.",
  "plan.text.noJungle": "La prévision de trajet du jungler de la Faille ne s'applique pas à ce mode.",
  "plan.text.noWave": "Aucun plan de vagues ou de retour de la Faille pour ce mode.",
  "plan.text.aramPoke":
    "Beaucoup de poke adverse : ne leur laisse pas les reliques de soin ; recule après avoir nettoyé la vague.",
  "plan.text.aramEngage":
    "Beaucoup d'engage adverse : reste en retrait, garde Saut éclair pour leur engage et ne gaspille pas ton CC.",
  "plan.text.aramTanks":
    "Composition de tanks : passe tôt aux objets anti-tank et à dégâts en % de PV (BotRK, Liandry, Couperet noir).",
  "plan.text.aramMagic":
    "Forte menace magique : prévois les Bottes de Mercure et un objet de RM (Voile de la Banshee, Gueule, Force de la nature).",
  "plan.text.aramPhysical":
    "Forte menace physique : priorise les Coques en acier et l'armure (Zhonya, Randuin, Ange gardien).",
  "plan.text.aramOwnEngage": "Ton équipe a de l'engage : suis leurs sauts et n'avance jamais seul.",
  "plan.text.aramOwnPoke":
    "Équipe de poke : use-les sous leur tour et évite les all-in inutiles ; les deux premiers kills décident de la boule de neige.",
  "plan.text.aramOwnNeutral":
    "Rythme égal : contrôle les reliques de soin et cherche le combat au premier pic d'objet légendaire.",
  "plan.text.aramCc":
    "Indice de CC élevé : pense à Purge, QSS ou des bottes de ténacité ; compte leur CC clé.",
  "plan.text.aramSnowball":
    "En ARAM, l'effet boule de neige est réel : garde la pression après le premier sang et force les plaques de tour.",
  "plan.text.aramLevel2":
    "Pas de pression de niveau 2 en ARAM : le rythme des combats et les reliques de soin d'abord.",
  "plan.text.aramBase":
    "Ne rentre pas sans raison avant ton premier objet légendaire ; reliques et boule de neige d'abord.",
  "plan.text.aramJungle": "Il n'y a pas de jungler en ARAM.",
  "plan.text.aramWave":
    "Pas de plan de vagues : gère le triangle nettoyage des sbires, plaques de tour et reliques de soin.",
  "plan.text.aramCcCore": "ARAM chargé en CC : prévois QSS, Purge ou des bottes de ténacité.",
  "plan.text.aramCcSituational": "CC moyen : ténacité ou QSS selon la partie.",
  "plan.text.aramCcSkip": "Peu de menace de CC ; concentre-toi sur les dégâts et le soutien.",
  "plan.text.level2Jungle":
    "Le jungler et le mid adverses peuvent mettre la pression tôt. Après tes deux premiers camps, vérifie la priorité de la rivière et leur contre-trajet.",
  "plan.text.level2High":
    "Ils sont très agressifs au niveau 2. Reste en retrait à la fin de la première vague, laisse-leur le niveau 2 et ramène la lane sous ta tour.",
  "plan.text.level2Even":
    "Le niveau 2 arrive en même temps. Compte les sbires ; le premier au niveau 2 gagne l'échange court.",
  "plan.text.level2Low":
    "Peu de pression au niveau 2. Pousse la première vague, prends le niveau 2 en premier et lance le premier échange.",
  "plan.text.ccSupport":
    "Dans ce rôle, prends des bottes défensives ou de la ténacité au lieu du QSS ; en enchanteur ou attrapeur, prévois la Bénédiction de Mikael.",
  "plan.text.ccAp":
    "Sur une voie AP, réponds au CC et au burst avec les Bottes de Mercure, le Voile de la Banshee ou Zhonya.",
  "plan.text.ccTank":
    "Le QSS ne va pas avec la voie principale de cet archétype ; prends des bottes défensives et un objet de résistance adapté au rôle.",
  "plan.text.ccKnockups":
    "Leur CC n'est que des projections : QSS et Purge ne les retirent pas. Prévois un bouclier anti-sort (Voile de la Banshee, Lame de la nuit) et ton placement.",
  "plan.text.ccCleanse":
    "CC très élevé. Sans Purge, l'Écharpe de vif-argent est obligatoire en troisième objet cette partie.",
  "plan.text.ccCore": "Beaucoup de CC. Prévois le QSS en troisième objet.",
  "plan.text.ccSituational": "CC moyen. Le QSS est un choix selon le déroulé de la partie.",
  "plan.text.ccLow":
    "Peu de menace de CC. Tu peux consacrer l'emplacement défensif au vol de vie ou à l'armure.",
  "plan.text.flankAssassin":
    "Après la 9e minute, place des balises profondes dans les buissons latéraux ; ils arrivent par le flanc sans vision.",
  "plan.text.flankDive":
    "Peut plonger sur toi quand ta ligne de front cède ; place-toi en combat en conséquence.",
  "plan.text.jungleSelf":
    "Prépare un contre-trajet selon le clear du jungler adverse, ta première priorité de rivière et un plan de vision à 3:00.",
  "plan.text.jungleEarly":
    "Jungler à ganks précoces : il peut être en bot vers 2:30-2:45. Pose une balise dans le buisson de la rivière à la fin de la deuxième vague et ne pousse pas trop.",
  "plan.text.jungleFull":
    "Jungler full clear : pas de gros gank avant le niveau 6. Tu peux jouer plus agressif les 3-4 premières minutes.",
  "plan.text.jungleFlexible":
    "Le trajet du jungler adverse est flexible. Aie la vision de la rivière entre 3:00 et 3:30 et surveille son niveau au tableau des scores.",
  "plan.text.waveJungle":
    "Gère le rythme de ton clear plutôt que les vagues : aligne les réapparitions des camps, le premier objectif de rivière et la lane prioritaire dans une même fenêtre.",
  "plan.text.waveCheater":
    "Écrase la troisième vague sur la tour et rentre tôt avec ~450 PO (cheater recall) : reviens avec Doran/Faux ou Épée longue et une avance d'objet.",
  "plan.text.waveFreeze":
    "Le duo adverse monte en puissance mais démarre faible. Ne pousse jamais tôt ; dès la troisième vague, gèle près de ta tour et prive-les de farm.",
  "plan.text.waveStandard":
    "Plan de vagues standard : gère la vague selon le rythme et cherche une fenêtre pour l'écraser et rentrer quand elle grossit.",
  "plan.base.jungle":
    "Rentre après ton premier clear avec {safe}-{ideal} PO ; vise {item} sans perdre de rythme.",
  "plan.base.risky":
    "Forcer {ideal} PO ({item}) est risqué dans cette lane. Prévois un retour précoce vers {safe} PO pour {safeItem}.",
  "plan.base.open":
    "La lane le permet : vise {item} à {ideal} PO et rentre pendant que la vague est bloquée en ta faveur.",
  "plan.item.firstCore": "ton premier composant clé",
  "plan.item.bootsSmall": "Bottes + un petit composant",
  "plan.item.atlasUpgrade": "l'amélioration de l'Atlas mondial",
  "plan.item.componentBoots": "un composant + Bottes",
  "plan.item.noonquiverParts": "les composants du Carquois de midi",
  "plan.item.sheenPart": "le composant Éclat",
  "plan.lane.tradeNone": "Le modèle de lane de la Faille ne s'applique pas à ce mode.",
  "plan.lane.stanceNone": "Pas de données pour ce mode ; aucun conseil de lane ni de premier retour.",
  "plan.lane.tradePoke": "Lane de poke : fenêtres d'échange courtes, reste derrière tes sbires",
  "plan.lane.tradeAllIn": "Menace d'all-in : pas d'échanges longs, compte leurs délais de récupération",
  "plan.lane.tradeNeutral": "Lane neutre : échanges égaux, la priorité de vague décide",
  "plan.lane.stancePoke": "Farme passivement jusqu'au pic de composant ; premier retour axé sur le soutien.",
  "plan.lane.stanceAllIn":
    "Compte la fenêtre du niveau 2 ; joue les all-in au Saut éclair avec l'avantage des sbires.",
  "plan.lane.stanceNeutral":
    "Tu contrôles la vague ; pousse lentement la troisième, puis lance toi-même le premier échange.",
  "plan.why.order": "Ordre d'achat conseillé de la voie du rôle, n° {n}.",
  "plan.why.magicMr": "Le profil de menace magique demande tôt de la résistance magique.",
  "plan.why.armor": "Le profil de menace physique demande de l'armure.",
  "plan.why.frontAntiHeal": "Anti-soin pour la ligne de front sans objets de carry.",
  "plan.why.groupShield": "Le bouclier de groupe protège la première cible de la plongée.",
  "plan.why.cleanseUtility": "Un indice de CC élevé récompense l'utilité de purge.",
  "plan.why.cheapArmor": "Armure bon marché et réduction de vitesse d'attaque.",
  "plan.why.mrAmp": "Résistance magique et dégâts magiques accrus pour l'équipe.",
  "plan.why.supportAlt": "Alternative adaptée au rôle de l'archétype choisi.",
  "plan.why.shred":
    "Plusieurs cibles résistantes demandent tôt de la pénétration ou de la réduction d'armure.",
  "plan.why.burn": "La brûlure en pourcentage grandit avec le temps passé sur la ligne de front.",
  "plan.why.uptime": "Plus de temps de frappe sur les cibles à gros PV.",
  "plan.why.wounds": "Plusieurs sources de soin demandent des blessures graves adaptées au rôle.",
  "plan.why.spellshield": "Un indice de CC élevé demande un bouclier anti-sort ou une purge.",
  "plan.why.survival":
    "Les menaces de burst et de plongée demandent un emplacement de survie adapté au rôle.",
  "plan.why.magic": "Il y a plusieurs menaces magiques.",
  "plan.why.physical": "Les dégâts physiques sont la menace principale.",
  "plan.why.alt": "Alternative de l'archétype du rôle choisi.",
  "plan.why.scaling": "Aucune défense imposée ; garde l'emplacement de montée en puissance le plus rentable.",
  "plan.set.live":
    "{name} mène après l'analyse en direct ({tank} tank, {burst} burst, {dive} plongée, CC {cc}) · confiance {confidence}.",
  "plan.set.fallback": "DPS standard par défaut.",
  "plan.set.aram": "ARAM · {name} (tank {tank}, burst {burst}, CC {cc}).",
  "plan.set.aramFallback": "ARAM standard par défaut.",
};

export default draftInsightsFr;
