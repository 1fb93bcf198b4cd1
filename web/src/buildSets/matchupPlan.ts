// One-line lane plan for the player's champion against the lane opponent: a written plan for the
// pairs we know well, else advice put together from both champions' traits.
import { championInfo, type CompositionTag } from "../data/champions/catalogue";

export type PlanLanguage = "tr" | "en";

export interface LanePlan {
  text: string;
  source: "authored" | "derived";
}

type Texts = Readonly<Record<PlanLanguage, string>>;

const pair = (tr: string, en: string): Texts => ({ tr, en });

export const AUTHORED_LANE_PLANS: Readonly<Record<string, Readonly<Record<string, Texts>>>> = {
  darius: {
    teemo: pair(
      "İlk 3 seviye takas etme, kule altında kal; 6’dan sonra ganka oyna.",
      "Do not trade before level 3, hold under tower; play for ganks after 6.",
    ),
  },
  caitlyn: {
    draven: pair(
      "Menzilini kullan, Q ile poke’la; tuzakla all-in’ini boz, balta topluyorken yaklaşma.",
      "Use your range, poke with Q; break his all-in with a trap and never step up while he stacks axes.",
    ),
    jinx: pair(
      "Seviye 1-9 arası tempoyu sen kur; Jinx ölçeklenmeden kule al.",
      "Own the tempo from level 1-9; take the tower before Jinx scales.",
    ),
  },
  jinx: {
    caitlyn: pair(
      "Erken all-in’den kaç, dalgayı güvenli farmla; ilk item sonrası takas aç.",
      "Avoid the early all-in, farm safe; start trading after your first item.",
    ),
  },
  ashe: {
    "miss-fortune": pair(
      "W ile dalga geçme, poke’unu ye\u00adme; ulti ile engage’i sen başlat.",
      "Do not shove with W, dodge her poke; start the fight yourself with ult.",
    ),
  },
  yasuo: {
    malzahar: pair(
      "Rüzgâr duvarını ulti için sakla; askerlerine karşı yaklaşma.",
      "Save windwall for his ult; do not step up against his voidlings.",
    ),
  },
  garen: {
    darius: pair(
      "Q ile yavaşlamayı kır, E ile takas et; kanaması 5 iken geri çekil.",
      "Cleanse the slow with Q and trade with E; back off at 5 bleed stacks.",
    ),
  },
  lux: {
    zed: pair(
      "E’yi kaçış için sakla, dalgayı kule altına çek; 6’dan sonra yalnız durma.",
      "Save E to escape and hold the wave near tower; never stand alone after 6.",
    ),
  },
};

export const ENEMY_TAG_ADVICE: ReadonlyArray<readonly [CompositionTag, Texts]> = [
  [
    "assassins",
    pair(
      "Görüş al ve yalnız kalma; 6’dan sonra tek başına koridorda durma.",
      "Get vision and never walk alone; do not sit in lane solo after 6.",
    ),
  ],
  [
    "burst",
    pair(
      "Menzilini koru, patlama penceresinden sonra takas et.",
      "Keep your distance and trade only after the burst window.",
    ),
  ],
  [
    "engage",
    pair(
      "Pozisyonunu koru, açılışı yeme; boş kalınca ceza ver.",
      "Hold position, do not get caught; punish the missed engage.",
    ),
  ],
  [
    "dive",
    pair(
      "Kule altına güvenme; yardım gelmeden geri çekil.",
      "Tower is not safety here; back off before help arrives.",
    ),
  ],
  [
    "poke",
    pair(
      "Poke’unu yeme, dalgayı kule altında karşıla; cooldown’da yaklaş.",
      "Dodge the poke and meet the wave under tower; step up on his cooldown.",
    ),
  ],
  [
    "sustain",
    pair(
      "Uzun takas kaybettirir; kısa ve sert takas yap.",
      "Long trades lose here; keep them short and hard.",
    ),
  ],
  [
    "tanks",
    pair(
      "Erken tempo senin; kule ve obje almadan geç oyuna bırakma.",
      "The early tempo is yours; take towers before the late game arrives.",
    ),
  ],
  [
    "scaling",
    pair("Ölçeklenmesine izin verme, erken baskı kur.", "Do not let it scale — apply early pressure."),
  ],
  [
    "peel",
    pair(
      "Angajmanı zorlamayın, öncelik hedefini ayır.",
      "Do not force the engage; separate the priority target.",
    ),
  ],
  [
    "front-to-back",
    pair("Ön saftan uzak dur, arka sıraya ulaş.", "Stay off the front line and reach the back line."),
  ],
];

export const OWN_TAG_ADVICE: ReadonlyArray<readonly [CompositionTag, Texts]> = [
  ["poke", pair("Poke üstünlüğünü kullan", "Use your poke advantage")],
  ["scaling", pair("Güvenli farmla ölçeklen", "Farm safe and scale")],
  ["engage", pair("Açılışı sen seç", "Pick the engage yourself")],
  ["dive", pair("Kısa pencerede dal", "Dive in the short window")],
  ["burst", pair("Patlama penceresini bekle", "Wait for your burst window")],
  ["assassins", pair("Yan koridora dön", "Roam to the side lanes")],
  ["sustain", pair("Uzun takasa oyna", "Play for long trades")],
  ["tanks", pair("Ön saftan bas", "Press from the front line")],
];

function firstAdvice(table: typeof OWN_TAG_ADVICE, champion: string, language: PlanLanguage): string | null {
  const tags = championInfo(champion).tags;
  const row = table.find(([tag]) => tags.includes(tag));
  return row ? row[1][language] : null;
}

export function lanePlan(
  champion: string | null | undefined,
  opponent: string | null | undefined,
  language: PlanLanguage = "tr",
): LanePlan | null {
  if (!champion || !opponent || champion === opponent) return null;
  const lang: PlanLanguage = language === "en" ? "en" : "tr";
  const authored = Object.hasOwn(AUTHORED_LANE_PLANS, champion) ? AUTHORED_LANE_PLANS[champion] : undefined;
  const texts = authored && Object.hasOwn(authored, opponent) ? authored[opponent] : undefined;
  if (texts) return { text: texts[lang], source: "authored" };
  const own = firstAdvice(OWN_TAG_ADVICE, champion, lang);
  const enemy = firstAdvice(ENEMY_TAG_ADVICE, opponent, lang);
  if (own === null && enemy === null) return null;
  return { text: [own, enemy].filter((part): part is string => part !== null).join("; "), source: "derived" };
}
