// Türkçe: the plan.text, plan.base, plan.item and plan.lane texts are the engine's own sentences.
const draftInsightsTr = {
  "identity.title": "Senin {champion}",
  "identity.comfort": "Rahatlık {score}/100",
  "identity.record": "{games} maç · %{wr} galibiyet",
  "identity.games": "Senin maçların",
  "identity.noRecord": "Henüz yeterli maçın yok",
  "identity.style.mage-bot": "Büyü hasarı taşıyıcısı",
  "identity.style.snowball": "Kartopu tehdidi",
  "identity.style.hyper-scale": "Geç oyun ölçekleyici",
  "identity.style.poke-control": "Poke ve kontrol",
  "identity.style.skirmish": "Çatışmacı",
  "identity.style.front-to-back": "Önden arkaya savaşçı",
  "identity.blurb.mage-bot":
    "Hasarın büyü hasarı: rakip büyü direnci biriktirince delme al, takasları düz vuruşla değil yeteneklerinle yap.",
  "identity.blurb.snowball":
    "Öne erken geçerek kazanırsın: rakip taşıyıcılar güçlenmeden skor ara ve avantajı haritaya yay.",
  "identity.blurb.hyper-scale":
    "Gücün geç gelir: güvenli farm yap, yazı-tura savaşlarına girme ve işi eşyalarına bırak.",
  "identity.blurb.poke-control": "Savaş başlamadan onları yıprat ve alanı tut; uzun all-in'lerden uzaklaş.",
  "identity.blurb.skirmish":
    "Kısa, sert çatışmalar senin oyunun: yalnız kalan hedefe atla, takımı gelmeden çekil.",
  "identity.blurb.front-to-back":
    "Ön safının arkasında kal ve menzile gireni vur; savaşı pozisyonun kazanır.",
  "identity.familiarity.demo": "Örnek veri",
  "identity.familiarity.main": "Ana şampiyon",
  "identity.familiarity.comfort": "Rahat seçim",
  "identity.familiarity.learning": "Öğreniyorsun",
  "identity.familiarity.pool": "Sana yeni",
  "duo.with": "{partner} ile",
  "duo.open": "Koridor arkadaşın henüz seçmedi",
  "duo.open.detail": "Arkadaşın kilitleyince ikili satırını yeniden oku.",
  "duo.standard": "Arkadaşının yanında kendi oyununu oyna",
  "duo.standard.detail":
    "Arkadaşının zamanlamasına uy: birlikte it, birlikte üsse dön, çağrılarına cevap ver.",
  "duo.engage": "Destekçin savaşı başlatır",
  "duo.engage.detail": "Her girişi takip edecek kadar yakın dur ve hemen hasara çevir.",
  "duo.engage.survive":
    "Girişini takip et ama hayatta kalma eşyanı ve Flash'ını rakip suikastçılar için sakla.",
  "duo.enchanter": "Destekçin seni hayatta tutar",
  "duo.enchanter.detail":
    "İyileştirme ve kalkanlarının içinde savaş, dalanları senden uzak tutmasına izin ver.",
  "duo.enchanter.dps": "Kalkanlarıyla durup vurabilirsin: tam hasar kur ve takasları uzat.",
  "duo.poke": "Destekçin koridoru yıpratır",
  "duo.poke.detail": "Önce onun poke'u değsin, rakip düşük cana inince öne çık.",
  "duo.tag.engage": "Giriş",
  "duo.tag.peel": "Koruma",
  "duo.tag.poke": "Poke",
  "duo.tag.antiTank": "Anti-tank",
  "duo.tag.survive": "Hayatta kalma",
  "lock.title": "Kilitlendi",
  "lock.keystone": "Ana rün: {keystone}",
  "lock.bullet.path": "Yol: {path}",
  "lock.bullet.spells": "Büyüler: {spell1} + {spell2}",
  "lock.bullet.items": "İlk eşyalar: {item1} → {item2} → {item3}",
  "lock.bullet.cc": "Yoğun CC: Cleanse veya QSS planla.",
  "lock.bullet.tanks": "{count} tank: zırh delmeyi erken al.",
  "lock.bullet.dive": "Burst ve dalış: hayatta kalma eşyasını hazır tut.",
  "liveLoadout.path.core": "Temel yol",
  "pick.adviceConfidence": "güven {n}",
  "report.pick.headline": "{action}: {champion}",
  "report.pick.action.lock": "Kilitle",
  "report.pick.action.hover": "Önce üzerine gel",
  "report.pick.action.locked": "Kilitlendi",
  "report.pick.action.considerAlt": "Başka bir seçim düşün",
  "report.pick.reason":
    "Takım uyumu {fit}, rakip riski {risk}, ikili sinerjisi {synergy}; rakipte {tank} tank, {burst} burst, {dive} dalış, CC {cc}.",
  "plan.title": "Maç planı",
  "plan.confidence": "Güven",
  "plan.scopeNote": "Bu modda yalnızca kadro okuması yapılır.",
  "plan.scan.title": "Rakip takım",
  "plan.scan.tank": "Tank",
  "plan.scan.burst": "Burst",
  "plan.scan.dive": "Dalış",
  "plan.scan.sustain": "Sustain",
  "plan.scan.poke": "Poke",
  "plan.scan.physical": "Fiziksel tehdit",
  "plan.scan.magic": "Büyü tehdidi",
  "plan.scan.cc": "CC indeksi",
  "plan.items.title": "Eşya öncelikleri",
  "plan.priority.core": "Çekirdek",
  "plan.priority.early": "Erken",
  "plan.priority.situational": "Durumsal",
  "plan.early.title": "Erken oyun",
  "plan.level2": "2. seviye riski",
  "plan.firstBase": "İlk base",
  "plan.gold": "{gold} altın",
  "plan.jungle.title": "Rakip ormancı",
  "plan.jungle.unknown": "Henüz belli değil",
  "plan.jungle.style.early-gank": "Erken gank",
  "plan.jungle.style.full-clear": "Tam temizlik",
  "plan.jungle.style.flexible": "Esnek",
  "plan.wave.title": "Dalgalar",
  "plan.wave.style.standard": "Standart",
  "plan.wave.style.cheater-recall": "Cheater recall",
  "plan.wave.style.freeze": "Dondurma",
  "plan.cc.title": "Kitle kontrolü",
  "plan.cc.qss.core": "QSS çekirdek",
  "plan.cc.qss.situational": "QSS durumsal",
  "plan.cc.qss.skip": "QSS gereksiz",
  "plan.cc.cleanse": "Cleanse al",
  "plan.flanks.title": "Yan tehditler",
  "plan.set.title": "Önerilen set",
  "plan.aram.title": "ARAM notları",
  "plan.lane.title": "Koridor",
  "plan.lane.threat": "Öldürme tehdidi",
  "plan.lane.safety": "Güvenlik",
  "plan.text.brawlPick":
    "Brawl için ölçülmüş seçim skoru yok; yalnız kilitli kadro ve doğrulanmış Guardian başlangıcı kullanılır.",
  "plan.text.unready": "{mode} için mod-yerel loadout ve maç planı motoru hazır değil.",
  "plan.text.brawlCc":
    "Kilitli rakiplerin CC kaynakları listelenir; Brawl item veya büyü cevabı kanıt olmadan önerilmez.",
  "plan.text.brawlSet":
    "Guardian başlangıcı doğrulandı; devam sırası mod kazanma oranı değil, şampiyon arketipi rehberidir.",
  "plan.text.noLevel2": "Bu mod için seviye-2 koridor modeli uygulanmaz.",
  "plan.text.noBase": "Mağaza zamanlaması doğrulanmadı; altın hedefi üretilmedi.",
  "plan.text.noJungle": "Bu mod için Vadi ormancı rota tahmini uygulanmaz.",
  "plan.text.noWave": "Bu mod için Vadi dalga veya geri dönüş planı üretilmedi.",
  "plan.text.aramPoke":
    "Rakip poke ağır: can kalıntılarını (health relic) kaptırma; dalga netleme sonrası geri adım at.",
  "plan.text.aramEngage":
    "Rakip engage yoğun: arka hatta kal, flash'ı engage anı için sakla, CC'yi boşa harcama.",
  "plan.text.aramTanks":
    "Tank kompozisyon: anti-tank / %HP hasar eşyasına erken kay (Bork, Liandry, Black Cleaver).",
  "plan.text.aramMagic": "AP tehdit yüksek: Mercury's / MR item (Banshee / Maw / Force of Nature) planla.",
  "plan.text.aramPhysical":
    "AD tehdit yüksek: Plated Steelcaps + zırh (Zhonya / Randuin / GA) önceliklendir.",
  "plan.text.aramOwnEngage": "Takımında engage var: onların atlamasını takip et, tek başına öne çıkma.",
  "plan.text.aramOwnPoke":
    "Takım poke: kule altında yıprat, gereksiz all-in'den kaçın; snowball için ilk 2 kill kritik.",
  "plan.text.aramOwnNeutral":
    "Orta tempo: can kalıntısı kontrolü + ilk efsanevi item spike'ında takım savaşı ara.",
  "plan.text.aramCc": "CC indeksi yüksek: Cleanse / QSS / tenacity botu düşün; kilit CC'yi say.",
  "plan.text.aramSnowball":
    "ARAM'da snowball gerçek: ilk kan sonrası koridor baskısını bırakma, kule plakalarını zorla.",
  "plan.text.aramLevel2":
    "ARAM'da koridor 2. seviye baskısı yok — teamfight temposu ve can kalıntısı kontrolü önde.",
  "plan.text.aramBase": "İlk efsanevi item'a kadar gereksiz base atma; can kalıntısı + snowball öncelik.",
  "plan.text.aramJungle": "ARAM'da ormancı yok.",
  "plan.text.aramWave": "Dalga planı yok — minyon netleme + kule plakası + can kalıntısı üçgenini yönet.",
  "plan.text.aramCcCore": "CC yoğun ARAM: QSS / Cleanse / tenacity botu planla.",
  "plan.text.aramCcSituational": "Orta CC — durumsal tenacity / QSS.",
  "plan.text.aramCcSkip": "CC tehdidi düşük; hasar ve sustain eşyasına odaklan.",
  "plan.text.level2Jungle":
    "Rakip ormancı + orta koridor erken baskı kurabilir. İlk iki kamp sonrası nehir önceliğini ve karşı rotayı kontrol et.",
  "plan.text.level2High":
    "Rakip 2. seviyede çok agresif. İlk dalga biterken geride dur, 2. seviyeyi onların almasına izin ver ve koridoru kule altına çek.",
  "plan.text.level2Even":
    "2. seviye eşit tempoda. Minyon sayısını takip et; ilk kim 2 olursa kısa trade avantajı onda.",
  "plan.text.level2Low":
    "2. seviye baskısı düşük. İlk dalgayı sen it, 2. seviyeyi önce alıp ilk trade'i sen başlat.",
  "plan.text.ccSupport":
    "Bu rolde QSS yerine savunma botu/tenacity; enchanter veya catcher isen Mikael's Blessing planla.",
  "plan.text.ccAp":
    "AP rotasında Mercury's Treads, Banshee's Veil veya Zhonya ile CC/burst tehdidine cevap ver.",
  "plan.text.ccTank":
    "QSS bu arketipin ana rotasına uymuyor; savunma botu ve rol-geçerli dayanıklılık eşyası seç.",
  "plan.text.ccKnockups":
    "Rakip CC'si savrulmadan ibaret: QSS/Cleanse kaldırmaz. Kalkan (Banshee's / Edge of Night) ve konumlanma planla.",
  "plan.text.ccCleanse":
    "CC yoğunluğu çok yüksek. Arındır (Cleanse) almadıysan Cıva Yatağan (QSS) bu maçta 3. eşya olarak zorunlu.",
  "plan.text.ccCore": "CC yoğun. QSS'i 3. eşya sırasına planla.",
  "plan.text.ccSituational": "Orta seviye CC. Maç gidişatına göre QSS durumsal seçenek.",
  "plan.text.ccLow": "CC tehdidi düşük. Defansif slotu yaşam çalma/zırha ayırabilirsin.",
  "plan.text.flankAssassin":
    "9. dakikadan sonra yan çalılara derin görüş at; görüşsüz flank açısından gelir.",
  "plan.text.flankDive": "Ön saf kırıldığında sana dalabilir; teamfight pozisyonunu buna göre kur.",
  "plan.text.jungleSelf":
    "Rakip ormancının clear arketipine göre karşı rota, ilk nehir önceliği ve 3:00 görüş planını hazırla.",
  "plan.text.jungleEarly":
    "Rakip ormancı erken gankçı: 2:30-2:45 civarı alt koridorda olabilir. 2. dalga biterken nehir çalısına görüş bırak, koridoru fazla itme.",
  "plan.text.jungleFull":
    "Rakip ormancı tam temizlikçi: 6. seviyeye kadar ağır gank beklenmez. İlk 3-4 dakika koridorda daha agresif oynayabilirsin.",
  "plan.text.jungleFlexible":
    "Rakip ormancının rotası esnek. 3:00 ve 3:30 arası nehir görüşünü hazır tut, skorbordda ormancı seviyesini takip et.",
  "plan.text.waveJungle":
    "Dalga planı yerine clear temposunu yönet: kamp yenilenmelerini, ilk nehir hedefini ve en güçlü koridor önceliğini aynı pencerede eşleştir.",
  "plan.text.waveCheater":
    "3. dalgayı kuleye çarpıp (crash) ~450 altınla erken base at (Cheater Recall): Doran/Cull veya Uzun Kılıç ile koridora eşya avantajıyla dön.",
  "plan.text.waveFreeze":
    "Rakip ikili ölçekleniyor ama erken oyunu zayıf. Koridoru asla erken itme; 3. dalgadan itibaren kendi kulene yakın dondurup (freeze) rakibi farmdan soyutla.",
  "plan.text.waveStandard":
    "Standart dalga planı: dalgayı tempoya göre yönet, büyük dalga birikince crash + base penceresi ara.",
  "plan.base.jungle":
    "İlk clear sonrası {safe}-{ideal} altın aralığında base at; tempo kaybetmeden {item} hedefle.",
  "plan.base.risky":
    "Bu koridorda {ideal} altın ({item}) için zorlamak riskli. {safe} altında {safeItem} odaklı erken base planla.",
  "plan.base.open":
    "Koridor izin veriyor: {ideal} altında {item} hedefle, dalga senin lehine kilitliyken base at.",
  "plan.item.firstCore": "ilk core bileşeni",
  "plan.item.bootsSmall": "Boots + küçük bileşen",
  "plan.item.atlasUpgrade": "World Atlas geliştirmesi",
  "plan.item.componentBoots": "bileşen + Boots",
  "plan.item.noonquiverParts": "Noonquiver bileşenleri",
  "plan.item.sheenPart": "Sheen bileşeni",
  "plan.lane.tradeNone": "Bu mod için Vadi koridor modeli uygulanmaz.",
  "plan.lane.stanceNone": "Mod-yerel veri yok; koridor veya ilk-base tavsiyesi üretilmedi.",
  "plan.lane.tradePoke": "Poke lane — kısa trade pencereleri, minyon arkasında dur",
  "plan.lane.tradeAllIn": "All-in tehdidi — uzun trade alma, cooldown say",
  "plan.lane.tradeNeutral": "Nötr lane — eşit trade, wave önceliği belirleyici",
  "plan.lane.stancePoke": "Component spike'a kadar pasif farm; sustain öncelikli ilk base.",
  "plan.lane.stanceAllIn": "2. seviye penceresini say; flash'lı all-in'lere karşı minyon avantajıyla oyna.",
  "plan.lane.stanceNeutral": "Wave kontrolü sende; 3. dalga slow push sonrası ilk trade'i sen başlat.",
  "plan.why.order": "Rol yolunun önerilen alım sırası #{n}.",
  "plan.why.magicMr": "Büyü tehdidi bir büyü direnci sıçraması istiyor.",
  "plan.why.armor": "Fiziksel tehdit zırh istiyor.",
  "plan.why.frontAntiHeal": "Taşıyıcı eşyası olmadan ön saf için iyileşme kesici.",
  "plan.why.groupShield": "Takım kalkanı ilk dalış hedefini korur.",
  "plan.why.cleanseUtility": "Yüksek CC indeksi arındırma desteğini ödüllendirir.",
  "plan.why.cheapArmor": "Ucuz zırh ve saldırı hızı düşürme.",
  "plan.why.mrAmp": "Büyü direnci ve takıma büyü hasarı artışı.",
  "plan.why.supportAlt": "Seçilen arketipten role uygun alternatif.",
  "plan.why.shred": "Birden çok dayanıklı hedef erken delme veya zırh kırma istiyor.",
  "plan.why.burn": "Yüzde yanma hasarı ön safa uzun vurdukça büyür.",
  "plan.why.uptime": "Yüksek canlı hedeflere karşı daha uzun vuruş süresi.",
  "plan.why.wounds": "Birden çok iyileşme kaynağı role uygun iyileşme kesici istiyor.",
  "plan.why.spellshield": "Yüksek CC indeksi büyü kalkanı veya arındırma cevabı istiyor.",
  "plan.why.survival": "Burst ve dalış tehdidi role uygun bir hayatta kalma yuvası istiyor.",
  "plan.why.magic": "Birden çok büyü tehdidi var.",
  "plan.why.physical": "Baskın tehdit fiziksel hasar.",
  "plan.why.alt": "Seçilen rol arketipinden alternatif.",
  "plan.why.scaling": "Zorunlu savunma yükü yok; en değerli ölçekleme yuvasını koru.",
  "plan.set.live":
    "{name} canlı taramadan sonra önde ({tank} tank, {burst} burst, {dive} dalış, CC {cc}) · güven {confidence}.",
  "plan.set.fallback": "Standart DPS yedeği.",
  "plan.set.aram": "ARAM · {name} (tank {tank}, burst {burst}, CC {cc}).",
  "plan.set.aramFallback": "ARAM standart yedeği.",
};

export default draftInsightsTr;
