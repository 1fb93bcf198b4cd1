// The relic rows of the native HUD: stat anvils in Mayhem modes, and augments as well in Arena.
import type { NativeHudRelicRow } from "../api/hud";
import { isMelee } from "../builds/championRange.generated";
import { championIdByName, championInfo } from "../data/champions/catalogue";
import { gameModeProfile } from "../data/gameModes";
import { loadArenaAugments, type ArenaAugment } from "./arenaAugments";
import { powerPicks, readPowerPrefs } from "./powerPrefs";
import { rankAnvils } from "./statAnvils";

const AP_WORDS = ["ability power", "magic damage", "ability haste", "magic penetration", "mana"];
const AD_WORDS = [
  "attack damage",
  "attack speed",
  "critical strike",
  "crit ",
  "on-hit",
  "lethality",
  "armor penetration",
];
const UTILITY_WORDS = ["ability haste", "heal", "shield", "mana"];
const TANK_WORDS = [
  "armor",
  "magic resist",
  "max health",
  "health regener",
  "tenacity",
  "immobiliz",
  "shield",
];
const SUPPORT_WORDS = ["heal", "shield", "ally", "allies"];
const MELEE_WORDS = ["omnivamp", "life steal", "lifesteal", "move speed", "movement speed"];

function augmentKeywords(champion: string, planIsAp: boolean): string[] {
  const id = championIdByName(champion) ?? champion;
  if (championIdByName(id) === null) return [];
  const info = championInfo(id);
  const words: string[] = [];
  if (planIsAp) words.push(...AP_WORDS);
  else {
    if (info.damageType === "AD" || info.damageType === "Mixed") words.push(...AD_WORDS);
    if (info.damageType === "AP" || info.damageType === "Mixed") words.push(...AP_WORDS);
    if (info.damageType === "Utility") words.push(...UTILITY_WORDS);
  }
  const classes = info.riotTags ?? [];
  if (classes.includes("Tank")) words.push(...TANK_WORDS);
  if (classes.includes("Support")) words.push(...SUPPORT_WORDS);
  if (isMelee(id)) words.push(...MELEE_WORDS);
  return words;
}

/** The apiNames of the augments whose English description speaks to the champion's build. */
export async function relevantAugments(champion: string, planIsAp: boolean): Promise<Set<string>> {
  try {
    const words = augmentKeywords(champion, planIsAp);
    if (words.length === 0) return new Set();
    const english = await loadArenaAugments("en");
    return new Set(
      english
        .filter((augment) => words.some((word) => augment.description.toLowerCase().includes(word)))
        .map((augment) => augment.apiName),
    );
  } catch {
    return new Set();
  }
}

export interface PowerRowsInput {
  champion: string | null;
  mode: string | null;
  planItems: readonly string[];
  planIsAp: boolean;
  locale: string;
  translate: (key: string) => string;
}

export async function powerRows(input: PowerRowsInput): Promise<NativeHudRelicRow[]> {
  const { champion, mode, translate } = input;
  const profile = gameModeProfile(mode);
  if (!champion || !mode || !profile || (!profile.powers.statAnvil && !profile.powers.augment)) return [];
  const rows: NativeHudRelicRow[] = [];
  if (profile.powers.statAnvil) {
    const picks = powerPicks(readPowerPrefs("anvil"), champion);
    for (const anvil of rankAnvils(champion, input.planItems, input.planIsAp, picks)) {
      const stat =
        anvil.stat === "hybrid"
          ? `${translate("anvil.stat.hybrid")} ${anvil.variant ?? ""}`.trim()
          : translate(`anvil.stat.${anvil.stat}`);
      rows.push({
        label: `${translate(`anvil.tier.${anvil.tier}`)} ${stat}`,
        augment: false,
        picked: picks.has(anvil.id),
      });
    }
  }
  if (mode === "arena") {
    try {
      const relevant = await relevantAugments(champion, input.planIsAp);
      const picks = powerPicks(readPowerPrefs("augment"), champion);
      const picked = (augment: ArenaAugment) => picks.has(augment.apiName) || picks.has(String(augment.id));
      const augments = (await loadArenaAugments(input.locale))
        .filter((augment) => relevant.has(augment.apiName))
        .sort((a, b) => Number(picked(b)) - Number(picked(a)) || a.name.localeCompare(b.name))
        .slice(0, 5);
      for (const augment of augments)
        rows.push({ label: augment.name, augment: true, picked: picked(augment) });
    } catch {
      // Without the augment catalogue the HUD shows the anvils alone.
    }
  }
  return rows;
}
