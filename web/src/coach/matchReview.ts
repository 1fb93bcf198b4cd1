// The post-game review of one match, written in Turkish from its slice and the coach's goals,
// and the key numbers of its creep-score and gold timeline.
import type { CoachGoal } from "./coachProfile";
import type { MatchSlice, Phase } from "./matchSlice";

export interface MatchReview {
  champion: string;
  biggestMistakes: string[];
  strongestHabits: string[];
  nextMatchGoals: string[];
  csTimelineSummary: string;
  deathPatternSummary: string;
  championAdvice: string;
  fromMatchData: boolean;
}

export interface TimelinePoint {
  minute: number;
  cs: number;
  gold: number;
}

type Bands = Record<Phase, number>;
const REVIEW_BANDS: Readonly<Record<string, Bands | null>> = {
  BOTTOM: { early: 6.5, mid: 6.8, late: 6.5 },
  MIDDLE: { early: 6.2, mid: 6.5, late: 6 },
  TOP: { early: 5.8, mid: 6, late: 5.5 },
  JUNGLE: { early: 4.8, mid: 5, late: 4.5 },
  UTILITY: null,
};
const OTHER_BANDS: Bands = { early: 6, mid: 6, late: 5.5 };
const LIST_LIMIT = 3;

const bandsOf = (role: string): Bands | null => (role in REVIEW_BANDS ? REVIEW_BANDS[role]! : OTHER_BANDS);
const segmentOf = (slice: MatchSlice, phase: Phase) =>
  slice.segments.find((segment) => segment.segment === phase && segment.minutes > 0) ?? null;
const resultWord = (slice: MatchSlice) => (slice.win ? "Galibiyet" : "Mağlubiyet");
const scoreOf = (slice: MatchSlice) => `${slice.kills}/${slice.deaths}/${slice.assists}`;
const minutesOf = (slice: MatchSlice) => Math.round(slice.durationMin ?? 0);
const signed = (value: number) => (value > 0 ? `+${value}` : String(value));
const wholePercent = (value: number) => Math.round(value * 100);

/** The template review a champion starts from: only the champion, every text left to the slice. */
export function templateReview(champion: string): MatchReview {
  return {
    champion,
    biggestMistakes: [],
    strongestHabits: [],
    nextMatchGoals: [],
    csTimelineSummary: "",
    deathPatternSummary: "",
    championAdvice: "",
    fromMatchData: false,
  };
}

function mistakes(slice: MatchSlice, bands: Bands | null): string[] {
  const early = segmentOf(slice, "early");
  const mid = segmentOf(slice, "mid");
  const list: string[] = [];
  if (bands && early && early.minutes >= 5 && early.csPerMin < bands.early)
    list.push(
      `İlk 7 dk: ${early.csPerMin} CS/dk — rol bandı ~${bands.early}; ilk üç dalgayı kaybetmeden farm'a öncelik ver.`,
    );
  if (bands && early && mid && mid.csPerMin + 1.5 < early.csPerMin)
    list.push(
      `7-14 dk: tempo ${early.csPerMin} → ${mid.csPerMin} CS/dk düştü; mid-rotasyonlarda yan dalgayı itmeden ayrılma.`,
    );
  if (slice.deaths >= 6)
    list.push(
      `${slice.deaths} ölüm (${scoreOf(slice)}) — objektif öncesi 60 sn'yi reset/vizyon için ayır; force trade'leri kes.`,
    );
  else if (!slice.win && slice.deaths >= 4)
    list.push(`Kayıpta ${slice.deaths} ölüm — gerideyken all-in yerine scaling ve yan harita temposu seç.`);
  if (slice.laneGoldDiffAt14 !== null && slice.laneGoldDiffAt14 <= -500) {
    const against = slice.laneOpponentChampion ? `${slice.laneOpponentChampion} karşısında ` : "";
    list.push(
      `14. dk koridor: ${against}${slice.laneGoldDiffAt14} altın geride — erken dalga kontrolü + güvenli farm ile açığı erken kapat.`,
    );
  }
  if (slice.killParticipation !== null && slice.killParticipation < 0.4 && (slice.durationMin ?? 0) >= 18)
    list.push(
      `Takım savaşı katılımı %${wholePercent(slice.killParticipation)} — objektif öncesi rotasyonlarda takımla topla, split'i zamanla.`,
    );
  if (list.length === 0)
    list.push(
      `${resultWord(slice)} (${scoreOf(slice)}, ${minutesOf(slice)} dk) — kritik hata kümesi yok; bir sonraki maçta aynı disiplini koru, güç spike'ında daha agresif ol.`,
    );
  return list.slice(0, LIST_LIMIT);
}

function habits(slice: MatchSlice, bands: Bands | null): string[] {
  const early = segmentOf(slice, "early");
  const late = segmentOf(slice, "late");
  const list: string[] = [];
  if (bands && early && early.csPerMin >= bands.early + 0.5)
    list.push(`Erken farm güçlü: ${early.csPerMin} CS/dk (ilk ${early.minutes} dk).`);
  if (bands && late && late.csPerMin >= bands.late)
    list.push(`Geç oyun farm'ı korundu: ${late.csPerMin} CS/dk (14+).`);
  if (slice.deaths <= 3 && (slice.durationMin ?? 0) >= 20)
    list.push(`Ölüm disiplini iyi: maç boyu ${slice.deaths} ölüm.`);
  if (slice.laneGoldDiffAt14 !== null && slice.laneGoldDiffAt14 >= 500) {
    const against = slice.laneOpponentChampion ? `${slice.laneOpponentChampion}'e karşı ` : "";
    list.push(`Koridor baskısı: 14. dk ${against}+${slice.laneGoldDiffAt14} altın önde.`);
  }
  if (slice.killParticipation !== null && slice.killParticipation >= 0.6)
    list.push(`Takım savaşı katılımı yüksek: %${wholePercent(slice.killParticipation)}.`);
  if (slice.win && slice.assists >= slice.kills)
    list.push(`Takım dövüşü katkısı: ${slice.assists} asist — front-to-back veya peele uyumlu.`);
  if (list.length === 0)
    list.push(
      `${slice.championName} ile ${resultWord(slice)}: temel metrikler dengeli — tutarlı maçlar biriktirerek koç profili netleşir.`,
    );
  return list.slice(0, LIST_LIMIT);
}

function nextGoals(slice: MatchSlice, goals: readonly CoachGoal[], bands: Bands | null): string[] {
  if (goals.length > 0)
    return goals.slice(0, LIST_LIMIT).map((goal) => {
      const state = goal.met === true ? "✓ bu maçta" : goal.met === false ? "✗ bu maçta kaçtı" : "izle";
      return `${goal.text} (${state})`;
    });
  const list: string[] = [];
  const early = segmentOf(slice, "early");
  if (early && bands)
    list.push(
      `Sonraki maç hedefi: ilk 7 dk ≥ ${Math.max(early.csPerMin + 0.4, bands.early).toFixed(1)} CS/dk.`,
    );
  else if (slice.role === "UTILITY")
    list.push("Sonraki maç: 0-14 dk en az 2 vision score spike (kontrol ward + sweep).");
  list.push(`Ölüm tavanı: ≤ ${Math.max(2, slice.deaths - 1)} (bu maç: ${slice.deaths}).`);
  list.push("Objektif öncesi dalgayı it, sonra vizyon/reset — force etme.");
  return list.slice(0, LIST_LIMIT);
}

function csSummary(slice: MatchSlice): string {
  const parts: string[] = [];
  if (slice.csAt7 !== null) parts.push(`CS@7 ${slice.csAt7}`);
  if (slice.csAt14 !== null) parts.push(`CS@14 ${slice.csAt14}`);
  for (const [phase, label] of [
    ["early", "0-7: "],
    ["mid", "7-14: "],
    ["late", "14+: "],
  ] as const) {
    const segment = segmentOf(slice, phase);
    if (segment) parts.push(`${label}${segment.csPerMin} CS/dk`);
  }
  if (slice.laneGoldDiffAt14 !== null) parts.push(`koridor@14 ${signed(slice.laneGoldDiffAt14)} altın`);
  return parts.length > 0
    ? `Canlı dilim: ${parts.join(" · ")}.`
    : "Timeline dilimi üretilemedi — skor tablosu özeti kullanılıyor.";
}

export function reviewFromSlice(slice: MatchSlice, goals: readonly CoachGoal[]): MatchReview {
  const bands = bandsOf(slice.role);
  return {
    ...templateReview(slice.championName),
    biggestMistakes: mistakes(slice, bands),
    strongestHabits: habits(slice, bands),
    nextMatchGoals: nextGoals(slice, goals, bands),
    csTimelineSummary: csSummary(slice),
    deathPatternSummary:
      slice.deaths === 0
        ? "Bu maçta ölüm yok — temizlik korunmuş."
        : `${slice.deaths} ölüm, ${scoreOf(slice)}. ${slice.win ? "Galibiyette bile" : "Kayıpta"} ölüm zamanlamasını objektif pencerelerine göre yeniden oku.`,
    championAdvice: `${slice.championName}: ${resultWord(slice)} · ${minutesOf(slice)} dk · ${scoreOf(slice)}. Güç spike'ına göre item yolunu koru; bir sonraki maçta koç hedeflerini üstte takip et.`,
    fromMatchData: true,
  };
}

export function reviewHighlight(slice: MatchSlice): { titleKey: string; text: string } | null {
  const gold = slice.laneGoldDiffAt14;
  if (gold !== null && gold >= 500)
    return {
      titleKey: "coach.highlightTitleLead",
      text: `14. dakikada koridor rakibine karşı +${gold} Gold öne geçtin ve harita temposunu domine ettin.`,
    };
  if (gold !== null && gold <= -500)
    return {
      titleKey: "coach.highlightTitleBehind",
      text: `14. dakikada koridor rakibine karşı ${gold} Gold geriye düştün; dalga kontrolü ve güvenli farma öncelik ver.`,
    };
  if (slice.killParticipation !== null && slice.killParticipation >= 0.6)
    return {
      titleKey: "coach.highlightTitleKp",
      text: `Takım savaşlarında %${wholePercent(slice.killParticipation)} Kill Participation ile ekibinin ana harita ve skor motoru oldun.`,
    };
  if (slice.deaths <= 2)
    return {
      titleKey: "coach.highlightTitleDiscipline",
      text: `Maçı sadece ${slice.deaths} ölümle tamamlayarak mükemmel bir pozisyon alma ve hayatta kalma disiplini sergiledin.`,
    };
  return null;
}

export interface TimelineNumbers {
  cs10: number | null;
  cs15: number | null;
  finalGold: number | null;
  csPerMin: string | null;
}

export function timelineNumbers(points: readonly TimelinePoint[]): TimelineNumbers {
  if (points.length === 0) return { cs10: null, cs15: null, finalGold: null, csPerMin: null };
  const sorted = [...points].sort((a, b) => a.minute - b.minute);
  const last = sorted[sorted.length - 1]!;
  const at = (minute: number) => (sorted.find((point) => point.minute === minute) ?? last).cs;
  return {
    cs10: at(10),
    cs15: at(15),
    finalGold: last.gold,
    csPerMin: last.minute > 0 ? (last.cs / last.minute).toFixed(1) : "0",
  };
}

/** Points from the service answer: a list of {minute, cs, gold}; anything else is no points. */
export function timelinePointsOf(answer: unknown): TimelinePoint[] {
  const list = Array.isArray(answer) ? answer : [];
  return list
    .filter(
      (point): point is TimelinePoint =>
        typeof point === "object" &&
        point !== null &&
        [point.minute, point.cs, point.gold].every(
          (value) => typeof value === "number" && Number.isFinite(value),
        ),
    )
    .map(({ minute, cs, gold }) => ({ minute, cs, gold }));
}
