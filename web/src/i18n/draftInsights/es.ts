const draftInsightsEs = {
  "identity.title": "Tu {champion}",
  "identity.comfort": "Comodidad {score}/100",
  "identity.record": "{games} partidas · {wr} % ganadas",
  "identity.games": "Tus partidas",
  "identity.noRecord": "Aún no tienes suficientes partidas",
  "identity.style.mage-bot": "Carry de daño mágico",
  "identity.style.snowball": "Amenaza de bola de nieve",
  "identity.style.hyper-scale": "Escala a largo plazo",
  "identity.style.poke-control": "Poke y control",
  "identity.style.skirmish": "Escaramucero",
  "identity.style.front-to-back": "Luchador de atrás hacia delante",
  "identity.blurb.mage-bot":
    "Tu daño es mágico: compra penetración mágica cuando acumulen resistencia y tradea con habilidades, no con ataques básicos.",
  "identity.blurb.snowball":
    "Ganas adelantándote pronto: busca asesinatos antes de que sus carries despierten y extiende la ventaja por el mapa.",
  "identity.blurb.hyper-scale":
    "Tu fuerza llega tarde: farmea seguro, no aceptes peleas a cara o cruz y deja que tus objetos hagan el trabajo.",
  "identity.blurb.poke-control":
    "Desgástalos antes de que empiece la pelea y controla la zona; aléjate de los all-in largos.",
  "identity.blurb.skirmish":
    "Las peleas cortas y duras son lo tuyo: salta sobre objetivos aislados y sal antes de que llegue su equipo.",
  "identity.blurb.front-to-back":
    "Quédate detrás de tu primera línea y golpea lo que entre en rango; tu posición gana la pelea.",
  "identity.familiarity.demo": "Datos de ejemplo",
  "identity.familiarity.main": "Main",
  "identity.familiarity.comfort": "Pick cómodo",
  "identity.familiarity.learning": "Aprendiendo",
  "identity.familiarity.pool": "Nuevo para ti",
  "duo.with": "Con {partner}",
  "duo.open": "Tu compañero de línea aún no ha elegido",
  "duo.open.detail": "Vuelve a leer la línea de dúo cuando tu compañero fije su campeón.",
  "duo.standard": "Juega tu partida junto a tu compañero",
  "duo.standard.detail": "Sigue su ritmo: empujad juntos, volved a base juntos y responde a sus avisos.",
  "duo.engage": "Tu support inicia las peleas",
  "duo.engage.detail":
    "Mantente lo bastante cerca para seguir cada iniciación y convertirla en daño al instante.",
  "duo.engage.survive":
    "Sigue su iniciación, pero guarda tu objeto de supervivencia y el Destello para sus asesinos.",
  "duo.enchanter": "Tu support te mantiene con vida",
  "duo.enchanter.detail":
    "Pelea dentro de sus curas y escudos y deja que aparte a los que se lanzan sobre ti.",
  "duo.enchanter.dps":
    "Con sus escudos puedes quedarte y pegar: construye daño completo y alarga los tradeos.",
  "duo.poke": "Tu support desgasta la línea",
  "duo.poke.detail": "Deja que su poke acierte primero y avanza cuando el rival esté bajo de vida.",
  "duo.tag.engage": "Iniciación",
  "duo.tag.peel": "Protección",
  "duo.tag.poke": "Poke",
  "duo.tag.antiTank": "Antitanque",
  "duo.tag.survive": "Supervivencia",
  "lock.title": "Fijado",
  "lock.keystone": "Runa clave: {keystone}",
  "lock.bullet.path": "Ruta: {path}",
  "lock.bullet.spells": "Hechizos: {spell1} + {spell2}",
  "lock.bullet.items": "Primeros objetos: {item1} → {item2} → {item3}",
  "lock.bullet.cc": "Mucho control: planea Purificar o Azogue.",
  "lock.bullet.tanks": "{count} tanques: compra pronto penetración de armadura.",
  "lock.bullet.dive": "Ráfaga y zambullida: ten listo un objeto de supervivencia.",
  "liveLoadout.path.core": "Ruta principal",
  "pick.adviceConfidence": "confianza {n}",
  "report.pick.headline": "{action}: {champion}",
  "report.pick.action.lock": "Fíjalo",
  "report.pick.action.hover": "Muéstralo primero",
  "report.pick.action.locked": "Fijado",
  "report.pick.action.considerAlt": "Piensa en otra elección",
  "report.pick.reason":
    "Encaje con el equipo {fit}, riesgo rival {risk}, sinergia de dúo {synergy}; el rival tiene {tank} tanques, {burst} de ráfaga, {dive} de zambullida, CC {cc}.",
  "plan.title": "Plan de partida",
  "plan.confidence": "Confianza",
  "plan.scopeNote": "En este modo solo se lee la composición.",
  "plan.scan.title": "Equipo rival",
  "plan.scan.tank": "Tanques",
  "plan.scan.burst": "Ráfaga",
  "plan.scan.dive": "Zambullida",
  "plan.scan.sustain": "Sustain",
  "plan.scan.poke": "Poke",
  "plan.scan.physical": "Amenazas físicas",
  "plan.scan.magic": "Amenazas mágicas",
  "plan.scan.cc": "Índice de CC",
  "plan.items.title": "Prioridad de objetos",
  "plan.priority.core": "Clave",
  "plan.priority.early": "Pronto",
  "plan.priority.situational": "Situacional",
  "plan.early.title": "Inicio de partida",
  "plan.level2": "Riesgo en nivel 2",
  "plan.firstBase": "Primera vuelta a base",
  "plan.gold": "{gold} de oro",
  "plan.jungle.title": "Jungla rival",
  "plan.jungle.unknown": "Aún desconocido",
  "plan.jungle.style.early-gank": "Ganks tempranos",
  "plan.jungle.style.full-clear": "Limpieza completa",
  "plan.jungle.style.flexible": "Flexible",
  "plan.wave.title": "Oleadas",
  "plan.wave.style.standard": "Estándar",
  "plan.wave.style.cheater-recall": "Cheater recall",
  "plan.wave.style.freeze": "Congelar",
  "plan.cc.title": "Control de masas",
  "plan.cc.qss.core": "QSS clave",
  "plan.cc.qss.situational": "QSS situacional",
  "plan.cc.qss.skip": "Sin QSS",
  "plan.cc.cleanse": "Lleva Purificar",
  "plan.flanks.title": "Amenazas por el flanco",
  "plan.set.title": "Set recomendado",
  "plan.aram.title": "Notas de ARAM",
  "plan.lane.title": "Línea",
  "plan.lane.threat": "Amenaza de muerte",
  "plan.lane.safety": "Seguridad",
  "plan.text.brawlPick":
    "Brawl no tiene puntuación de elección medida; solo cuentan la alineación fijada y el inicio Guardian verificado.",
  "plan.text.unready": "El loadout y el plan de partida propios de {mode} aún no están listos.",
  "plan.text.brawlCc":
    "Se listan las fuentes de control de los rivales fijados; sin pruebas no se aconseja ningún objeto ni hechizo de Brawl.",
  "plan.text.brawlSet":
    "El inicio Guardian está verificado; el orden siguiente sigue el arquetipo del campeón, no las tasas de victoria del modo.",
  "plan.text.noLevel2": "El modelo de nivel 2 en línea no se aplica a este modo.",
  "plan.text.noBase": "El momento de tienda no está verificado; no se fijó objetivo de oro.",
  "plan.text.noJungle": "La previsión de ruta del jungla de la Grieta no se aplica a este modo.",
  "plan.text.noWave": "No hay plan de oleadas ni de vuelta a base de la Grieta para este modo.",
  "plan.text.aramPoke":
    "Mucho poke rival: no les dejes las reliquias de salud; retrocede tras limpiar la oleada.",
  "plan.text.aramEngage":
    "Mucha iniciación rival: quédate atrás, guarda el Destello para su entrada y no malgastes tu CC.",
  "plan.text.aramTanks":
    "Composición de tanques: pasa pronto a objetos antitanque y de daño por % de vida (BotRK, Liandry, Cuchilla Negra).",
  "plan.text.aramMagic":
    "Mucha amenaza mágica: planea Botas de Mercurio y un objeto de RM (Velo de Banshee, Fauces, Fuerza de la Naturaleza).",
  "plan.text.aramPhysical":
    "Mucha amenaza física: prioriza Botas de Acero y armadura (Zhonya, Randuin, Ángel de la Guarda).",
  "plan.text.aramOwnEngage": "Tu equipo tiene iniciación: sigue sus saltos y nunca avances solo.",
  "plan.text.aramOwnPoke":
    "Equipo de poke: desgástalos bajo su torre y evita all-in innecesarios; los dos primeros asesinatos deciden la bola de nieve.",
  "plan.text.aramOwnNeutral":
    "Ritmo parejo: controla las reliquias de salud y busca la pelea en el primer pico de objeto legendario.",
  "plan.text.aramCc": "Índice de CC alto: piensa en Purificar, QSS o botas de tenacidad; cuenta su CC clave.",
  "plan.text.aramSnowball":
    "En ARAM la bola de nieve es real: tras la primera sangre no sueltes la presión y fuerza las placas de la torre.",
  "plan.text.aramLevel2":
    "En ARAM no hay presión de nivel 2 en línea: primero el ritmo de pelea y las reliquias de salud.",
  "plan.text.aramBase":
    "No vuelvas a base sin necesidad antes del primer objeto legendario; reliquias y bola de nieve primero.",
  "plan.text.aramJungle": "En ARAM no hay jungla.",
  "plan.text.aramWave":
    "Sin plan de oleadas: gestiona el triángulo de limpiar súbditos, placas de torre y reliquias de salud.",
  "plan.text.aramCcCore": "ARAM con mucho CC: planea QSS, Purificar o botas de tenacidad.",
  "plan.text.aramCcSituational": "CC medio: tenacidad o QSS según la partida.",
  "plan.text.aramCcSkip": "Poca amenaza de CC; céntrate en objetos de daño y sustain.",
  "plan.text.level2Jungle":
    "El jungla rival y el mid pueden presionar pronto. Tras tus dos primeros campamentos, revisa la prioridad del río y su contrarruta.",
  "plan.text.level2High":
    "Son muy agresivos en nivel 2. Quédate atrás al acabar la primera oleada, déjales el nivel 2 y lleva la línea bajo tu torre.",
  "plan.text.level2Even":
    "El nivel 2 llega a la par. Cuenta los súbditos; quien llegue antes a nivel 2 gana el tradeo corto.",
  "plan.text.level2Low":
    "Poca presión en nivel 2. Empuja tú la primera oleada, llega antes a nivel 2 y empieza el primer tradeo.",
  "plan.text.ccSupport":
    "En este rol, botas defensivas o tenacidad en vez de QSS; si eres encantador o cazador, planea la Bendición de Mikael.",
  "plan.text.ccAp":
    "En una ruta AP responde a su CC y ráfaga con Botas de Mercurio, Velo de Banshee o Zhonya.",
  "plan.text.ccTank":
    "El QSS no encaja en la ruta principal de este arquetipo; elige botas defensivas y un objeto resistente propio del rol.",
  "plan.text.ccKnockups":
    "Su CC son solo derribos: QSS y Purificar no los quitan. Planea un escudo de hechizos (Velo de Banshee, Filo de la Noche) y tu posición.",
  "plan.text.ccCleanse":
    "CC muy alto. Si no llevas Purificar, la Faja de Azogue es obligatoria como tercer objeto en esta partida.",
  "plan.text.ccCore": "Mucho CC. Planea el QSS como tercer objeto.",
  "plan.text.ccSituational": "CC medio. El QSS es una opción situacional según cómo vaya la partida.",
  "plan.text.ccLow": "Poca amenaza de CC. Puedes dedicar el hueco defensivo a robo de vida o armadura.",
  "plan.text.flankAssassin":
    "Desde el minuto 9, coloca guardianes profundos en los arbustos laterales; vienen por el flanco sin visión.",
  "plan.text.flankDive":
    "Puede lanzarse sobre ti cuando caiga tu primera línea; ajusta tu posición de pelea a ello.",
  "plan.text.jungleSelf":
    "Prepara una contrarruta según la limpieza del jungla rival, tu primera prioridad de río y un plan de visión a las 3:00.",
  "plan.text.jungleEarly":
    "Jungla de ganks tempranos: puede estar en bot hacia el 2:30-2:45. Pon visión en el arbusto del río al acabar la segunda oleada y no empujes de más.",
  "plan.text.jungleFull":
    "Jungla de limpieza completa: no esperes un gank fuerte antes de nivel 6. Puedes jugar más agresivo los primeros 3-4 minutos.",
  "plan.text.jungleFlexible":
    "La ruta del jungla rival es flexible. Ten visión del río entre las 3:00 y las 3:30 y vigila su nivel en el marcador.",
  "plan.text.waveJungle":
    "Gestiona el ritmo de limpieza en vez de las oleadas: junta reapariciones de campamentos, el primer objetivo del río y la línea con más prioridad en una ventana.",
  "plan.text.waveCheater":
    "Estrella la tercera oleada contra la torre y vuelve pronto con ~450 de oro (cheater recall): regresa con Doran/Guadaña o Espada Larga y ventaja de objetos.",
  "plan.text.waveFreeze":
    "El dúo rival escala pero empieza débil. Nunca empujes pronto; desde la tercera oleada congela cerca de tu torre y déjalos sin farmeo.",
  "plan.text.waveStandard":
    "Plan de oleadas estándar: gestiona la oleada según el ritmo y busca una ventana para estrellarla y volver a base cuando crezca.",
  "plan.base.jungle":
    "Vuelve a base tras tu primera limpieza con {safe}-{ideal} de oro; busca {item} sin perder ritmo.",
  "plan.base.risky":
    "Forzar {ideal} de oro ({item}) es arriesgado en esta línea. Planea una vuelta temprana con unos {safe} de oro para {safeItem}.",
  "plan.base.open":
    "La línea lo permite: busca {item} con {ideal} de oro y vuelve a base mientras la oleada esté a tu favor.",
  "plan.item.firstCore": "tu primer componente clave",
  "plan.item.bootsSmall": "Botas + un componente pequeño",
  "plan.item.atlasUpgrade": "la mejora del Atlas Mundial",
  "plan.item.componentBoots": "un componente + Botas",
  "plan.item.noonquiverParts": "componentes del Carcaj del Mediodía",
  "plan.item.sheenPart": "el componente Brillo",
  "plan.lane.tradeNone": "El modelo de línea de la Grieta no se aplica a este modo.",
  "plan.lane.stanceNone":
    "No hay datos de este modo; no se dan consejos de línea ni de primera vuelta a base.",
  "plan.lane.tradePoke": "Línea de poke: ventanas de tradeo cortas, quédate tras tus súbditos",
  "plan.lane.tradeAllIn": "Amenaza de all-in: no aceptes tradeos largos, cuenta sus enfriamientos",
  "plan.lane.tradeNeutral": "Línea neutral: tradeos parejos, decide la prioridad de oleada",
  "plan.lane.stancePoke":
    "Farmea pasivo hasta el pico de componente; primera vuelta a base centrada en sustain.",
  "plan.lane.stanceAllIn":
    "Cuenta la ventana de nivel 2; juega los all-in con Destello con ventaja de súbditos.",
  "plan.lane.stanceNeutral":
    "Controlas la oleada; empuja lento la tercera y luego inicia tú el primer tradeo.",
  "plan.why.order": "Orden de compra recomendado de la ruta del rol, n.º {n}.",
  "plan.why.magicMr": "El perfil de amenaza mágica pide resistencia mágica pronto.",
  "plan.why.armor": "El perfil de amenaza física pide armadura.",
  "plan.why.frontAntiHeal": "Antisanación para la primera línea sin objetos de carry.",
  "plan.why.groupShield": "El escudo de grupo protege al primer objetivo de la zambullida.",
  "plan.why.cleanseUtility": "Un índice de CC alto premia la utilidad de purificación.",
  "plan.why.cheapArmor": "Armadura barata y reducción de velocidad de ataque.",
  "plan.why.mrAmp": "Resistencia mágica y más daño mágico para el equipo.",
  "plan.why.supportAlt": "Alternativa válida para el rol del arquetipo elegido.",
  "plan.why.shred": "Varios objetivos resistentes piden penetración o reducción de armadura pronto.",
  "plan.why.burn": "La quemadura porcentual crece con el tiempo sobre la primera línea.",
  "plan.why.uptime": "Más tiempo golpeando a objetivos con mucha vida.",
  "plan.why.wounds": "Varias fuentes de sustain piden heridas graves propias del rol.",
  "plan.why.spellshield": "Un índice de CC alto pide un escudo de hechizos o una purificación.",
  "plan.why.survival": "Las amenazas de ráfaga y zambullida piden un hueco de supervivencia propio del rol.",
  "plan.why.magic": "Hay varias amenazas mágicas.",
  "plan.why.physical": "El daño físico es la amenaza principal.",
  "plan.why.alt": "Alternativa del arquetipo del rol elegido.",
  "plan.why.scaling": "Sin defensa obligatoria; conserva el hueco de escalado más valioso.",
  "plan.set.live":
    "{name} va en cabeza tras el análisis en vivo ({tank} tanque, {burst} ráfaga, {dive} zambullida, CC {cc}) · confianza {confidence}.",
  "plan.set.fallback": "DPS estándar por defecto.",
  "plan.set.aram": "ARAM · {name} (tanque {tank}, ráfaga {burst}, CC {cc}).",
  "plan.set.aramFallback": "ARAM estándar por defecto.",
};

export default draftInsightsEs;
