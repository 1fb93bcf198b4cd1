const draftInsightsDe = {
  "identity.title": "Dein {champion}",
  "identity.comfort": "Vertrautheit {score}/100",
  "identity.record": "{games} Spiele · {wr} % gewonnen",
  "identity.games": "Deine Spiele",
  "identity.noRecord": "Noch zu wenige eigene Spiele",
  "identity.style.mage-bot": "Magischer Carry",
  "identity.style.snowball": "Schneeball-Gefahr",
  "identity.style.hyper-scale": "Late-Game-Skalierer",
  "identity.style.poke-control": "Poke und Kontrolle",
  "identity.style.skirmish": "Scharmützler",
  "identity.style.front-to-back": "Front-to-Back-Kämpfer",
  "identity.blurb.mage-bot":
    "Dein Schaden ist magisch: Kauf Magiedurchdringung, sobald sie Magieresistenz stapeln, und trade mit Fähigkeiten statt Autoangriffen.",
  "identity.blurb.snowball":
    "Du gewinnst über einen frühen Vorsprung: Such Kills, bevor die gegnerischen Carrys stark werden, und trag den Vorteil über die Karte.",
  "identity.blurb.hyper-scale":
    "Deine Stärke kommt spät: Farm sicher, nimm keine Münzwurf-Kämpfe an und lass deine Items die Arbeit machen.",
  "identity.blurb.poke-control":
    "Zermürb sie, bevor der Kampf beginnt, und halte die Zone; geh langen All-ins aus dem Weg.",
  "identity.blurb.skirmish":
    "Kurze, harte Kämpfe sind dein Spiel: Spring auf isolierte Ziele und zieh dich zurück, bevor ihr Team kommt.",
  "identity.blurb.front-to-back":
    "Bleib hinter deiner Frontlinie und triff, was in Reichweite kommt; deine Position gewinnt den Kampf.",
  "identity.familiarity.demo": "Beispieldaten",
  "identity.familiarity.main": "Main",
  "identity.familiarity.comfort": "Komfort-Pick",
  "identity.familiarity.learning": "Noch am Lernen",
  "identity.familiarity.pool": "Neu für dich",
  "duo.with": "Mit {partner}",
  "duo.open": "Dein Lane-Partner hat noch nicht gewählt",
  "duo.open.detail": "Lies die Duo-Zeile noch einmal, sobald dein Partner festlegt.",
  "duo.standard": "Spiel dein eigenes Spiel neben deinem Partner",
  "duo.standard.detail":
    "Richte dich nach seinem Timing: gemeinsam pushen, gemeinsam recallen, auf seine Calls antworten.",
  "duo.engage": "Dein Support eröffnet die Kämpfe",
  "duo.engage.detail": "Bleib nah genug, um jedem Engage zu folgen und ihn sofort in Schaden umzusetzen.",
  "duo.engage.survive":
    "Folge seinem Engage, aber spar dein Überlebens-Item und Flash für die gegnerischen Assassinen.",
  "duo.enchanter": "Dein Support hält dich am Leben",
  "duo.enchanter.detail":
    "Kämpf innerhalb seiner Heilungen und Schilde und lass ihn die Diver von dir fernhalten.",
  "duo.enchanter.dps":
    "Mit seinen Schilden kannst du stehen bleiben und schlagen: voller Schaden, längere Trades.",
  "duo.poke": "Dein Support zermürbt die Lane",
  "duo.poke.detail": "Lass erst seinen Poke treffen und geh nach vorn, wenn der Gegner wenig Leben hat.",
  "duo.tag.engage": "Engage",
  "duo.tag.peel": "Schutz",
  "duo.tag.poke": "Poke",
  "duo.tag.antiTank": "Anti-Tank",
  "duo.tag.survive": "Überleben",
  "lock.title": "Festgelegt",
  "lock.keystone": "Schlüsselstein: {keystone}",
  "lock.bullet.path": "Pfad: {path}",
  "lock.bullet.spells": "Zauber: {spell1} + {spell2}",
  "lock.bullet.items": "Erste Items: {item1} → {item2} → {item3}",
  "lock.bullet.cc": "Viel Crowd Control: Plane Reinigen oder Quecksilber ein.",
  "lock.bullet.tanks": "{count} Tanks: Kauf früh Rüstungsdurchdringung.",
  "lock.bullet.dive": "Burst und Dive: Halte ein Überlebens-Item bereit.",
  "liveLoadout.path.core": "Kernpfad",
  "pick.adviceConfidence": "Sicherheit {n}",
  "report.pick.headline": "{action}: {champion}",
  "report.pick.action.lock": "Festlegen",
  "report.pick.action.hover": "Erst anzeigen",
  "report.pick.action.locked": "Festgelegt",
  "report.pick.action.considerAlt": "Andere Wahl erwägen",
  "report.pick.reason":
    "Teampassung {fit}, Gegnerrisiko {risk}, Duo-Synergie {synergy}; der Gegner hat {tank} Tanks, {burst} Burst, {dive} Dive, CC {cc}.",
  "plan.title": "Spielplan",
  "plan.confidence": "Sicherheit",
  "plan.scopeNote": "In diesem Modus gibt es nur eine Aufstellungsanalyse.",
  "plan.scan.title": "Gegnerteam",
  "plan.scan.tank": "Tanks",
  "plan.scan.burst": "Burst",
  "plan.scan.dive": "Dive",
  "plan.scan.sustain": "Sustain",
  "plan.scan.poke": "Poke",
  "plan.scan.physical": "Physische Gefahren",
  "plan.scan.magic": "Magische Gefahren",
  "plan.scan.cc": "CC-Index",
  "plan.items.title": "Item-Prioritäten",
  "plan.priority.core": "Kern",
  "plan.priority.early": "Früh",
  "plan.priority.situational": "Situativ",
  "plan.early.title": "Frühes Spiel",
  "plan.level2": "Level-2-Risiko",
  "plan.firstBase": "Erster Recall",
  "plan.gold": "{gold} Gold",
  "plan.jungle.title": "Gegnerischer Jungler",
  "plan.jungle.unknown": "Noch unbekannt",
  "plan.jungle.style.early-gank": "Frühe Ganks",
  "plan.jungle.style.full-clear": "Full Clear",
  "plan.jungle.style.flexible": "Flexibel",
  "plan.wave.title": "Wellen",
  "plan.wave.style.standard": "Standard",
  "plan.wave.style.cheater-recall": "Cheater-Recall",
  "plan.wave.style.freeze": "Freeze",
  "plan.cc.title": "Crowd Control",
  "plan.cc.qss.core": "QSS im Kern",
  "plan.cc.qss.situational": "QSS situativ",
  "plan.cc.qss.skip": "Kein QSS",
  "plan.cc.cleanse": "Reinigen nehmen",
  "plan.flanks.title": "Flankengefahren",
  "plan.set.title": "Empfohlenes Set",
  "plan.aram.title": "ARAM-Hinweise",
  "plan.lane.title": "Lane",
  "plan.lane.threat": "Kill-Gefahr",
  "plan.lane.safety": "Sicherheit",
  "plan.text.brawlPick":
    "Für Brawl gibt es keine gemessene Pick-Wertung; nur die festgelegte Aufstellung und der geprüfte Guardian-Start zählen.",
  "plan.text.unready": "Eigenes Loadout und Spielplan für {mode} sind noch nicht bereit.",
  "plan.text.brawlCc":
    "Die CC-Quellen der festgelegten Gegner werden aufgelistet; ohne Belege wird keine Brawl-Item- oder Zauberantwort empfohlen.",
  "plan.text.brawlSet":
    "Der Guardian-Start ist geprüft; die Reihenfolge danach folgt dem Archetyp des Champions, nicht den Siegquoten des Modus.",
  "plan.text.noLevel2": "Das Level-2-Lane-Modell gilt in diesem Modus nicht.",
  "plan.text.noBase": "Der Shop-Zeitpunkt ist nicht geprüft; kein Goldziel erstellt.",
  "plan.text.noJungle": "Die Jungler-Routenprognose der Kluft gilt in diesem Modus nicht.",
  "plan.text.noWave": "Für diesen Modus gibt es keinen Wellen- oder Recall-Plan der Kluft.",
  "plan.text.aramPoke":
    "Viel gegnerischer Poke: Lass ihnen die Heilungsrelikte nicht; geh nach dem Wellen-Clear zurück.",
  "plan.text.aramEngage":
    "Viel gegnerischer Engage: Bleib in der hinteren Reihe, spar Flash für ihren Engage und verschwende dein CC nicht.",
  "plan.text.aramTanks":
    "Tank-Aufstellung: Geh früh auf Anti-Tank- und %-Leben-Items (BotRK, Liandrys, Schwarzes Beil).",
  "plan.text.aramMagic":
    "Hohe magische Gefahr: Plane Merkurs Schuhe und ein MR-Item (Bansheeschleier, Schlund, Naturgewalt).",
  "plan.text.aramPhysical":
    "Hohe physische Gefahr: Setz auf Stahlkappen und Rüstung (Zhonyas, Randuins, Schutzengel).",
  "plan.text.aramOwnEngage": "Dein Team hat Engage: Folge ihren Sprüngen und geh nie allein nach vorn.",
  "plan.text.aramOwnPoke":
    "Poke-Team: Zermürb sie unter ihrem Turm und meide unnötige All-ins; die ersten zwei Kills entscheiden den Schneeball.",
  "plan.text.aramOwnNeutral":
    "Gleichmäßiges Tempo: Kontrolliere die Heilungsrelikte und such den Teamkampf beim ersten legendären Item.",
  "plan.text.aramCc": "Hoher CC-Index: Denk an Reinigen, QSS oder Zähigkeitsstiefel; zähl ihr wichtiges CC.",
  "plan.text.aramSnowball":
    "In ARAM rollt der Schneeball wirklich: Halte nach dem ersten Blut den Druck und erzwing die Turmplatten.",
  "plan.text.aramLevel2":
    "In ARAM gibt es keinen Level-2-Lanedruck: Teamkampf-Tempo und Heilungsrelikte zuerst.",
  "plan.text.aramBase":
    "Geh vor dem ersten legendären Item nicht unnötig zurück; Heilungsrelikte und Schneeball zuerst.",
  "plan.text.aramJungle": "In ARAM gibt es keinen Jungler.",
  "plan.text.aramWave":
    "Kein Wellenplan: Verwalte das Dreieck aus Vasallen-Clear, Turmplatten und Heilungsrelikten.",
  "plan.text.aramCcCore": "CC-lastiges ARAM: Plane QSS, Reinigen oder Zähigkeitsstiefel.",
  "plan.text.aramCcSituational": "Mittleres CC: Zähigkeit oder QSS, wenn das Spiel es verlangt.",
  "plan.text.aramCcSkip": "Geringe CC-Gefahr; konzentrier dich auf Schaden und Sustain.",
  "plan.text.level2Jungle":
    "Gegnerischer Jungler und Mid können früh Druck machen. Prüf nach deinen ersten zwei Camps die Flusspriorität und ihre Gegenroute.",
  "plan.text.level2High":
    "Sie sind auf Level 2 sehr aggressiv. Halt dich zurück, wenn die erste Welle endet, lass ihnen Level 2 und zieh die Lane unter deinen Turm.",
  "plan.text.level2Even":
    "Level 2 kommt gleichzeitig. Zähl die Vasallen; wer zuerst Level 2 erreicht, gewinnt den kurzen Trade.",
  "plan.text.level2Low":
    "Wenig Level-2-Druck. Push die erste Welle selbst, erreich Level 2 zuerst und eröffne den ersten Trade.",
  "plan.text.ccSupport":
    "In dieser Rolle statt QSS Verteidigungsstiefel oder Zähigkeit; als Verzauberer oder Fänger plane Mikaels Segen.",
  "plan.text.ccAp":
    "Auf einem AP-Pfad beantworte CC und Burst mit Merkurs Schuhen, Bansheeschleier oder Zhonyas.",
  "plan.text.ccTank":
    "QSS passt nicht zum Hauptpfad dieses Archetyps; nimm Verteidigungsstiefel und ein rollengerechtes Haltbarkeits-Item.",
  "plan.text.ccKnockups":
    "Ihr CC besteht nur aus Hochschleudern: QSS und Reinigen helfen nicht. Plane einen Zauberschild (Bansheeschleier, Schneide der Nacht) und deine Position.",
  "plan.text.ccCleanse":
    "Sehr viel CC. Ohne Reinigen ist die Quecksilberschärpe in diesem Spiel Pflicht als drittes Item.",
  "plan.text.ccCore": "Viel CC. Plane QSS als drittes Item ein.",
  "plan.text.ccSituational": "Mittleres CC. QSS ist je nach Spielverlauf eine situative Wahl.",
  "plan.text.ccLow":
    "Geringe CC-Gefahr. Den Verteidigungsplatz kannst du für Lebensraub oder Rüstung nutzen.",
  "plan.text.flankAssassin":
    "Setz ab Minute 9 tiefe Wards in die seitlichen Büsche; sie kommen aus der Flanke ohne Sicht.",
  "plan.text.flankDive":
    "Kann dich anspringen, sobald deine Frontlinie bricht; stell deine Teamkampfposition darauf ein.",
  "plan.text.jungleSelf":
    "Bereite nach dem Clear-Muster des gegnerischen Junglers eine Gegenroute, deine erste Flusspriorität und einen Sichtplan für 3:00 vor.",
  "plan.text.jungleEarly":
    "Früh gankender Jungler: kann gegen 2:30-2:45 auf der Botlane sein. Ward den Flussbusch, wenn die zweite Welle endet, und push nicht zu weit.",
  "plan.text.jungleFull":
    "Full-Clear-Jungler: Vor Level 6 ist kein schwerer Gank zu erwarten. In den ersten 3-4 Minuten kannst du aggressiver spielen.",
  "plan.text.jungleFlexible":
    "Die Route des gegnerischen Junglers ist flexibel. Halte zwischen 3:00 und 3:30 Flusssicht bereit und beobachte sein Level auf der Anzeigetafel.",
  "plan.text.waveJungle":
    "Steuere dein Clear-Tempo statt Wellen: Bring Camp-Respawns, das erste Flussziel und die stärkste Lane-Priorität in ein Zeitfenster.",
  "plan.text.waveCheater":
    "Crash die dritte Welle in den Turm und recall früh mit ~450 Gold (Cheater-Recall): Komm mit Dorans/Sense oder Langschwert und Item-Vorsprung zurück.",
  "plan.text.waveFreeze":
    "Das gegnerische Duo skaliert, ist früh aber schwach. Push nie früh; friere ab der dritten Welle nahe deinem Turm ein und schneid sie vom Farm ab.",
  "plan.text.waveStandard":
    "Standard-Wellenplan: Steuere die Welle nach Tempo und such nach einer großen Welle ein Crash- und Recall-Fenster.",
  "plan.base.jungle":
    "Recall nach deinem ersten Clear mit {safe}-{ideal} Gold; zieh {item} an, ohne Tempo zu verlieren.",
  "plan.base.risky":
    "{ideal} Gold ({item}) zu erzwingen ist auf dieser Lane riskant. Plane einen frühen Recall um {safe} Gold für {safeItem}.",
  "plan.base.open":
    "Die Lane erlaubt es: Zieh {item} bei {ideal} Gold an und recall, während die Welle zu deinen Gunsten steht.",
  "plan.item.firstCore": "deine erste Kernkomponente",
  "plan.item.bootsSmall": "Stiefel + eine kleine Komponente",
  "plan.item.atlasUpgrade": "die Weltatlas-Aufwertung",
  "plan.item.componentBoots": "eine Komponente + Stiefel",
  "plan.item.noonquiverParts": "Mittagsköcher-Komponenten",
  "plan.item.sheenPart": "die Glanz-Komponente",
  "plan.lane.tradeNone": "Das Lane-Modell der Kluft gilt in diesem Modus nicht.",
  "plan.lane.stanceNone": "Keine Daten für diesen Modus; kein Lane- oder Recall-Rat erstellt.",
  "plan.lane.tradePoke": "Poke-Lane: kurze Trade-Fenster, bleib hinter deinen Vasallen",
  "plan.lane.tradeAllIn": "All-in-Gefahr: keine langen Trades, zähl ihre Abklingzeiten",
  "plan.lane.tradeNeutral": "Neutrale Lane: gleiche Trades, die Wellenpriorität entscheidet",
  "plan.lane.stancePoke": "Farm passiv bis zum Komponenten-Spike; erster Recall mit Fokus auf Sustain.",
  "plan.lane.stanceAllIn": "Zähl das Level-2-Fenster; spiel gegen Flash-All-ins mit Vasallenvorteil.",
  "plan.lane.stanceNeutral":
    "Du hast die Welle im Griff; slow-push die dritte Welle und eröffne dann selbst den ersten Trade.",
  "plan.why.order": "Empfohlene Kaufreihenfolge des Rollenpfads, Nr. {n}.",
  "plan.why.magicMr": "Das magische Gefahrenprofil verlangt früh Magieresistenz.",
  "plan.why.armor": "Das physische Gefahrenprofil verlangt Rüstung.",
  "plan.why.frontAntiHeal": "Heilungsreduktion für die Frontlinie ohne Carry-Items.",
  "plan.why.groupShield": "Der Gruppenschild schützt das erste Dive-Ziel.",
  "plan.why.cleanseUtility": "Ein hoher CC-Index belohnt Reinigungs-Nutzen.",
  "plan.why.cheapArmor": "Günstige Rüstung und Angriffstempo-Reduktion.",
  "plan.why.mrAmp": "Magieresistenz plus mehr magischer Schaden fürs Team.",
  "plan.why.supportAlt": "Rollengerechte Alternative aus dem gewählten Archetyp.",
  "plan.why.shred": "Mehrere zähe Ziele verlangen frühe Durchdringung oder Rüstungsbruch.",
  "plan.why.burn": "Prozentualer Brandschaden wächst mit der Zeit an der Frontlinie.",
  "plan.why.uptime": "Mehr Trefferzeit gegen Ziele mit viel Leben.",
  "plan.why.wounds": "Mehrere Heilquellen verlangen rollengerechte klaffende Wunden.",
  "plan.why.spellshield": "Ein hoher CC-Index verlangt einen Zauberschild oder eine Reinigung.",
  "plan.why.survival": "Burst- und Dive-Gefahren verlangen einen rollengerechten Überlebensplatz.",
  "plan.why.magic": "Es gibt mehrere magische Gefahren.",
  "plan.why.physical": "Physischer Schaden ist die Hauptgefahr.",
  "plan.why.alt": "Alternative aus dem gewählten Rollen-Archetyp.",
  "plan.why.scaling": "Keine Pflicht zur Verteidigung; behalte den wertvollsten Skalierungsplatz.",
  "plan.set.live":
    "{name} führt nach der Live-Analyse ({tank} Tank, {burst} Burst, {dive} Dive, CC {cc}) · Sicherheit {confidence}.",
  "plan.set.fallback": "Standard-DPS als Rückfall.",
  "plan.set.aram": "ARAM · {name} (Tank {tank}, Burst {burst}, CC {cc}).",
  "plan.set.aramFallback": "ARAM-Standard als Rückfall.",
};

export default draftInsightsDe;
