// Hand-written mastery tips and duo combos for a few marksmen, in Turkish like the app's other
// fixed coaching texts.
import type { Role } from "../data/champions/catalogue";
import type { AbilitySlot } from "./abilities";

export interface MasteryTip {
  champion: string;
  slot: AbilitySlot;
  abilityName: string;
  title: string;
  steps: string[];
  caution?: string;
}

export interface DuoStep {
  actor: "self" | "partner";
  key: string;
  text: string;
}

export interface DuoCombo {
  champion: string;
  partner: string;
  partnerRole: Role;
  title: string;
  steps: DuoStep[];
  breaks?: string;
}

export const MASTERY_TIPS: readonly MasteryTip[] = [
  {
    champion: "jhin",
    slot: "E",
    abilityName: "Ölümcül Tuzak",
    title: "Tuzağı kaçış yoluna kur",
    steps: [
      "Rakibin geri çekileceği çalının girişine ya da dar geçide tuzak bırak.",
      "Kovalamada tuzağı rakibin önüne at; ezilen tuzak yavaşlatıp W için zaman kazandırır.",
      "Dalga temizlerken tuzağı minyon kümesinin ortasına koyarak son vuruşu kolaylaştır.",
    ],
  },
  {
    champion: "jhin",
    slot: "W",
    abilityName: "Ölüm Sanatı",
    title: "İşaretli hedefe uzun menzilli kök",
    steps: [
      "Önce takım arkadaşının ya da senin vuruşunla hedefin işaretlenmesini bekle.",
      "W'yu işaretli rakibe çizgi boyunca, araya minyon girmeyecek açıdan at.",
      "Kök tuttuğunda dördüncü mermini ve E'yi aynı hedefe harca.",
    ],
    caution: "İşaretsiz hedefe atılan W yalnızca hasar verir; kök beklerken boşa harcama.",
  },
  {
    champion: "jhin",
    slot: "R",
    abilityName: "Perde Çağrısı",
    title: "Son atışı kaçan hedefe sakla",
    steps: [
      "Ultiyi güvenli bir mesafeden, görüş olan bir koridora doğru aç.",
      "İlk üç atışı yavaşlatma için kullan, hedef kaçmaya başlayınca hızlı ateş etme.",
      "Dördüncü kritik atışı canı en az olan ya da duvara sıkışan rakibe ayır.",
    ],
    caution: "Ulti sırasında hareket edemezsin; kanatta bekleyen suikastçıyı görmeden açma.",
  },
  {
    champion: "caitlyn",
    slot: "W",
    abilityName: "Yakalama Kapanı",
    title: "Kapanları önceden diz",
    steps: [
      "Koridorda kule önüne ve çalı girişlerine iki kapan bırakıp alanı kontrol et.",
      "Rakip destek ileri atıldığında kapanı tam ayağının altına kur.",
      "Kapana yakalanan hedefe kafadan atış için hemen temel saldırı yap.",
    ],
  },
  {
    champion: "caitlyn",
    slot: "E",
    abilityName: "90 Kalibre Ağ",
    title: "Ağ ile geri sıçra ve vur",
    steps: [
      "Üstüne atlayan rakibe doğru E at; seni geriye iter ve onu yavaşlatır.",
      "Ağ isabet ederse hemen temel saldırı yaparak güçlendirilmiş kafadan atışı kullan.",
      "Savunmada kullanmayacaksan E-W-Q sırası ile kısa bir tuzak kombosu kur.",
    ],
    caution: "E tek kaçış aracın; saldırı için harcadıktan sonra geri çekilme hattını düşün.",
  },
  {
    champion: "caitlyn",
    slot: "P",
    abilityName: "Kafadan Atış",
    title: "Çalı vuruşlarıyla pasifi doldur",
    steps: [
      "Çalıda beklerken yapılan saldırılar pasifi iki kat hızlı doldurur.",
      "Pasif hazır olduğunda rakibin son vuruş için yaklaşmasını bekle.",
      "Güçlendirilmiş atışı uzun menzilden rakip şampiyona at, minyona harcama.",
    ],
  },
  {
    champion: "miss-fortune",
    slot: "R",
    abilityName: "Mermi Yağmuru",
    title: "Kontrol altındaki rakiplere aç",
    steps: [
      "Takım arkadaşın sersemletme ya da kök uyguladıktan hemen sonra ultiyi başlat.",
      "Koni içine en çok rakibi alacak açıyı seç; duvarın önündeki dar alanları tercih et.",
      "Kanal sürerken yerinden oynama, tamamlandığında geri çekil.",
    ],
    caution: "Kanal kesilince bekleme süresi boşa gider; ileri atılan rakibi önce tuzakla durdur.",
  },
  {
    champion: "miss-fortune",
    slot: "E",
    abilityName: "Kurşun Yağmuru",
    title: "Alanı daralt",
    steps: [
      "E'yi rakibin kaçış yoluna at ve onu yavaşlatan bölgeye it.",
      "Ultiden önce E kullanıp hedefleri koni içinde tut.",
      "Dalga temizlemede son darbeyi almak için düşük canlı minyon grubuna kullan.",
    ],
  },
  {
    champion: "miss-fortune",
    slot: "Q",
    abilityName: "Çift Atış",
    title: "Sekmeyi minyon üzerinden yap",
    steps: [
      "Rakip şampiyonun arkasında duran, canı düşük minyonu seç.",
      "Q'yu minyona at; minyon ölürse ikinci mermi kritik vurarak rakibe seker.",
      "Sekme açısını, rakip minyonun tam arkasında kalacak biçimde ayarla.",
    ],
  },
  {
    champion: "jinx",
    slot: "E",
    abilityName: "Alev Çeneleri",
    title: "Tuzakları kaçışı kapatmak için kullan",
    steps: [
      "Üzerine atlayan rakibin ineceği noktaya E'yi önceden at.",
      "Destek birini sabitlediğinde E'yi tam hedefin ayağına bırak.",
      "Kule altı savunmada tuzakları kapı girişine yerleştir.",
    ],
    caution: "Tuzaklar kurulana kadar kısa bir gecikme vardır; hareketli hedefe uzaktan atma.",
  },
  {
    champion: "jinx",
    slot: "Q",
    abilityName: "Değiş Tokuş!",
    title: "Silahı duruma göre değiştir",
    steps: [
      "Koridorda son vuruş için mini tabancayı, dalga temizleme için roketatarı kullan.",
      "Roketatarla menzil avantajını kullanıp rakibe güvenli vuruş yap.",
      "Mana azaldığında mini tabancaya geçerek saldırı hızı birikimini koru.",
    ],
  },
  {
    champion: "jinx",
    slot: "P",
    abilityName: "Heyecanlandım!",
    title: "Sıfırlamalarla takım savaşını sürdür",
    steps: [
      "Takım savaşında en yakın, güvenli hedefe vurarak katkı sağla.",
      "Bir katılım aldığında kazandığın hareket hızıyla yeni bir pozisyona geç.",
      "Hızlanmışken arka hattaki rakiplere ulaşıp zinciri büyüt.",
    ],
    caution: "Pasif seni öne çeker; tehlike bitmeden ön hatta koşmak ölüm getirir.",
  },
  {
    champion: "ashe",
    slot: "R",
    abilityName: "Büyülü Kristal Ok",
    title: "Uzun menzilli açılış ya da kurtarma",
    steps: [
      "Harita çapındaki oku, yalnız kalan ya da koridor değiştiren rakibe at.",
      "Ormancının baskın yapacağı koridorda rakibi sersemletip çatışmayı başlat.",
      "Takım savaşında üzerine atlayan suikastçıyı durdurmak için kısa mesafeden kullan.",
    ],
  },
  {
    champion: "ashe",
    slot: "W",
    abilityName: "Yaylım",
    title: "Konik atışla dürt",
    steps: [
      "Rakip son vuruş almaya yaklaştığında W'yu koni ortasına at.",
      "Yavaşlayan hedefe pasifinden yararlanarak temel saldırılarla devam et.",
      "Dalga temizlemek için minyonlara, dürtmek için şampiyonlara öncelik ver.",
    ],
  },
];

export const DUO_COMBOS: readonly DuoCombo[] = [
  {
    champion: "miss-fortune",
    partner: "amumu",
    partnerRole: "Jungle",
    title: "Mumya sarılır, mermiler yağar",
    steps: [
      { actor: "partner", key: "Q", text: "Amumu bandajla hedefe atlar ve yakalar." },
      { actor: "partner", key: "R", text: "Ulti ile tüm rakipleri yerinde dondurur." },
      { actor: "self", key: "E+R", text: "Miss Fortune yavaşlatıp kanal ultisini aynı kümeye açar." },
    ],
    breaks: "Amumu ultisi erken biterse rakipler koniden çıkar; kanalı kesmeye hazır ol.",
  },
  {
    champion: "miss-fortune",
    partner: "leona",
    partnerRole: "Support",
    title: "Güneş tutar, yağmur başlar",
    steps: [
      { actor: "partner", key: "E", text: "Leona hedefe atılır ve onu kökler." },
      { actor: "partner", key: "Q", text: "Kalkan vuruşuyla sersemletmeyi uzatır." },
      { actor: "self", key: "R", text: "Miss Fortune sabit kalan hedeflere ultisini boşaltır." },
    ],
  },
  {
    champion: "jinx",
    partner: "thresh",
    partnerRole: "Support",
    title: "Kanca ve tuzak zinciri",
    steps: [
      { actor: "partner", key: "Q", text: "Thresh kancayla rakibi yakalar." },
      { actor: "self", key: "E", text: "Jinx tuzakları hedefin ayağına bırakır." },
      { actor: "self", key: "W", text: "Kök tutan hedefe Zap! ile yavaşlatma ekler." },
    ],
    breaks: "Kanca ıskalarsa tuzakları boşa atma; bir sonraki fırsatı bekle.",
  },
  {
    champion: "jinx",
    partner: "nautilus",
    partnerRole: "Support",
    title: "Çapa ve roketler",
    steps: [
      { actor: "partner", key: "Q", text: "Nautilus çapayı atıp hedefe çekilir." },
      { actor: "self", key: "E", text: "Jinx kaçış yolunu tuzaklarla kapatır." },
      { actor: "self", key: "Q", text: "Roketatara geçip alan hasarıyla çatışmayı bitirir." },
    ],
  },
  {
    champion: "jhin",
    partner: "nautilus",
    partnerRole: "Support",
    title: "Sabit hedefe dördüncü mermi",
    steps: [
      { actor: "partner", key: "R", text: "Nautilus ultisiyle hedefi havaya kaldırır." },
      { actor: "self", key: "W", text: "Jhin işaretli hedefi uzun menzilden kökler." },
      { actor: "self", key: "E", text: "Tuzak ve dördüncü mermiyle hasarı tamamlar." },
    ],
    breaks: "W işaret ister; Nautilus'un vuruşu ya da senin temel saldırın önce işaretlemeli.",
  },
  {
    champion: "jhin",
    partner: "lulu",
    partnerRole: "Support",
    title: "Güçlendirilmiş sanatçı",
    steps: [
      { actor: "partner", key: "E", text: "Lulu Jhin'e kalkan verir." },
      { actor: "partner", key: "W", text: "Hareket hızı artışıyla Jhin'i doğru konuma taşır." },
      { actor: "self", key: "R", text: "Jhin güvenli mesafeden ultisini açar." },
    ],
  },
  {
    champion: "caitlyn",
    partner: "morgana",
    partnerRole: "Support",
    title: "Kök üstüne kapan",
    steps: [
      { actor: "partner", key: "Q", text: "Morgana karanlık bağla hedefi uzun süre kökler." },
      { actor: "self", key: "W", text: "Caitlyn kapanı tam hedefin üzerine kurar." },
      { actor: "self", key: "Q", text: "Kafadan atış ve Piltover Barışçısı ile hasarı bitirir." },
    ],
    breaks: "Rakip büyü kalkanı taşıyorsa kök tutmaz; kapanı erken harcama.",
  },
  {
    champion: "caitlyn",
    partner: "leona",
    partnerRole: "Support",
    title: "Tuttuğunu bırakma",
    steps: [
      { actor: "partner", key: "E", text: "Leona hedefe atılır." },
      { actor: "self", key: "W", text: "Caitlyn kapanı sersemleyen hedefe bırakır." },
      { actor: "self", key: "E", text: "Ağ ile yavaşlatıp kafadan atışı tetikler." },
    ],
  },
  {
    champion: "ashe",
    partner: "braum",
    partnerRole: "Support",
    title: "Buz ve yumruk",
    steps: [
      { actor: "self", key: "R", text: "Ashe büyülü okla hedefi sersemletir." },
      { actor: "partner", key: "Q", text: "Braum donmuş hedefe Kış Isırığı atar." },
      { actor: "self", key: "W", text: "Ashe'nin yavaşlatan vuruşları Braum pasifini hızla doldurur." },
    ],
    breaks: "Braum kalkanı önündeyken okların geçmez; açıyı kalkanın yanından seç.",
  },
];

export const masteryTipsOf = (champion: string): MasteryTip[] =>
  MASTERY_TIPS.filter((tip) => tip.champion === champion);

export const duoCombosOf = (champion: string): DuoCombo[] =>
  DUO_COMBOS.filter((combo) => combo.champion === champion);
