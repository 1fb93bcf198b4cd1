// The fixed tables the pick, ban and plan scorers read: typical win rates, default patch
// strengths, demo comfort, scaling, anti-tank sets, weight presets, jungler styles, first-base
// targets and lane-push strength.
import { clamp, roundHalfUp } from "../util/rounding";
import { DEFAULT_PATCH_STRENGTHS, numbers } from "./defaultStrengths";

const names = (text: string): ReadonlySet<string> => new Set(text.trim().split(/\s+/));

/** Typical win percent of 97 champions. */
export const BASE_WIN_RATES: ReadonlyMap<string, number> = numbers(
  "jinx 59, ashe 55, kaisa 59, ezreal 53, caitlyn 57, jhin 51, miss-fortune 52, smolder 50, varus 49, xayah 48, " +
    "sivir 47, tristana 49, lucian 46, draven 49, vayne 47, aphelios 45, zeri 45, samira 49, twitch 46, kog-maw 46, " +
    "seraphine 48, ziggs 44, nilah 46, kalista 41, lee-sin 53, viego 54, jarvan-iv 51, vi 49, nocturne 49, kayn 51, " +
    "khazix 49, amumu 50, sejuani 47, zac 46, belveth 46, nidalee 45, graves 46, master-yi 52, warwick 50, " +
    "hecarim 46, lillia 46, kindred 45, ahri 55, orianna 50, syndra 49, viktor 51, azir 45, yasuo 54, yone 53, " +
    "akali 53, zed 52, sylas 51, hwei 47, leblanc 48, annie 47, cassiopeia 45, twisted-fate 46, galio 47, " +
    "taliyah 44, fizz 47, aatrox 54, garen 52, darius 56, jax 51, renekton 48, ornn 48, ksante 48, camille 50, " +
    "fiora 48, sett 49, malphite 50, mordekaiser 48, riven 47, irelia 46, gwen 46, sion 46, urgot 44, yorick 46, " +
    "nautilus 55, leona 54, thresh 50, lulu 53, milio 51, nami 50, karma 48, pyke 51, rakan 47, blitzcrank 53, " +
    "rell 48, alistar 47, janna 47, soraka 48, lux 49, brand 49, xerath 46, bard 44, senna 48",
);

export const UNKNOWN_PATCH_STRENGTH = 74;

export const winRateToStrength = (percent: number): number =>
  clamp(roundHalfUp(74 + (percent - 50) * 1.2), 0, 100);

/** The table strength of a champion: its converted base win rate, else its default, else 74. */
export function tablePatchStrength(champion: string): number {
  const rate = BASE_WIN_RATES.get(champion);
  if (rate !== undefined) return winRateToStrength(rate);
  return DEFAULT_PATCH_STRENGTHS.get(champion) ?? UNKNOWN_PATCH_STRENGTH;
}

/** Comfort for ADC players without any personal data. */
export const DEMO_COMFORT: ReadonlyMap<string, number> = numbers(
  "jhin 88, miss-fortune 84, ashe 82, jinx 79, smolder 75",
);

export const SCALING_TABLE: ReadonlyMap<string, number> = numbers(
  "jinx 94, smolder 92, ashe 78, jhin 72, miss-fortune 70, caitlyn 74, draven 68, kaisa 90, ezreal 82, " +
    "ziggs 78, seraphine 84, swain 78, karthus 90, brand 74, veigar 92, cassiopeia 88, hwei 82, syndra 80",
);

export const ANTI_TANK: ReadonlySet<string> = names(
  "aatrox ambessa amumu aurelion-sol camille chogath evelynn gnar gragas hwei illaoi jax jayce kalista kled " +
    "kog-maw lillia malzahar monkey-king nasus ornn pantheon poppy rek-sai sett shen shyvana singed sion " +
    "skarner smolder tahm-kench trundle udyr varus vayne vi warwick yorick zaahen zac",
);

export const WIDER_ANTI_TANK: ReadonlySet<string> = new Set([
  ...ANTI_TANK,
  ...names("kaisa twitch kindred belveth fiora gwen"),
]);

export type WeightPreset = "personal" | "balanced" | "meta";

export interface Weights {
  comfort: number;
  synergy: number;
  lane: number;
  teamFit: number;
  enemyRisk: number;
  scaling: number;
  patch: number;
  confidence: number;
}

export const WEIGHT_KEYS: readonly (keyof Weights)[] = [
  "comfort",
  "synergy",
  "lane",
  "teamFit",
  "enemyRisk",
  "scaling",
  "patch",
  "confidence",
];

const weightRow = (values: readonly number[]): Weights =>
  Object.fromEntries(WEIGHT_KEYS.map((key, index) => [key, values[index] ?? 0])) as unknown as Weights;

export const WEIGHT_PRESETS: Readonly<Record<WeightPreset, Weights>> = {
  personal: weightRow([0.32, 0.14, 0.14, 0.13, 0.11, 0.08, 0.05, 0.03]),
  balanced: weightRow([0.17, 0.15, 0.16, 0.16, 0.13, 0.1, 0.09, 0.04]),
  meta: weightRow([0.06, 0.13, 0.15, 0.15, 0.12, 0.11, 0.22, 0.06]),
};

export type JunglerStyle = "early-gank" | "full-clear";

export const EARLY_GANK_JUNGLERS: ReadonlySet<string> = names(
  "vi rengar shaco xin-zhao jarvan-iv elise lee-sin nidalee pantheon briar ivern poppy taliyah warwick",
);
export const FULL_CLEAR_JUNGLERS: ReadonlySet<string> = names(
  "evelynn fiddlesticks karthus hecarim shyvana udyr master-yi graves lillia kayn brand amumu zyra",
);

export function junglerStyle(champion: string | null | undefined): JunglerStyle | null {
  if (!champion) return null;
  if (EARLY_GANK_JUNGLERS.has(champion)) return "early-gank";
  return FULL_CLEAR_JUNGLERS.has(champion) ? "full-clear" : null;
}

export interface FirstBaseTarget {
  idealGold: number;
  safeGold: number;
  idealItem: string;
  safeItem: string;
}

const target = (idealGold: number, safeGold: number, idealItem: string, safeItem: string) => ({
  idealGold,
  safeGold,
  idealItem,
  safeItem,
});

export const FIRST_BASE_TARGETS: ReadonlyMap<string, FirstBaseTarget> = new Map([
  ["jhin", target(1300, 1100, "B.F. Sword", "Serrated Dirk / Boots + Long Sword")],
  ["jinx", target(1300, 1050, "B.F. Sword", "Noonquiver bileşenleri")],
  ["ashe", target(1050, 900, "Noonquiver", "Boots + Long Sword")],
  ["miss-fortune", target(1300, 1000, "B.F. Sword", "Pickaxe + pots")],
  ["smolder", target(1100, 900, "Sheen bileşeni", "Boots + Dual Daggers")],
]);

export const STRONG_LANE_PUSH: ReadonlySet<string> = names(
  "caitlyn jinx smolder ziggs karthus seraphine hwei",
);
