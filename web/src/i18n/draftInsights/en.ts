// Texts of the draft insights and the game plan: the identity card, the duo line, the lock-in
// summary, the pick advice and the plan's sections. The plan.text, plan.base, plan.item and
// plan.lane texts translate the engine's Turkish advice sentences, the plan.why and plan.set texts
// its English reasons; the Turkish and English files hold those sentences exactly as the engine
// writes them, which is how the room finds the key of a sentence.
const draftInsightsEn = {
  "identity.title": "Your {champion}",
  "identity.comfort": "Comfort {score}/100",
  "identity.record": "{games} games · {wr}% won",
  "identity.games": "Your games",
  "identity.noRecord": "Not enough of your games yet",
  "identity.style.mage-bot": "Magic damage carry",
  "identity.style.snowball": "Snowball threat",
  "identity.style.hyper-scale": "Late-game scaler",
  "identity.style.poke-control": "Poke and control",
  "identity.style.skirmish": "Skirmisher",
  "identity.style.front-to-back": "Front-to-back fighter",
  "identity.blurb.mage-bot":
    "Your damage is magic: buy magic resistance penetration once they stack it and trade with your spells, not your auto-attacks.",
  "identity.blurb.snowball":
    "You win by getting ahead early: look for kills before the enemy carries come online and spread the lead.",
  "identity.blurb.hyper-scale":
    "Your strength comes late: farm safely, take no coin-flip fights and let your items do the work.",
  "identity.blurb.poke-control":
    "Wear them down before a fight starts and hold the zone; walk away from long all-ins.",
  "identity.blurb.skirmish":
    "Short, sharp fights are your game: jump on isolated targets and leave before their team arrives.",
  "identity.blurb.front-to-back":
    "Stay behind your frontline and hit whatever comes in range; your position wins the fight.",
  "identity.familiarity.demo": "Sample data",
  "identity.familiarity.main": "Main",
  "identity.familiarity.comfort": "Comfort pick",
  "identity.familiarity.learning": "Still learning",
  "identity.familiarity.pool": "New to you",
  "duo.with": "With {partner}",
  "duo.open": "Your lane partner has not picked yet",
  "duo.open.detail": "Read the duo line again once your partner locks in.",
  "duo.standard": "Play your own game beside your partner",
  "duo.standard.detail":
    "Match your partner's timing: push together, recall together and answer their calls.",
  "duo.engage": "Your support starts the fights",
  "duo.engage.detail": "Stay close enough to follow every engage and turn it into damage at once.",
  "duo.engage.survive": "Follow their engage but keep your survival item and Flash for the enemy assassins.",
  "duo.enchanter": "Your support keeps you alive",
  "duo.enchanter.detail": "Fight inside their heals and shields and let them peel the divers off you.",
  "duo.enchanter.dps": "With their shields you can stand and hit: build full damage and trade longer.",
  "duo.poke": "Your support wears the lane down",
  "duo.poke.detail": "Let their poke land first, then step up when the enemy is low.",
  "duo.tag.engage": "Engage",
  "duo.tag.peel": "Peel",
  "duo.tag.poke": "Poke",
  "duo.tag.antiTank": "Anti-tank",
  "duo.tag.survive": "Survival",
  "lock.title": "Locked in",
  "lock.keystone": "Keystone: {keystone}",
  "lock.bullet.path": "Path: {path}",
  "lock.bullet.spells": "Spells: {spell1} + {spell2}",
  "lock.bullet.items": "First items: {item1} → {item2} → {item3}",
  "lock.bullet.cc": "Heavy crowd control: plan Cleanse or Quicksilver.",
  "lock.bullet.tanks": "{count} tanks: buy armor penetration early.",
  "lock.bullet.dive": "Burst and dive: keep a survival item ready.",
  "liveLoadout.path.core": "Core path",
  "pick.adviceConfidence": "confidence {n}",
  "report.pick.headline": "{action}: {champion}",
  "report.pick.action.lock": "Lock in",
  "report.pick.action.hover": "Hover first",
  "report.pick.action.locked": "Locked in",
  "report.pick.action.considerAlt": "Consider another pick",
  "report.pick.reason":
    "Team fit {fit}, enemy risk {risk}, duo synergy {synergy}; the enemy has {tank} tanks, {burst} burst, {dive} dive, CC {cc}.",
  "plan.title": "Game plan",
  "plan.confidence": "Confidence",
  "plan.scopeNote": "This mode gets a composition read only.",
  "plan.scan.title": "Enemy team",
  "plan.scan.tank": "Tanks",
  "plan.scan.burst": "Burst",
  "plan.scan.dive": "Dive",
  "plan.scan.sustain": "Sustain",
  "plan.scan.poke": "Poke",
  "plan.scan.physical": "Physical threats",
  "plan.scan.magic": "Magic threats",
  "plan.scan.cc": "CC index",
  "plan.items.title": "Item priorities",
  "plan.priority.core": "Core",
  "plan.priority.early": "Early",
  "plan.priority.situational": "Situational",
  "plan.early.title": "Early game",
  "plan.level2": "Level 2 risk",
  "plan.firstBase": "First base",
  "plan.gold": "{gold} gold",
  "plan.jungle.title": "Enemy jungler",
  "plan.jungle.unknown": "Not known yet",
  "plan.jungle.style.early-gank": "Early ganks",
  "plan.jungle.style.full-clear": "Full clear",
  "plan.jungle.style.flexible": "Flexible",
  "plan.wave.title": "Waves",
  "plan.wave.style.standard": "Standard",
  "plan.wave.style.cheater-recall": "Cheater recall",
  "plan.wave.style.freeze": "Freeze",
  "plan.cc.title": "Crowd control",
  "plan.cc.qss.core": "QSS core",
  "plan.cc.qss.situational": "QSS situational",
  "plan.cc.qss.skip": "No QSS",
  "plan.cc.cleanse": "Take Cleanse",
  "plan.flanks.title": "Flank threats",
  "plan.set.title": "Recommended set",
  "plan.aram.title": "ARAM notes",
  "plan.lane.title": "Lane",
  "plan.lane.threat": "Kill threat",
  "plan.lane.safety": "Safety",
  "plan.text.brawlPick":
    "Brawl has no measured pick score; only the locked line-up and the verified Guardian start are used.",
  "plan.text.unready": "The mode's own loadout and game plan for {mode} are not ready yet.",
  "plan.text.brawlCc":
    "The locked enemies' crowd control is listed; no Brawl item or spell answer is advised without evidence.",
  "plan.text.brawlSet":
    "The Guardian start is verified; the order after it follows the champion's archetype, not the mode's win rates.",
  "plan.text.noLevel2": "The level-2 lane model does not apply to this mode.",
  "plan.text.noBase": "Shop timing is not verified; no gold target was made.",
  "plan.text.noJungle": "The Rift jungler route forecast does not apply to this mode.",
  "plan.text.noWave": "No Rift wave or recall plan was made for this mode.",
  "plan.text.aramPoke":
    "Heavy enemy poke: do not let them take the health relics; step back after clearing the wave.",
  "plan.text.aramEngage":
    "Lots of enemy engage: stay in the back line, save Flash for their engage and do not waste your CC.",
  "plan.text.aramTanks":
    "Tank line-up: move early into anti-tank and %HP damage items (BotRK, Liandry's, Black Cleaver).",
  "plan.text.aramMagic":
    "High magic threat: plan Mercury's Treads and an MR item (Banshee's, Maw, Force of Nature).",
  "plan.text.aramPhysical":
    "High physical threat: prioritise Plated Steelcaps and armor (Zhonya's, Randuin's, Guardian Angel).",
  "plan.text.aramOwnEngage": "Your team has engage: follow their jumps and never step forward alone.",
  "plan.text.aramOwnPoke":
    "Poke team: chip them under their tower and avoid needless all-ins; the first two kills decide the snowball.",
  "plan.text.aramOwnNeutral":
    "Even tempo: control the health relics and look for a team fight at the first legendary item spike.",
  "plan.text.aramCc": "High CC index: think about Cleanse, QSS or tenacity boots; count their key CC.",
  "plan.text.aramSnowball":
    "Snowballing is real in ARAM: keep the lane pressure after first blood and force the tower plates.",
  "plan.text.aramLevel2": "No level-2 lane pressure in ARAM: team-fight tempo and health relics come first.",
  "plan.text.aramBase":
    "Do not base needlessly before your first legendary item; health relics and snowball first.",
  "plan.text.aramJungle": "ARAM has no jungler.",
  "plan.text.aramWave":
    "No wave plan: manage the triangle of clearing minions, tower plates and health relics.",
  "plan.text.aramCcCore": "CC-heavy ARAM: plan QSS, Cleanse or tenacity boots.",
  "plan.text.aramCcSituational": "Medium CC: tenacity or QSS when the game calls for it.",
  "plan.text.aramCcSkip": "Low CC threat; focus on damage and sustain items.",
  "plan.text.level2Jungle":
    "The enemy jungler and mid lane can press early. After your first two camps, check river priority and their counter-route.",
  "plan.text.level2High":
    "They are very aggressive at level 2. Hang back as the first wave ends, let them take level 2 and pull the lane under your tower.",
  "plan.text.level2Even":
    "Level 2 comes at an even pace. Count the minions; whoever reaches 2 first wins the short trade.",
  "plan.text.level2Low":
    "Little level-2 pressure. Push the first wave yourself, hit level 2 first and start the first trade.",
  "plan.text.ccSupport":
    "In this role take defensive boots or tenacity instead of QSS; as an enchanter or catcher plan Mikael's Blessing.",
  "plan.text.ccAp":
    "On an AP path answer their CC and burst with Mercury's Treads, Banshee's Veil or Zhonya's.",
  "plan.text.ccTank":
    "QSS does not fit this archetype's main path; pick defensive boots and a durable item that suits the role.",
  "plan.text.ccKnockups":
    "Their CC is only knock-ups: QSS and Cleanse do not remove it. Plan a spell shield (Banshee's, Edge of Night) and your positioning.",
  "plan.text.ccCleanse":
    "Very heavy CC. If you did not take Cleanse, Quicksilver Sash is a must as your third item this game.",
  "plan.text.ccCore": "Heavy CC. Plan QSS as your third item.",
  "plan.text.ccSituational": "Medium CC. QSS is a situational pick depending on how the game goes.",
  "plan.text.ccLow": "Low CC threat. You can spend the defensive slot on life steal or armor.",
  "plan.text.flankAssassin":
    "After minute 9, ward deep in the side bushes; they come from the flank you cannot see.",
  "plan.text.flankDive": "Can dive you once your frontline breaks; set your team-fight position for it.",
  "plan.text.jungleSelf":
    "Prepare a counter-route from the enemy jungler's clear pattern, your first river priority and a 3:00 vision plan.",
  "plan.text.jungleEarly":
    "Early-gank jungler: can be at bot lane around 2:30-2:45. Ward the river bush as the second wave ends and do not overpush.",
  "plan.text.jungleFull":
    "Full-clear jungler: expect no heavy gank before level 6. You can play the lane more aggressively for the first 3-4 minutes.",
  "plan.text.jungleFlexible":
    "The enemy jungler's route is flexible. Have river vision ready between 3:00 and 3:30 and watch the jungler's level on the scoreboard.",
  "plan.text.waveJungle":
    "Manage your clear tempo instead of waves: line up camp respawns, the first river objective and the strongest lane priority in one window.",
  "plan.text.waveCheater":
    "Crash the third wave into the tower and base early with ~450 gold (cheater recall): come back with Doran's/Cull or a Long Sword and an item lead.",
  "plan.text.waveFreeze":
    "The enemy duo scales but has a weak early game. Never push early; from the third wave, freeze near your own tower and cut them off from farm.",
  "plan.text.waveStandard":
    "Standard wave plan: manage the wave by tempo and look for a crash and base window once a big wave builds.",
  "plan.base.jungle":
    "Base after your first clear with {safe}-{ideal} gold; aim for {item} without losing tempo.",
  "plan.base.risky":
    "Forcing {ideal} gold ({item}) is risky in this lane. Plan an early base around {safe} gold for {safeItem}.",
  "plan.base.open":
    "The lane allows it: aim for {item} at {ideal} gold and base while the wave is locked in your favour.",
  "plan.item.firstCore": "your first core component",
  "plan.item.bootsSmall": "Boots + a small component",
  "plan.item.atlasUpgrade": "the World Atlas upgrade",
  "plan.item.componentBoots": "a component + Boots",
  "plan.item.noonquiverParts": "Noonquiver components",
  "plan.item.sheenPart": "the Sheen component",
  "plan.lane.tradeNone": "The Rift lane model does not apply to this mode.",
  "plan.lane.stanceNone": "No data for this mode; no lane or first-base advice was made.",
  "plan.lane.tradePoke": "Poke lane: short trade windows, stay behind your minions",
  "plan.lane.tradeAllIn": "All-in threat: take no long trades, count their cooldowns",
  "plan.lane.tradeNeutral": "Neutral lane: even trades, wave priority decides",
  "plan.lane.stancePoke": "Farm passively until your component spike; make your first base about sustain.",
  "plan.lane.stanceAllIn": "Count the level-2 window; play Flash all-ins with a minion advantage.",
  "plan.lane.stanceNeutral":
    "You control the wave; slow push the third wave, then start the first trade yourself.",
  "plan.why.order": "Recommended role path buy order #{n}.",
  "plan.why.magicMr": "Magic-threat profile requires an MR spike.",
  "plan.why.armor": "Physical-threat profile requires armor.",
  "plan.why.frontAntiHeal": "Frontline anti-heal without carry items.",
  "plan.why.groupShield": "Group shield protects the first dive target.",
  "plan.why.cleanseUtility": "High CC index rewards cleanse utility.",
  "plan.why.cheapArmor": "Low-economy armor and attack-speed reduction.",
  "plan.why.mrAmp": "MR plus team magic-damage amplification.",
  "plan.why.supportAlt": "Role-valid alternative from the selected archetype.",
  "plan.why.shred": "Multiple durable targets require early penetration or shred.",
  "plan.why.burn": "Percent burn scales with frontline uptime.",
  "plan.why.uptime": "Extra uptime into high-health targets.",
  "plan.why.wounds": "Multiple sustain sources require role-valid grievous wounds.",
  "plan.why.spellshield": "High CC index requires a spellshield or cleanse answer.",
  "plan.why.survival": "Burst and dive threats require a role-valid survival slot.",
  "plan.why.magic": "Multiple magic threats are present.",
  "plan.why.physical": "Physical damage is the dominant threat.",
  "plan.why.alt": "Alternative from the selected role archetype.",
  "plan.why.scaling": "No forced defensive tax; keep the highest-value scaling slot.",
  "plan.set.live":
    "{name} leads after live scan ({tank} tank, {burst} burst, {dive} dive, CC {cc}) · confidence {confidence}.",
  "plan.set.fallback": "Standard DPS fallback.",
  "plan.set.aram": "ARAM · {name} (tank {tank}, burst {burst}, CC {cc}).",
  "plan.set.aramFallback": "ARAM standard fallback.",
};

export default draftInsightsEn;
