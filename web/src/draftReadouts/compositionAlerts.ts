// Composition alerts: what the two teams' champions say the player's side lacks or must answer.
import { partnerLane } from "../draft/lanes";
import { championInfo, championName } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import { hasTag, slotAt, teamChampions, withSelected } from "./teams";

export interface CompAlert {
  id: string;
  severity: "good" | "info" | "warning";
  titleKey: string;
  bodyKey: string;
  params?: Record<string, string | number>;
}

export const ALLIN_BOT_CARRIES = [
  "draven",
  "samira",
  "lucian",
  "nilah",
  "kalista",
  "tristana",
  "miss-fortune",
  "kaisa",
] as const;
export const AP_SUGGESTIONS = [
  "ziggs",
  "seraphine",
  "brand",
  "swain",
  "hwei",
  "veigar",
  "karthus",
  "kaisa",
  "corki",
] as const;
export const HEALING_CHAMPIONS: ReadonlySet<string> = new Set([
  "Aatrox",
  "Briar",
  "DrMundo",
  "Hecarim",
  "Illaoi",
  "Kayn",
  "Nami",
  "Olaf",
  "Samira",
  "Senna",
  "Seraphine",
  "Sona",
  "Soraka",
  "Swain",
  "Sylas",
  "Taric",
  "Vladimir",
  "Volibear",
  "Warwick",
  "Yuumi",
  "Yone",
]);

const MAX_DUO_DAMAGE_TEAM = 4;

const heals = (champion: string) =>
  HEALING_CHAMPIONS.has(champion) ||
  HEALING_CHAMPIONS.has(championInfo(champion).riotId) ||
  hasTag(champion, "sustain");

function duoAlert(
  draft: DraftState,
  allies: ReturnType<typeof withSelected>,
  selected: string | null,
): CompAlert | null {
  const role = draft.playerRole;
  if (role !== "ADC" && role !== "Support") return null;
  const partner = slotAt(allies, partnerLane(role))?.champion;
  if (!partner) return null;
  if (hasTag(partner, "engage", "dive")) {
    const pick = selected ?? slotAt(draft.allyTeam, role)?.champion ?? null;
    const allIn =
      pick !== null &&
      ((ALLIN_BOT_CARRIES as readonly string[]).includes(pick) || hasTag(pick, "dive", "engage", "burst"));
    return {
      id: "duo_engage",
      severity: allIn ? "good" : "info",
      titleKey: "matrix.duoEngageTitle",
      bodyKey: allIn ? "matrix.duoEngagePickBody" : "matrix.duoEngageBody",
      params: {
        partner: championName(partner),
        carries: ALLIN_BOT_CARRIES.filter((id) => id !== partner)
          .slice(0, 3)
          .map((id) => championName(id))
          .join(", "),
        pick: pick ? championName(pick) : "",
      },
    };
  }
  const params = { partner: championName(partner) };
  if (hasTag(partner, "peel", "sustain"))
    return {
      id: "duo_peel",
      severity: "info",
      titleKey: "matrix.duoPeelTitle",
      bodyKey: "matrix.duoPeelBody",
      params,
    };
  if (hasTag(partner, "poke"))
    return {
      id: "duo_poke",
      severity: "info",
      titleKey: "matrix.duoPokeTitle",
      bodyKey: "matrix.duoPokeBody",
      params,
    };
  return null;
}

function damageAlert(draft: DraftState, allies: readonly string[]): CompAlert | null {
  if (allies.length < 3) return null;
  const count = { AD: 0, AP: 0, Mixed: 0 };
  for (const name of allies) {
    const type = championInfo(name).damageType;
    if (type === "AD" || type === "AP" || type === "Mixed") count[type] += 1;
  }
  if (count.AP === 0 && count.AD + count.Mixed / 2 >= 3) {
    const bot = draft.playerRole === "ADC" || draft.playerRole === "Mid" || draft.playerRole === "Support";
    return {
      id: "damage_ad_skew",
      severity: "warning",
      titleKey: "matrix.adSkewTitle",
      bodyKey: bot ? "matrix.adSkewBotBody" : "matrix.adSkewBody",
      params: {
        n: count.AD,
        picks: AP_SUGGESTIONS.slice(0, 3)
          .map((id) => championName(id))
          .join(", "),
      },
    };
  }
  if (count.AD === 0 && count.AP + count.Mixed / 2 >= 3) {
    return {
      id: "damage_ap_skew",
      severity: "warning",
      titleKey: "matrix.apSkewTitle",
      bodyKey: "matrix.apSkewBody",
      params: { n: count.AP },
    };
  }
  return null;
}

function teamAlert(
  allies: readonly string[],
  enemies: readonly string[],
  enemyTags: readonly string[],
): CompAlert | null {
  if (allies.length < 2 || enemies.length < 2) return null;
  const threats = ["dive", "assassins", "burst"].filter((tag) => enemyTags.includes(tag)).length;
  if (threats < 2) return null;
  if (!allies.some((name) => hasTag(name, "engage", "dive")))
    return {
      id: "team_need_engage",
      severity: "warning",
      titleKey: "matrix.needEngageTitle",
      bodyKey: "matrix.needEngageBody",
    };
  const frontline = allies.some(
    (name) =>
      hasTag(name, "tanks", "peel") ||
      (championInfo(name).riotTags ?? []).some((tag) => tag === "Tank" || tag === "Fighter"),
  );
  if (!frontline)
    return {
      id: "team_need_frontline",
      severity: "warning",
      titleKey: "matrix.needFrontTitle",
      bodyKey: "matrix.needFrontBody",
    };
  return null;
}

export function compositionAlerts(draft: DraftState | null, selected: string | null): CompAlert[] {
  if (!draft) return [];
  const allySlots = withSelected(draft, selected);
  const allies = teamChampions(allySlots, draft.unassignedAllyChampions);
  const enemies = teamChampions(draft.enemyTeam, draft.unassignedEnemyChampions);
  const alerts: CompAlert[] = [];

  if (allies.length >= 3) {
    const magic = allies.filter((name) => {
      const info = championInfo(name);
      return info.damageType === "AP" || info.role === "Mid";
    }).length;
    if (magic === 0)
      alerts.push({
        id: "missing_ap",
        severity: "warning",
        titleKey: "compAlert.missingApTitle",
        bodyKey: "compAlert.missingApDesc",
      });
  }

  const healers = enemies.filter(heals);
  if (healers.length > 0) {
    alerts.push({
      id: "anti_heal_required",
      severity: healers.length >= 2 ? "warning" : "info",
      titleKey: "compAlert.antiHealTitle",
      bodyKey: "compAlert.antiHealDesc",
      params: { names: healers.map((id) => championName(id)).join(", "), n: healers.length },
    });
  }

  const enemyTags = [...new Set(enemies.flatMap((name) => championInfo(name).tags as string[]))];
  const capped = [
    duoAlert(draft, allySlots, selected),
    damageAlert(draft, allies),
    teamAlert(allies, enemies, enemyTags),
  ]
    .filter((alert): alert is CompAlert => alert !== null)
    .slice(0, MAX_DUO_DAMAGE_TEAM);
  return [...alerts, ...capped];
}

/** Which icon an alert shows. */
export const alertIcon = (alert: CompAlert): "duo" | "damage" | "team" =>
  alert.id.startsWith("duo_") ? "duo" : alert.id.startsWith("damage_") ? "damage" : "team";
