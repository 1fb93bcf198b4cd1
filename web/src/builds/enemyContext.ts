// The enemy composition as the generator reads it, the boots it calls for and its summary line.
import { AP_ARCHETYPES, type Archetype } from "./archetypeTables";

export interface EnemyContext {
  tankCount: number;
  burstCount: number;
  diveCount: number;
  sustainCount: number;
  ccIndex: number;
  physicalThreats: number;
  magicThreats: number;
  filledEnemy: number;
  allyAdCount: number;
  allyApCount: number;
  allyApDeficit: boolean;
  pokeCount?: number;
  laneCc?: number;
  laneBurst?: number | boolean;
  laneDamage?: string;
  laneOpponent?: string | null;
  teamTenacity?: boolean;
  teamQuicksilver?: boolean;
  laneQuicksilver?: boolean;
  teamCleanseable?: boolean;
  laneCleanseable?: boolean;
}

export interface ReadContext {
  tankCount: number;
  burstCount: number;
  diveCount: number;
  sustainCount: number;
  ccIndex: number;
  physicalThreats: number;
  magicThreats: number;
  filledEnemy: number;
  allyApDeficit: boolean;
  pokeCount: number;
  laneCc: number;
  laneBurst: boolean;
  laneDamageAp: boolean;
  laneOpponent: string | null;
  teamTenacity: boolean;
  teamQuicksilver: boolean;
  laneQuicksilver: boolean;
  teamCleanseable: boolean;
  laneCleanseable: boolean;
}

const count = (value: unknown, max = Number.MAX_SAFE_INTEGER): number =>
  typeof value === "number" && Number.isFinite(value) ? Math.min(max, Math.max(0, Math.round(value))) : 0;

/** Whole, non-negative counts; anything unreadable reads as 0 or off. */
export function normalizeContext(context: Partial<EnemyContext> | null | undefined): ReadContext {
  const source: Partial<EnemyContext> = context && typeof context === "object" ? context : {};
  return {
    tankCount: count(source.tankCount),
    burstCount: count(source.burstCount),
    diveCount: count(source.diveCount),
    sustainCount: count(source.sustainCount),
    ccIndex: count(source.ccIndex),
    physicalThreats: count(source.physicalThreats),
    magicThreats: count(source.magicThreats),
    filledEnemy: count(source.filledEnemy, 5),
    allyApDeficit: source.allyApDeficit === true,
    pokeCount: count(source.pokeCount),
    laneCc: count(source.laneCc),
    laneBurst: source.laneBurst === true || count(source.laneBurst) > 0,
    laneDamageAp: source.laneDamage === "AP",
    laneOpponent:
      typeof source.laneOpponent === "string" && source.laneOpponent !== "" ? source.laneOpponent : null,
    teamTenacity: source.teamTenacity !== false,
    teamQuicksilver: source.teamQuicksilver === true,
    laneQuicksilver: source.laneQuicksilver === true,
    teamCleanseable: source.teamCleanseable === true,
    laneCleanseable: source.laneCleanseable === true,
  };
}

const MERCURY = "Mercury’s Treads";
const STEELCAPS = "Plated Steelcaps";

/** Boots against the enemy damage once two enemies are known, else the template's. */
export function chooseBoots(archetype: Archetype, templateBoots: string, context: ReadContext): string {
  if (context.filledEnemy < 2) return templateBoots;
  const {
    physicalThreats: physical,
    magicThreats: magic,
    burstCount: burst,
    diveCount: dive,
    ccIndex: cc,
  } = context;
  if (cc >= 6 && context.teamTenacity) return MERCURY;
  const physicalPressure = physical >= 3 || (physical >= 2 && (burst >= 1 || dive >= 1));
  const magicPressure = magic >= 3 || (magic >= 2 && (burst >= 1 || cc >= 5));
  const heavyFocus = burst >= 2 || dive >= 2;
  if (archetype === "tank_engage" || archetype === "catcher" || archetype === "engage_support") {
    if (magicPressure) return MERCURY;
    if (physicalPressure) return STEELCAPS;
  } else if (archetype === "enchanter") {
    if (magicPressure && cc >= 5) return MERCURY;
    if (physicalPressure && heavyFocus) return STEELCAPS;
  } else if (AP_ARCHETYPES.has(archetype)) {
    if (physicalPressure && heavyFocus) return STEELCAPS;
    if (magicPressure && cc >= 6) return MERCURY;
  } else {
    if (physicalPressure && (burst >= 1 || dive >= 1)) return STEELCAPS;
    if (magicPressure) return MERCURY;
  }
  return templateBoots;
}

export function contextSummary(context: ReadContext): string {
  const parts: string[] = [];
  if (context.tankCount >= 1) parts.push(`${context.tankCount} tank`);
  if (context.burstCount >= 1) parts.push(`${context.burstCount} burst`);
  if (context.diveCount >= 1) parts.push(`${context.diveCount} dive`);
  if (context.sustainCount >= 1) parts.push(`${context.sustainCount} iyileştirme`);
  if (context.ccIndex >= 5) parts.push(`CC ${context.ccIndex}`);
  if (context.allyApDeficit) parts.push("Takım AP eksikliği");
  const body = parts.length > 0 ? parts.join(" · ") : "Dengeli rakip kompozisyonu";
  const known = context.filledEnemy > 0 ? ` (${context.filledEnemy}/5 rakip)` : " (Taslak bekleniyor)";
  return `Canlı Draft AI: ${body}${known}.`;
}
