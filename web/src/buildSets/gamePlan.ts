// The game plan for the intended champion: lock advice, enemy scan, item priorities, level-2 and
// first-base plan, enemy jungler, wave management, crowd control, flanks and the leading path;
// plus the team strength rows and the lane profile.
import { championInfo, championName, type Role } from "../data/champions/catalogue";
import { AP_ARCHETYPES, SUPPORT_CLASS_ARCHETYPES, archetypeFor } from "../builds/dynamicBuilds";
import { duoSynergyScore, synergyTableOr } from "./duoSynergy";
import {
  ccWeight,
  enemyChampions,
  laneEnemies,
  scanEnemyDraft,
  teamLockdown,
  type DraftRecord,
  type EnemyScan,
} from "./enemyScan";
import { itemPrioritiesFor, type ItemPriority } from "./itemPriorities";
import { certainEnemyAt, partnerLane } from "../draft/lanes";
import { itemPathsFor } from "./packages";
import { enemyCompRiskHeuristic, teamCompFitHeuristic } from "./pickHeuristics";
import { clamp, roundHalfUp } from "../util/rounding";
import { modeOfDraft, roleOfDraft } from "./runePages";
import { FIRST_BASE_TARGETS, STRONG_LANE_PUSH, junglerStyle } from "./scoringTables";
import { summonerSpellsFor } from "./spells";
import { tagSet, traitsOf } from "./traits";
import type { Translate } from "../i18n/fillTemplate";

export interface PickDecision {
  action: "lock" | "hover" | "consider-alternative";
  confidence: number;
  headline: string;
  reason: string;
}

export interface CcSource {
  champion: string;
  lane: string;
  severity: number;
}

export interface GamePlanReport {
  adc: string;
  enemyAdc: string | null;
  enemySupport: string | null;
  mode: string;
  guidanceScope: "full" | "composition-only" | "unavailable";
  modeLabel: string;
  pickDecision: PickDecision;
  compScan: EnemyScan;
  itemPriorities: ItemPriority[];
  wave: { level2Risk: number; level2Advice: string; firstBaseGold: number; firstBasePlan: string };
  jungle: {
    enemyJungler: string | null;
    archetype: "early-gank" | "full-clear" | "flexible";
    advice: string;
  };
  waveManagement: { style: "standard" | "cheater-recall" | "freeze"; advice: string };
  cc: {
    index: number;
    sources: CcSource[];
    cleanseAdvised: boolean;
    qssPriority: "core" | "situational" | "skip";
    advice: string;
  };
  flanks: Array<{ champion: string; lane: string; note: string }>;
  recommendedSet: { name: string; reason: string };
  aramNotes?: string[];
}

const MODE_LABELS: Readonly<Record<string, string>> = {
  sr: "Summoner's Rift",
  aram: "ARAM",
  mayhem: "ARAM: Mayhem",
  mayhemClassic: "Mayhem Classic",
  brawl: "Brawl",
  arena: "Arena",
  classic: "League Classic",
};
const ARAM_MODES: ReadonlySet<string> = new Set(["aram", "mayhem", "mayhemClassic"]);
const COMPOSITION_MODES: ReadonlySet<string> = new Set(["brawl", "arena", "classic"]);

const TEXT = {
  brawlPick:
    "Brawl için ölçülmüş seçim skoru yok; yalnız kilitli kadro ve doğrulanmış Guardian başlangıcı kullanılır.",
  unready: (mode: string) =>
    `${mode === "arena" ? "Arena" : "Classic"} için mod-yerel loadout ve maç planı motoru hazır değil.`,
  brawlCc:
    "Kilitli rakiplerin CC kaynakları listelenir; Brawl item veya büyü cevabı kanıt olmadan önerilmez.",
  brawlSet:
    "Guardian başlangıcı doğrulandı; devam sırası mod kazanma oranı değil, şampiyon arketipi rehberidir.",
  noLevel2: "Bu mod için seviye-2 koridor modeli uygulanmaz.",
  noBase: "Mağaza zamanlaması doğrulanmadı; altın hedefi üretilmedi.",
  noJungle: "Bu mod için Vadi ormancı rota tahmini uygulanmaz.",
  noWave: "Bu mod için Vadi dalga veya geri dönüş planı üretilmedi.",
  aramPoke: "Rakip poke ağır: can kalıntılarını (health relic) kaptırma; dalga netleme sonrası geri adım at.",
  aramEngage: "Rakip engage yoğun: arka hatta kal, flash'ı engage anı için sakla, CC'yi boşa harcama.",
  aramTanks: "Tank kompozisyon: anti-tank / %HP hasar eşyasına erken kay (Bork, Liandry, Black Cleaver).",
  aramMagic: "AP tehdit yüksek: Mercury's / MR item (Banshee / Maw / Force of Nature) planla.",
  aramPhysical: "AD tehdit yüksek: Plated Steelcaps + zırh (Zhonya / Randuin / GA) önceliklendir.",
  aramOwnEngage: "Takımında engage var: onların atlamasını takip et, tek başına öne çıkma.",
  aramOwnPoke: "Takım poke: kule altında yıprat, gereksiz all-in'den kaçın; snowball için ilk 2 kill kritik.",
  aramOwnNeutral: "Orta tempo: can kalıntısı kontrolü + ilk efsanevi item spike'ında takım savaşı ara.",
  aramCc: "CC indeksi yüksek: Cleanse / QSS / tenacity botu düşün; kilit CC'yi say.",
  aramSnowball: "ARAM'da snowball gerçek: ilk kan sonrası koridor baskısını bırakma, kule plakalarını zorla.",
  aramLevel2: "ARAM'da koridor 2. seviye baskısı yok — teamfight temposu ve can kalıntısı kontrolü önde.",
  aramBase: "İlk efsanevi item'a kadar gereksiz base atma; can kalıntısı + snowball öncelik.",
  aramJungle: "ARAM'da ormancı yok.",
  aramWave: "Dalga planı yok — minyon netleme + kule plakası + can kalıntısı üçgenini yönet.",
  aramCcCore: "CC yoğun ARAM: QSS / Cleanse / tenacity botu planla.",
  aramCcSituational: "Orta CC — durumsal tenacity / QSS.",
  aramCcSkip: "CC tehdidi düşük; hasar ve sustain eşyasına odaklan.",
  level2Jungle:
    "Rakip ormancı + orta koridor erken baskı kurabilir. İlk iki kamp sonrası nehir önceliğini ve karşı rotayı kontrol et.",
  level2High:
    "Rakip 2. seviyede çok agresif. İlk dalga biterken geride dur, 2. seviyeyi onların almasına izin ver ve koridoru kule altına çek.",
  level2Even: "2. seviye eşit tempoda. Minyon sayısını takip et; ilk kim 2 olursa kısa trade avantajı onda.",
  level2Low: "2. seviye baskısı düşük. İlk dalgayı sen it, 2. seviyeyi önce alıp ilk trade'i sen başlat.",
  ccSupport:
    "Bu rolde QSS yerine savunma botu/tenacity; enchanter veya catcher isen Mikael's Blessing planla.",
  ccAp: "AP rotasında Mercury's Treads, Banshee's Veil veya Zhonya ile CC/burst tehdidine cevap ver.",
  ccTank: "QSS bu arketipin ana rotasına uymuyor; savunma botu ve rol-geçerli dayanıklılık eşyası seç.",
  ccKnockups:
    "Rakip CC'si savrulmadan ibaret: QSS/Cleanse kaldırmaz. Kalkan (Banshee's / Edge of Night) ve konumlanma planla.",
  ccCleanse:
    "CC yoğunluğu çok yüksek. Arındır (Cleanse) almadıysan Cıva Yatağan (QSS) bu maçta 3. eşya olarak zorunlu.",
  ccCore: "CC yoğun. QSS'i 3. eşya sırasına planla.",
  ccSituational: "Orta seviye CC. Maç gidişatına göre QSS durumsal seçenek.",
  ccLow: "CC tehdidi düşük. Defansif slotu yaşam çalma/zırha ayırabilirsin.",
  flankAssassin: "9. dakikadan sonra yan çalılara derin görüş at; görüşsüz flank açısından gelir.",
  flankDive: "Ön saf kırıldığında sana dalabilir; teamfight pozisyonunu buna göre kur.",
  jungleSelf:
    "Rakip ormancının clear arketipine göre karşı rota, ilk nehir önceliği ve 3:00 görüş planını hazırla.",
  jungleEarly:
    "Rakip ormancı erken gankçı: 2:30-2:45 civarı alt koridorda olabilir. 2. dalga biterken nehir çalısına görüş bırak, koridoru fazla itme.",
  jungleFull:
    "Rakip ormancı tam temizlikçi: 6. seviyeye kadar ağır gank beklenmez. İlk 3-4 dakika koridorda daha agresif oynayabilirsin.",
  jungleFlexible:
    "Rakip ormancının rotası esnek. 3:00 ve 3:30 arası nehir görüşünü hazır tut, skorbordda ormancı seviyesini takip et.",
  waveJungle:
    "Dalga planı yerine clear temposunu yönet: kamp yenilenmelerini, ilk nehir hedefini ve en güçlü koridor önceliğini aynı pencerede eşleştir.",
  waveCheater:
    "3. dalgayı kuleye çarpıp (crash) ~450 altınla erken base at (Cheater Recall): Doran/Cull veya Uzun Kılıç ile koridora eşya avantajıyla dön.",
  waveFreeze:
    "Rakip ikili ölçekleniyor ama erken oyunu zayıf. Koridoru asla erken itme; 3. dalgadan itibaren kendi kulene yakın dondurup (freeze) rakibi farmdan soyutla.",
  waveStandard:
    "Standart dalga planı: dalgayı tempoya göre yönet, büyük dalga birikince crash + base penceresi ara.",
};

/** Lock only with high confidence and no heavy enemy threat. */
export function pickAction(confidence: number, scan: EnemyScan): PickDecision["action"] {
  const heavy = scan.burstCount >= 3 || scan.diveCount >= 3 || scan.ccIndex >= 8;
  if (confidence >= 78 && !heavy) return "lock";
  return confidence >= 68 ? "hover" : "consider-alternative";
}

const ACTION_KEYS = { lock: "lock", hover: "hover", "consider-alternative": "considerAlt" } as const;

export function pickDecisionFor(
  champion: string,
  draft: DraftRecord | null | undefined,
  translate: Translate,
  synergyTable?: unknown,
): PickDecision {
  const role = roleOfDraft(draft);
  const fit = teamCompFitHeuristic(champion, draft?.allyTags, draft?.enemyTags);
  const risk = enemyCompRiskHeuristic(champion, draft?.enemyTags);
  const lane = partnerLane(role);
  const partner = draft?.allyTeam?.find((seat) => seat?.lane === lane && seat.champion)?.champion;
  const synergy = partner
    ? duoSynergyScore(role, champion, lane, partner, synergyTableOr(synergyTable)).score
    : 60;
  const confidence = clamp(roundHalfUp(0.4 * fit + 0.32 * risk + 0.28 * synergy), 20, 96);
  const scan = scanEnemyDraft(draft);
  const action = pickAction(confidence, scan);
  return {
    action,
    confidence,
    headline: translate("report.pick.headline", {
      action: translate(`report.pick.action.${ACTION_KEYS[action]}`),
      champion: championName(champion),
    }),
    reason: translate("report.pick.reason", {
      fit,
      risk,
      synergy,
      tank: scan.tankCount,
      burst: scan.burstCount,
      dive: scan.diveCount,
      cc: scan.ccIndex,
    }),
  };
}

/** Once the pick is locked the headline says so; the engine's own advice stays in its action. */
export function lockedPickDecision(
  decision: PickDecision,
  champion: string,
  translate: Translate,
): PickDecision {
  return {
    ...decision,
    headline: translate("report.pick.headline", {
      action: translate("report.pick.action.locked"),
      champion: championName(champion),
    }),
  };
}

/** Enemies with their lanes: seated ones, then the unassigned ones. */
function enemySeats(draft: DraftRecord | null | undefined): Array<{ champion: string; lane: string }> {
  const seats = new Map<string, string>();
  for (const seat of draft?.enemyTeam ?? [])
    if (seat?.champion) seats.set(seat.champion, seat.lane ?? "Unassigned");
  return enemyChampions(draft).map((champion) => ({ champion, lane: seats.get(champion) ?? "Unassigned" }));
}

function ccSources(draft: DraftRecord | null | undefined): CcSource[] {
  return enemySeats(draft)
    .map((entry) => ({ ...entry, severity: ccWeight(entry.champion) }))
    .filter((entry) => entry.severity > 0)
    .sort((a, b) => b.severity - a.severity);
}

function tagsOfLaners(draft: DraftRecord | null | undefined) {
  return tagSet(laneEnemies(draft).flatMap((champion) => championInfo(champion).tags));
}

export function level2Risk(draft: DraftRecord | null | undefined): number {
  const has = tagsOfLaners(draft);
  let risk = 30;
  if (has("engage")) risk += 30;
  if (has("burst")) risk += 20;
  if (has("dive")) risk += 10;
  if (has("poke")) risk += 5;
  return Math.min(95, risk);
}

function firstBase(champion: string, role: Role, recallTarget: string | null) {
  const idealItem = recallTarget || "ilk core bileşeni";
  if (role === "Jungle")
    return { idealGold: 900, safeGold: 650, idealItem, safeItem: "Boots + küçük bileşen" };
  if (role === "Support")
    return {
      idealGold: 800,
      safeGold: 600,
      idealItem: "World Atlas geliştirmesi",
      safeItem: "Boots + Control Ward",
    };
  if (role === "ADC") {
    const row = FIRST_BASE_TARGETS.get(champion);
    if (row) return row;
    if (championInfo(champion).damageType === "AP")
      return {
        idealGold: 1300,
        safeGold: 1000,
        idealItem: "Lost Chapter",
        safeItem: "Amplifying Tome + Boots",
      };
    return { idealGold: 1300, safeGold: 1050, idealItem: "B.F. Sword", safeItem: "bileşen + Boots" };
  }
  return { idealGold: 1100, safeGold: 800, idealItem, safeItem: "Boots + küçük bileşen" };
}

function fixedReport(
  champion: string,
  draft: DraftRecord | null | undefined,
  mode: string,
  pathName: string | null,
): GamePlanReport {
  const brawl = mode === "brawl";
  const text = brawl ? TEXT.brawlPick : TEXT.unready(mode);
  const sources = ccSources(draft);
  return {
    adc: champion,
    enemyAdc: null,
    enemySupport: null,
    mode,
    guidanceScope: brawl ? "composition-only" : "unavailable",
    modeLabel: MODE_LABELS[mode] ?? mode,
    pickDecision: { action: "hover", confidence: 0, headline: text, reason: text },
    compScan: scanEnemyDraft(draft),
    itemPriorities: [],
    wave: { level2Risk: 0, level2Advice: TEXT.noLevel2, firstBaseGold: 0, firstBasePlan: TEXT.noBase },
    jungle: { enemyJungler: null, archetype: "flexible", advice: TEXT.noJungle },
    waveManagement: { style: "standard", advice: TEXT.noWave },
    cc: {
      index: sources.reduce((sum, entry) => sum + entry.severity, 0),
      sources,
      cleanseAdvised: false,
      qssPriority: "skip",
      advice: brawl ? TEXT.brawlCc : text,
    },
    flanks: [],
    recommendedSet: { name: pathName ?? "Standard DPS", reason: brawl ? TEXT.brawlSet : text },
  };
}

export function gamePlanReport(
  champion: string,
  draft: DraftRecord | null | undefined,
  translate: Translate,
  synergyTable?: unknown,
): GamePlanReport {
  const mode = modeOfDraft(draft);
  const role = roleOfDraft(draft);
  const path = itemPathsFor(champion, draft)[0] ?? null;
  if (COMPOSITION_MODES.has(mode)) return fixedReport(champion, draft, mode, path?.name ?? null);
  const scan = scanEnemyDraft(draft);
  const sources = ccSources(draft);
  const index = sources.reduce((sum, entry) => sum + entry.severity, 0);
  const archetype = archetypeFor(champion, role);
  const noQss = SUPPORT_CLASS_ARCHETYPES.has(archetype) || AP_ARCHETYPES.has(archetype);
  const spells = summonerSpellsFor(champion, draft);
  const hasCleanse = spells.includes("Cleanse");
  const lockdown = teamLockdown(draft);
  const common = {
    adc: champion,
    enemyAdc: certainEnemyAt(draft, role),
    enemySupport: certainEnemyAt(draft, partnerLane(role)),
    mode,
    modeLabel: MODE_LABELS[mode] ?? mode,
    pickDecision: pickDecisionFor(champion, draft, translate, synergyTable),
    compScan: scan,
    itemPriorities: itemPrioritiesFor(champion, draft),
  };

  if (ARAM_MODES.has(mode)) {
    const qssPriority = noQss ? "skip" : index >= 6 ? "core" : index >= 3 ? "situational" : "skip";
    const enemies = enemyChampions(draft).map(traitsOf);
    const notes: string[] = [];
    if (enemies.filter((e) => e.has("poke")).length >= 2) notes.push(TEXT.aramPoke);
    const engageTags = enemies.reduce(
      (sum, e) => sum + (e.has("engage") ? 1 : 0) + (e.has("dive") ? 1 : 0),
      0,
    );
    if (engageTags >= 2) notes.push(TEXT.aramEngage);
    if (scan.tankCount >= 2) notes.push(TEXT.aramTanks);
    else if (scan.magicThreats >= 3) notes.push(TEXT.aramMagic);
    else if (scan.physicalThreats >= 3) notes.push(TEXT.aramPhysical);
    const own = [
      ...(draft?.allyTeam ?? []).map((seat) => seat?.champion),
      ...(draft?.unassignedAllyChampions ?? []),
      champion,
    ].filter((name): name is string => !!name);
    const ownHas = tagSet(own.flatMap((name) => championInfo(name).tags));
    notes.push(
      ownHas("engage", "dive") ? TEXT.aramOwnEngage : ownHas("poke") ? TEXT.aramOwnPoke : TEXT.aramOwnNeutral,
    );
    if (index >= 6) notes.push(TEXT.aramCc);
    if (notes.length < 2) notes.push(TEXT.aramSnowball);
    return {
      ...common,
      guidanceScope: "composition-only",
      wave: { level2Risk: 0, level2Advice: TEXT.aramLevel2, firstBaseGold: 0, firstBasePlan: TEXT.aramBase },
      jungle: { enemyJungler: null, archetype: "flexible", advice: TEXT.aramJungle },
      waveManagement: { style: "standard", advice: TEXT.aramWave },
      cc: {
        index,
        sources,
        cleanseAdvised: index >= 6 && hasCleanse,
        qssPriority,
        advice:
          qssPriority === "core"
            ? TEXT.aramCcCore
            : qssPriority === "situational"
              ? TEXT.aramCcSituational
              : TEXT.aramCcSkip,
      },
      flanks: [],
      recommendedSet: path
        ? {
            name: path.name,
            reason: `ARAM · ${path.name} (tank ${scan.tankCount}, burst ${scan.burstCount}, CC ${scan.ccIndex}).`,
          }
        : { name: "Standard DPS", reason: "ARAM standard fallback." },
      aramNotes: notes,
    };
  }

  const risk = level2Risk(draft);
  const jungler = role === "Jungle";
  const level2Advice = jungler
    ? TEXT.level2Jungle
    : risk >= 60
      ? TEXT.level2High
      : risk >= 45
        ? TEXT.level2Even
        : TEXT.level2Low;
  const target = firstBase(champion, role, path?.firstRecallTarget ?? null);
  const firstBaseGold = risk >= 60 ? target.safeGold : target.idealGold;
  const firstBasePlan = jungler
    ? `İlk clear sonrası ${target.safeGold}-${target.idealGold} altın aralığında base at; tempo kaybetmeden ${target.idealItem} hedefle.`
    : risk >= 60
      ? `Bu koridorda ${target.idealGold} altın (${target.idealItem}) için zorlamak riskli. ${target.safeGold} altında ${target.safeItem} odaklı erken base planla.`
      : `Koridor izin veriyor: ${target.idealGold} altında ${target.idealItem} hedefle, dalga senin lehine kilitliyken base at.`;

  const cleanseAdvised = index >= 6 && lockdown.cleanseable && hasCleanse;
  const qssPriority =
    noQss || !lockdown.quicksilver ? "skip" : index >= 6 ? "core" : index >= 3 ? "situational" : "skip";
  const ccAdvice = SUPPORT_CLASS_ARCHETYPES.has(archetype)
    ? TEXT.ccSupport
    : AP_ARCHETYPES.has(archetype)
      ? TEXT.ccAp
      : (archetype === "tank_engage" || archetype === "engage_support") && index >= 3
        ? TEXT.ccTank
        : !lockdown.quicksilver && index >= 3
          ? TEXT.ccKnockups
          : cleanseAdvised
            ? TEXT.ccCleanse
            : qssPriority === "core"
              ? TEXT.ccCore
              : qssPriority === "situational"
                ? TEXT.ccSituational
                : TEXT.ccLow;

  const flanks = enemySeats(draft).flatMap(({ champion: enemy, lane }) => {
    const e = traitsOf(enemy);
    if (e.has("assassins")) return [{ champion: enemy, lane, note: TEXT.flankAssassin }];
    if (e.has("dive") && lane !== "ADC" && lane !== "Support")
      return [{ champion: enemy, lane, note: TEXT.flankDive }];
    return [];
  });

  const enemyJungler = certainEnemyAt(draft, "Jungle");
  const style = junglerStyle(enemyJungler) ?? "flexible";
  const jungleAdvice = jungler
    ? TEXT.jungleSelf
    : style === "early-gank"
      ? TEXT.jungleEarly
      : style === "full-clear"
        ? TEXT.jungleFull
        : TEXT.jungleFlexible;

  const laners = tagsOfLaners(draft);
  const quietLane = !laners("engage", "burst");
  const waveStyle = jungler
    ? "standard"
    : STRONG_LANE_PUSH.has(champion) && quietLane
      ? "cheater-recall"
      : (laners("scaling") || (laners("sustain") && laners("peel"))) && quietLane
        ? "freeze"
        : "standard";
  const waveAdvice = jungler
    ? TEXT.waveJungle
    : waveStyle === "cheater-recall"
      ? TEXT.waveCheater
      : waveStyle === "freeze"
        ? TEXT.waveFreeze
        : TEXT.waveStandard;

  return {
    ...common,
    guidanceScope: "full",
    wave: { level2Risk: risk, level2Advice, firstBaseGold, firstBasePlan },
    jungle: { enemyJungler, archetype: style, advice: jungleAdvice },
    waveManagement: { style: waveStyle, advice: waveAdvice },
    cc: { index, sources, cleanseAdvised, qssPriority, advice: ccAdvice },
    flanks,
    recommendedSet: path
      ? {
          name: path.name,
          reason: `${path.name} leads after live scan (${scan.tankCount} tank, ${scan.burstCount} burst, ${scan.diveCount} dive, CC ${scan.ccIndex}) · confidence ${path.confidence}.`,
        }
      : { name: "Standard DPS", reason: "Standard DPS fallback." },
  };
}

export interface StrengthRow {
  label: string;
  ally: number;
  enemy: number;
}

function teamChampions(
  seats: DraftRecord["allyTeam"],
  extra: readonly string[] | null | undefined,
): string[] {
  return [...(seats ?? []).map((seat) => seat?.champion), ...(extra ?? [])].filter(
    (name): name is string => typeof name === "string" && name !== "",
  );
}

function adRatio(champions: readonly string[]): number {
  if (champions.length === 0) return 50;
  const values = champions.map((champion) => {
    const damage = championInfo(champion).damageType;
    return damage === "AD" ? 90 : damage === "AP" ? 10 : damage === "Mixed" ? 50 : 30;
  });
  return roundHalfUp(values.reduce((sum, value) => sum + value, 0) / values.length);
}

export function teamStrengthRows(draft: DraftRecord | null | undefined) {
  const rowsFor = (tags: readonly string[] | null | undefined) => {
    const T = tagSet(tags);
    let early = 50;
    if (T("engage")) early += 12;
    if (T("poke")) early += 10;
    if (T("burst")) early += 8;
    if (T("scaling")) early -= 8;
    if (T("front-to-back")) early -= 2;
    if (T("tanks")) early -= 4;
    let late = 50;
    if (T("engage")) late += 4;
    if (T("poke")) late -= 2;
    if (T("scaling")) late += 18;
    if (T("front-to-back")) late += 12;
    if (T("tanks")) late += 8;
    early = clamp(early, 25, 92);
    late = clamp(late, 25, 92);
    return [
      early,
      roundHalfUp((early + late) / 2),
      late,
      T("peel", "tanks") ? 74 : 52,
      T("engage", "dive") ? 76 : 50,
    ];
  };
  const ally = rowsFor(draft?.allyTags);
  const enemy = rowsFor(draft?.enemyTags);
  const labels = ["Early strength", "Mid strength", "Late strength", "Frontline / peel", "Pick / engage"];
  return {
    rows: labels.map((label, index): StrengthRow => ({
      label,
      ally: ally[index] ?? 0,
      enemy: enemy[index] ?? 0,
    })),
    adRatioAlly: adRatio(teamChampions(draft?.allyTeam, draft?.unassignedAllyChampions)),
    adRatioEnemy: adRatio(teamChampions(draft?.enemyTeam, draft?.unassignedEnemyChampions)),
  };
}

export interface LaneProfile {
  adc: string;
  enemyAdc: string | null;
  enemySupport: string | null;
  tradingStyle: string;
  killThreat: number;
  safety: number;
  stance: string;
}

export function laneProfile(champion: string, draft: DraftRecord | null | undefined): LaneProfile {
  const role = roleOfDraft(draft);
  const base = {
    adc: champion,
    enemyAdc: certainEnemyAt(draft, role),
    enemySupport: certainEnemyAt(draft, partnerLane(role)),
  };
  if (modeOfDraft(draft) !== "sr") {
    return {
      ...base,
      tradingStyle: "Bu mod için Vadi koridor modeli uygulanmaz.",
      killThreat: 0,
      safety: 0,
      stance: "Mod-yerel veri yok; koridor veya ilk-base tavsiyesi üretilmedi.",
    };
  }
  const c = traitsOf(champion);
  const laners = tagsOfLaners(draft);
  let threat = 40;
  if (laners("engage", "dive")) threat += c.immobile ? 28 : 14;
  if (laners("assassins")) threat += c.immobile ? 14 : 6;
  if (laners("burst")) threat += 8;
  threat = Math.min(92, threat);
  const poke = laners("poke");
  const allIn = laners("engage", "dive");
  return {
    ...base,
    tradingStyle: poke
      ? "Poke lane — kısa trade pencereleri, minyon arkasında dur"
      : allIn
        ? "All-in tehdidi — uzun trade alma, cooldown say"
        : "Nötr lane — eşit trade, wave önceliği belirleyici",
    killThreat: threat,
    safety: Math.max(20, 100 - threat - (poke && c.immobile ? 8 : 0)),
    stance: poke
      ? "Component spike'a kadar pasif farm; sustain öncelikli ilk base."
      : allIn
        ? "2. seviye penceresini say; flash'lı all-in'lere karşı minyon avantajıyla oyna."
        : "Wave kontrolü sende; 3. dalga slow push sonrası ilk trade'i sen başlat.",
  };
}
