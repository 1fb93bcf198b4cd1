// The texts of the explanation card: written rows for the champions we know well (placeholders
// {u} partner name, {d} lane pair, {o} opponent name) and the generic texts by role and tags.
import type { Role } from "../data/champions/catalogue";

export interface AuthoredRow {
  pickReason: string;
  lanePlan: string;
  riskWarning: string;
  avoidIfEnemyHas: string;
  identity: { early: string; mid: string; late: string };
}

const row = (
  pickReason: string,
  lanePlan: string,
  riskWarning: string,
  avoidIfEnemyHas: string,
  early: string,
  mid: string,
  late: string,
): AuthoredRow => ({ pickReason, lanePlan, riskWarning, avoidIfEnemyHas, identity: { early, mid, late } });

export const AUTHORED_TEXTS: Readonly<Partial<Record<Role, Readonly<Record<string, AuthoredRow>>>>> = {
  ADC: {
    jinx: row(
      "{u} ve front-to-back kompozisyonla çok iyi ölçeklenir. Takımın seni koruyabiliyorsa taşıma tavanı en yüksek seçimlerden biri.",
      "{d} karşısında ilk dalgalarda gereksiz takas alma; 10. dakikaya kadar farm ve wave kontrolü öncelik.",
      "Erken poke ve assassin tehdidi yüksek. Flash/heal değerini kaybetmeden ilk item spike’a ulaşmalısın.",
      "Çok fazla dive, point-click CC veya support peel yoksa.",
      "Safe farm",
      "First reset + objective fights",
      "Hyper-carry DPS",
    ),
    ashe: row(
      "{u} ile menzil ve yavaşlatma kontrolü verir; oklar ve ulti ile takımına sürekli engage fırsatı açar.",
      "{d} karşısında W ile dalgayı kontrol et, kısa takaslarla HP avantajı kur; ulti ile support'una all-in kapısı aç.",
      "Kaçış yeteneği yok; yakalanırsan tek hata fight'ı kaybettirir. Pozisyonu takımın arkasında tut.",
      "Rakipte çok fazla dalış ve kolay ulaşılan assassin varsa.",
      "Lane control",
      "Pick with Arrow",
      "Kiting utility DPS",
    ),
    jhin: row(
      "{u} ile uzun menzilli kontrol ve pick gücü verir; dördüncü atış ve W bağlaması erken skirmish'leri kazandırır.",
      "{d} karşısında dördüncü atışı takasa sakla; W'yi support'unun CC'siyle birleştir, dalgayı aceleye getirme.",
      "Yavaş saldırı hızı ve düşük mobilite yüzünden dalışa karşı kırılgan; reload anında yakalanma.",
      "Rakipte uzun süreli dive ve hızlı gap-closer fazlaysa.",
      "Poke and root",
      "Picks and vision control",
      "Utility crit carry",
    ),
    "miss-fortune": row(
      "{u} ile agresif botlane kurar; Double Up ve Bullet Time takım savaşlarında alan hasarı verir.",
      "{d} karşısında minyon arkasından Double Up sektir; engage gelirse Bullet Time'ı CC sonrası kullan.",
      "Ulti kanalı kesilirse hasarın büyük kısmı kaybolur; CC'si bol rakiplere karşı dikkatli kullan.",
      "Rakipte çok fazla kesintisiz CC ve ulti kesici engage varsa.",
      "Lane bully",
      "Bullet Time teamfights",
      "AoE damage",
    ),
    smolder: row(
      "{u} koruyabildiği sürece yığınlarla ölçeklenen bir hasar kaynağıdır; geç oyunda menzil ve yanma hasarı artar.",
      "{d} karşısında güvenli farm al, Q yığınlarını kaçırmadan topla; erken all-in'den kaçın.",
      "Erken oyun zayıf; yığın toplayamazsan ölçeklenme gecikir. Gereksiz ölümler planı bozar.",
      "Rakip botlane çok erken agresif ve dalış ağırlıklıysa.",
      "Stack farming",
      "Scale + farm",
      "Late-game carry",
    ),
    caitlyn: row(
      "{u} ile koridorda menzil baskısı kurar; tuzak ve uzun menzil kuleyi erken almayı kolaylaştırır.",
      "{d} karşısında menzil avantajını kullan, headshot'larla HP kır; tuzakları çalı ve engage yollarına koy.",
      "Geç oyunda hasarı bazı hiper-carry'lerin gerisinde kalabilir; erken avantajı kuleye çevirmelisin.",
      "Rakipte ölçeklenen ve erken baskıyı kaldırabilecek tanklı bir ön saf varsa.",
      "Range pressure",
      "Tower siege",
      "Teamfight DPS",
    ),
    draven: row(
      "{u} ile erken kill baskısı kurar; balta topladıkça altın avantajını oyunu bitiren bir hıza dönüştürür.",
      "{d} karşısında baltaları düşürmeden agresif takas al; support'un engage ettiğinde all-in'e gir.",
      "Geride kalırsa etkisi hızla düşer; balta yakalama için yanlış pozisyona girme.",
      "Rakipte poke ağırlıklı uzun menzil ve güçlü peel varsa.",
      "Kill pressure",
      "Snowball tempo",
      "Burst DPS",
    ),
    kaisa: row(
      "{u} ile dalış ve takip hasarı verir; evrimleri sayesinde hem anti-tank hem de burst yönünde esnek.",
      "{d} karşısında ilk evrime kadar güvenli oyna; support'un CC'sinden sonra Q ile izole hedefe gir.",
      "Evrimler gecikirse hasar düşer; ulti ile dalarken çıkış yolunu hesapla.",
      "Rakipte hedefine dalışını anında cezalandıran yoğun CC varsa.",
      "Safe farm",
      "Evolution spikes",
      "Dive carry",
    ),
    ezreal: row(
      "{u} ile güvenli, menzilli bir lane sunar; Q poke'u ve dash sayesinde her kompozisyona uyar.",
      "{d} karşısında Q ile sürekli poke at, dash'i savunmaya sakla; erken takaslarda risk alma.",
      "Q isabetleri tutmazsa hasar düşük kalır; item spike'larına kadar sabırlı oyna.",
      "Rakipte Q'yu bloklayan tanklar ve uzun engage zinciri varsa.",
      "Poke pressure",
      "Spike on core items",
      "Kiting poke DPS",
    ),
    sivir: row(
      "{u} ile hızlı dalga temizliği ve takım hızı verir; spell shield kritik CC'yi engeller.",
      "{d} karşısında dalgayı hızlı it, spell shield'ı engage büyüsüne sakla; gereksiz takas alma.",
      "Tek hedef hasarı düşük; dalışa karşı yalnızca spell shield'a güvenme.",
      "Rakipte hızlı dalış ve tek hedefe odaklanan assassin varsa.",
      "Wave clear",
      "Objective tempo",
      "Teamfight DPS",
    ),
    xayah: row(
      "{u} ile kendi kendine peel sağlayan bir carry'dir; tüy yerleşimi ve ulti dalışları boşa çıkarır.",
      "{d} karşısında tüyleri takas alanına bırak, E ile kök tut; engage'e ulti ile cevap ver.",
      "Menzili kısa; tüy kurmadan fight'a girersen hasar düşer.",
      "Rakipte uzun menzilli poke ve erişim dışında kalan mage'ler varsa.",
      "Feather trades",
      "Skirmish windows",
      "Self-peel DPS",
    ),
    lucian: row(
      "{u} ile erken koridor baskısı kurar; pasif ve dash ile kısa takaslarda yüksek hasar verir.",
      "{d} karşısında pasifi her takasta kullan, support'unun engage'ini takip et; dalgayı ittirip tempoyu sende tut.",
      "Geç oyunda menzili kısa kalır; erken avantajı objective'lere çevirmelisin.",
      "Rakipte uzun menzilli, ölçeklenen bir carry ve güçlü peel varsa.",
      "Lane bully",
      "Tempo skirmishes",
      "Burst DPS",
    ),
    varus: row(
      "{u} ile poke ve pick gücü verir; ulti ile zincir CC başlatır.",
      "{d} karşısında Q ile uzaktan poke at; ulti'yi support'unun engage'iyle birleştir.",
      "Dalışa karşı kaçışı yok; pozisyonunu ön safın arkasında tut.",
      "Rakipte çok fazla hızlı dalış ve suikastçı varsa.",
      "Poke pressure",
      "Pick setup",
      "Utility DPS",
    ),
    aphelios: row(
      "{u} koruyabildiği sürece silah kombinasyonlarıyla geç oyunda çok yüksek takım savaşı hasarı verir.",
      "{d} karşısında silah sırasını takip et; güçlü silah kombinasyonunda takas al, zayıfta geri çekil.",
      "Kaçış yeteneği yok ve silah yönetimi zor; tek yanlış pozisyon fight'ı kaybettirir.",
      "Rakipte çok fazla dive ve point-click CC varsa.",
      "Safe farm",
      "Weapon spikes",
      "Hyper-carry DPS",
    ),
    vayne: row(
      "{u} ile tanklara karşı yüzde-can hasarı verir; geç oyunda bire bir kazanabilen bir carry'dir.",
      "{d} karşısında erken oyunda güvenli farm al, E ile engage'i duvara it; all-in'e zorlanma.",
      "Menzili kısa ve erken oyunu zayıf; poke'a karşı dalgayı kule altında kaybedebilirsin.",
      "Rakipte uzun menzilli poke ve erken agresif bir botlane varsa.",
      "Survive lane",
      "Scale + farm",
      "Tank shredder",
    ),
    twitch: row(
      "{u} ile görünmezlikten pozisyon alan bir carry'dir; ulti ile arka hattan alan hasarı verir.",
      "{d} karşısında erken seviyelerde ganka çık veya kısa takas al; güvenli farm ile ilk item'a ulaş.",
      "Görünmezlik bozulunca çok kırılgan; vizyon altında yakalanırsan kaçamazsın.",
      "Rakipte yoğun vizyon ve kontrol totemleri kuran bir destek ile dalış varsa.",
      "Stealth ganks",
      "Flank pressure",
      "AoE DPS",
    ),
    samira: row(
      "{u} ile engage ağırlıklı bir botlane kurar; stil kademesi dolunca ulti ile takım savaşını bitirir.",
      "{d} karşısında support'unun CC'sini bekle; W ile mermileri bloklayıp all-in'e gir.",
      "Menzili kısa; engage olmazsa hasar veremeden ölebilirsin.",
      "Rakipte yoğun peel, yavaşlatma ve uzun menzilli poke varsa.",
      "All-in with engage",
      "Reset fights",
      "Dive carry",
    ),
  },
  Mid: {
    ahri: row(
      "{u} ile pick ve roam gücü verir; charm isabeti sonrası hızlı bir hedef eritme sağlar.",
      "{o} karşısında Q ile dalgayı tut, charm'ı cooldown avantajında kullan; 6'dan sonra yan koridorlara roam at.",
      "Charm ıskalanırsa takas gücü düşer; ulti'yi kaçış için saklaman gerekebilir.",
      "Rakipte ulaşılması zor, uzun menzilli kontrol mage'leri varsa.",
      "Lane control",
      "Roam + picks",
      "Pick and burst",
    ),
    orianna: row(
      "{u} ile takım savaşında alan kontrolü verir; top ile Shockwave zinciri fight'ı açar.",
      "{o} karşısında topla minyon arkasından takas al; dalga önceliğini jungle'ına oyun alanı için kullan.",
      "Mobilitesi düşük; dalışa karşı topu kendine kalkan olarak saklamalısın.",
      "Rakipte yoğun dalış ve menzil dışı hızlı assassin varsa.",
      "Wave control",
      "Objective setup",
      "Teamfight control",
    ),
    syndra: row(
      "{u} ile yüksek burst ve dalga kontrolü verir; stun ile tek hedefi kolayca bitirir.",
      "{o} karşısında Q ile poke at, E stun'ı engage'e cevap olarak sakla; dalgayı hızlı temizle.",
      "Kaçış yeteneği yok; flank'ten gelen suikastçılara karşı çok kırılgan.",
      "Rakipte ulti'ni emen tanklar ve hızlı dalış varsa.",
      "Poke pressure",
      "Pick threat",
      "Burst control",
    ),
    zed: row(
      "{u} ile yüksek pick tehdidi verir; shadow'lar sayesinde arka hattı tek başına tehdit eder.",
      "{o} karşısında 6'ya kadar enerji yönet, shadow'lu Q ile poke at; ulti sonrası yan koridorlara roam at.",
      "Tanklı kompozisyona karşı hasarı düşer; shadow'larını harcadıktan sonra kaçış zor.",
      "Rakipte Zhonya, yoğun CC ve tank ön saf varsa.",
      "Energy poke",
      "Picks and roams",
      "Assassin",
    ),
    viktor: row(
      "{u} ile ölçeklenen alan hasarı verir; upgrade'ler sonrası dalga ve fight kontrolü güçlüdür.",
      "{o} karşısında upgrade'e kadar güvenli farm al; E ile minyon arkasından poke at.",
      "Mobilitesi düşük; dalışa karşı W'yi doğru yere koymalısın.",
      "Rakipte yoğun dalış ve engage zinciri varsa.",
      "Safe farm",
      "Upgrade spikes",
      "Zone control",
    ),
    hwei: row(
      "{u} ile uzun menzilli poke ve alan kontrolü verir; büyü çeşitliliği her fight'a cevap sunar.",
      "{o} karşısında poke büyüleriyle HP kır, kontrol büyüsünü engage'e sakla; dalga önceliğini koru.",
      "Kaçış yeteneği sınırlı; büyü sırası karışırsa fight'ta etkisiz kalabilirsin.",
      "Rakipte hızlı dalış ve point-click engage varsa.",
      "Poke pressure",
      "Siege control",
      "Artillery mage",
    ),
    yasuo: row(
      "{u} ile knock-up zincirlerinden ulti alan bir dalış carry'sidir; wind wall mermileri durdurur.",
      "{o} karşısında minyonlar üzerinden dash'le takas al; rüzgâr duvarını kritik büyüye sakla.",
      "Yanlış dash ile kolayca yakalanır; takımında knock-up yoksa ulti şansı azalır.",
      "Rakipte kesintisiz CC ve point-click kontrol varsa.",
      "Trade on minions",
      "Skirmish windows",
      "Knock-up carry",
    ),
    yone: row(
      "{u} ile dalış ve çok hedefli ulti sunar; E ile güvenli giriş-çıkış yapar.",
      "{o} karşısında Q yığınlarıyla takas al, E dönüşünü kaçış için kullan; 6'dan sonra all-in'e gir.",
      "E dönüşü tahmin edilirse cezalandırılır; CC'ye yakalanırsan dalış yarım kalır.",
      "Rakipte yoğun CC ve dönüş noktasını bekleyen burst varsa.",
      "Trade with Q",
      "Dive skirmishes",
      "Dive carry",
    ),
  },
  Support: {
    thresh: row(
      "{u} için hem engage hem peel sağlar; fener kurtarmaları ve hook ile pick yaratır.",
      "{d} karşısında flay ile engage'i durdur, hook'u cooldown avantajında at; fenerle carry'yi kurtar.",
      "Hook ıskalanınca koridor baskısı düşer; yanlış engage carry'ni yalnız bırakabilir.",
      "Rakipte hook'u bloklayan minyon dalgası ve uzun menzilli poke varsa.",
      "Hook threat",
      "Picks and vision",
      "Playmaker peel",
    ),
    leona: row(
      "{u} ile seviye 2'de öldürücü engage sunar; dayanıklı ön saf ve zincir CC verir.",
      "{d} karşısında seviye 2'yi önce yakala, E ile girip Q stun'ı ekle; carry'nin takip ettiğinden emin ol.",
      "Engage sonrası geri çekilme yok; yanlış girişte carry'n geride kalır.",
      "Rakipte disengage, yavaşlatma ve uzun menzilli poke varsa.",
      "Level 2 all-in",
      "Engage picks",
      "Frontline engage",
    ),
    lulu: row(
      "{u} için kalkan, hız ve polymorph ile en güçlü peel seçeneklerinden biri; hyper-carry'yi büyütür.",
      "{d} karşısında E ile poke at, W'yi dalışa sakla; carry'nin farm'ını kalkanla koru.",
      "Engage gücü düşük; rakip erken all-in yaparsa koridoru kaybedebilirsin.",
      "Rakipte kolay engage eden tank support ve zincir CC varsa.",
      "Poke and shield",
      "Carry insurance",
      "Hyper-carry enabler",
    ),
    nautilus: row(
      "{u} ile hook ve point-click CC sayesinde güvenilir engage verir; ön safta dayanıklıdır.",
      "{d} karşısında hook'u minyon aralığından at; pasif kökünü all-in'de carry'nle birleştir.",
      "Hook ıskalanırsa yavaş kalır; erken all-in başarısızsa koridor kaybedilir.",
      "Rakipte hook'u engelleyen yoğun minyon dalgası ve disengage varsa.",
      "Hook all-in",
      "Pick setup",
      "Frontline CC",
    ),
    pyke: row(
      "{u} ile kill odaklı bir botlane kurar; ulti infazları takıma ek altın getirir.",
      "{d} karşısında hook'u çalıdan at, E stun'ı all-in'de kullan; görünmezlikle güvenli yaklaş.",
      "Dayanıklılığı düşük; yakalanırsa hızla ölür ve carry'sini yalnız bırakır.",
      "Rakipte tank ön saf ve kolay kalkan veren peel support varsa.",
      "Kill pressure",
      "Roams and picks",
      "Execute playmaker",
    ),
    milio: row(
      "{u} için cleanse benzeri ulti ve kalkanlarla güçlü peel verir; menzil artışı carry'yi güçlendirir.",
      "{d} karşısında Q ile engage'i durdur, kalkanları takasa sakla; carry'nin menzilini farm için kullan.",
      "Engage gücü yok; rakip öncelik kurarsa koridorda pasif kalırsın.",
      "Rakipte ulti'nin temizleyemediği burst ve erken agresyon varsa.",
      "Poke and shield",
      "Carry insurance",
      "Cleanse utility",
    ),
  },
};

type Has = (...tags: string[]) => boolean;

export function genericRiskWarning(has: Has): string {
  if (has("scaling")) return "Erken oyun görece zayıf; ilk 10 dakikada gereksiz risk alma, item spike bekle.";
  if (has("burst"))
    return "Tek seferlik burst penceresine bağımlı; ilk kombo ıskalanırsa fight değeri düşer.";
  if (has("dive", "assassins")) return "Pozisyon hatası cezası ağır; ön saf kırılmadan öne çıkma.";
  return "Takım kompozisyonuna göre esnek; peel/engage eksikliğinde risk artar.";
}

export function genericAvoid(has: Has, ap: boolean): string {
  if (ap) return "Yüksek MR dizilimi veya sürekli dive baskısı varsa.";
  if (has("dive", "assassins")) return "Takımında zaten yeterli engage/dive varsa (rol tekrarı).";
  return "Kompozisyon ihtiyacına uymayan durumlarda (takımda hasar tipi tekrarı, peel eksikliği).";
}

export interface GenericNames {
  champion: string;
  partner: string;
  lanePair: string;
  opponent: string;
}

export function genericPickReason(role: Role, has: Has, ap: boolean, n: GenericNames): string {
  const c = n.champion;
  switch (role) {
    case "Top":
      if (has("tanks", "front-to-back"))
        return `${c} takıma ön saf ve teamfight iskeleti verir; yan koridorda tek başına ayakta kalır.`;
      if (has("dive", "assassins"))
        return `${c} yan koridor baskısı ve dalış tehdidi ekler; kazandığı koridoru tüm haritaya taşıyabilir.`;
      return `${c} üst koridorda dengeli bir seçim; dalga yönetimiyle oyunu istikrarlı götürür.`;
    case "Jungle":
      if (has("engage", "dive", "assassins"))
        return `${c} erken gank baskısıyla koridorlara tempo taşır; skirmish'lerde inisiyatifi alır.`;
      if (has("tanks"))
        return `${c} objective kontrolü ve ön saf sağlar; takım fight iskeletini ormandan kurar.`;
      return `${c} verimli clear ve scaling ile ormanı stabil götürür; counter-gank penceresi geniştir.`;
    case "Mid":
      if (ap && has("poke"))
        return `${c} orta koridordan poke ve dalga önceliğiyle harita kontrolü sağlar; roam ve objective setup'ı güçlüdür.`;
      if (has("dive", "assassins"))
        return `${c} pick tehdidi ve roam baskısıyla yan koridorları açar; tek hedef eritme gücü yüksek.`;
      return `${c} orta koridorda dengeli bir kontrol seçimi; öncelikle jungle'ına oyun alanı yaratır.`;
    case "Support":
      if (has("engage"))
        return `${c} kill baskısı ve fight başlatma gücü getirir; agresif botlane ikilisinin motorudur.`;
      if (has("peel")) return `${c} carry'leri hayatta tutar; hyper-carry kompozisyonlarının sigortasıdır.`;
      return `${c} menzil/poke baskısıyla koridoru yönetir; vizyon önceliğiyle harita kontrolü sağlar.`;
    default:
      if (ap)
        return `${c} botlane'de AP tehdit ekler: takım hasar profili AD ağırlıklıysa rakip zırh yığamaz. ${n.partner} ile menzil/poke baskısı kur.`;
      if (has("front-to-back"))
        return `${c} sürdürülebilir DPS'i front-to-back kompozisyona uyar; ${n.partner} koruyabildiği sürece tavanı yüksek.`;
      return `${c} bu draft için dengeli bir seçim; ${n.partner} ile standart botlane planı uygulanır.`;
  }
}

export function genericLanePlan(role: Role, has: Has, n: GenericNames): string {
  const o = n.opponent;
  const d = n.lanePair;
  switch (role) {
    case "Top":
      if (has("poke"))
        return `${o} karşısında menzil avantajıyla dalga arkasından takas al; TP'yi erken harcama.`;
      if (has("dive", "assassins"))
        return `${o} karşısında seviye 6 öncesi kısa takaslarla HP baskısı kur; jungle görünmeden all-in'e girme.`;
      return `${o} karşısında dalgayı kule önünde dondurup rakibi farm'dan kes; TP'yi bot fight'lara sakla.`;
    case "Jungle":
      if (has("engage", "dive", "assassins"))
        return `${o} ile clear yarışına girme: seviye 3'te en itilmiş koridoru bas, tempoyu erken kur.`;
      return `${o} erken agresyon arayacaksa counter-gank pozisyonunda temizle; scuttle'ı vizyonla oyna, objective timer'larına full-clear yetiştir.`;
    case "Mid":
      if (has("poke"))
        return `${o} karşısında dalga önceliğini poke ile tut; öncelik sende olunca scuttle/roam'a in.`;
      if (has("dive", "assassins"))
        return `${o} karşısında 6'ya kadar farm-odaklı oyna; ult ile pick fırsatlarında yan koridorlara roam at.`;
      return `${o} karşısında dalgayı hızlı itip tempo üstünlüğü kur; kaybedilen takaslardan sonra jungler'ından peel iste.`;
    case "Support":
      if (has("engage"))
        return `${d} karşısında seviye 2 spike'ını ilk sen yakala; engage öncesi vizyonla flank güvenliği al.`;
      if (has("peel"))
        return `${d} karşısında cooldown'larını takas cevabına sakla; nehir vizyonunu erken kur, carry'nin farm'ını rahatlat.`;
      return `${d} karşısında poke üstünlüğünü minyon arkasından işle; itilmiş dalgada pixel brush vizyonunu unutma.`;
    default:
      if (has("poke"))
        return `${d} karşısında menzil avantajını kullan: dalga arkasından poke, all-in penceresi verme.`;
      if (has("dive", "assassins"))
        return `${d} karşısında erken tempo pencereleri ara; kill fırsatı yoksa dalgayı it, gereksiz kalma.`;
      return `${d} karşısında dalga kontrolüne öncelik ver; trade'leri support cooldown avantajıyla al.`;
  }
}

export function genericIdentity(role: Role, has: Has): AuthoredRow["identity"] {
  let early = has("poke") ? "Poke pressure" : has("dive") ? "Look for tempo" : "Standard lane";
  let mid = has("scaling") ? "Scale + farm" : has("dive") ? "Pick and skirmish" : "Skirmish windows";
  let late = has("scaling") ? "Late-game carry" : has("front-to-back") ? "Sustained DPS" : "Teamfight DPS";
  if (role === "Top" && has("tanks")) early = "Stable lane";
  if (role === "Jungle") early = has("engage", "dive") ? "Early gank tempo" : "Efficient clears";
  if (role === "Mid") mid = "Roam + objective setup";
  if (role === "Support") late = has("peel") ? "Carry insurance" : "Vision + utility";
  return { early, mid, late };
}
