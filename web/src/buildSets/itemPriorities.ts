// Item priorities against this enemy team: the role path's first buys, then the answers the
// enemy scan calls for, then the path's situational items; six at most, no repeats, no clashes.
import {
  AP_ARCHETYPES,
  SUPPORT_CLASS_ARCHETYPES,
  archetypeFor,
  itemNormalForm,
  itemsClash,
  type Archetype,
} from "../builds/dynamicBuilds";
import { scanEnemyDraft, teamLockdown, type DraftRecord } from "./enemyScan";
import { itemPathsFor } from "./packages";
import { roleOfDraft } from "./runePages";

export interface ItemPriority {
  item: string;
  priority: "core" | "early" | "situational";
  reason: string;
}

const MAX_PRIORITIES = 6;
const SKIRMISHERS: ReadonlySet<Archetype> = new Set(["bruiser", "juggernaut", "assassin_ad"]);

class PriorityList {
  readonly items: ItemPriority[] = [];
  constructor(private readonly pathOrder: readonly string[]) {}

  add(item: string, priority: ItemPriority["priority"], reason: string): void {
    const key = itemNormalForm(item);
    if (key === "" || this.items.some((entry) => itemNormalForm(entry.item) === key)) return;
    const listed = this.items.map((entry) => entry.item);
    if ([...this.pathOrder, ...listed].some((other) => itemsClash(other, item))) return;
    this.items.push({ item, priority, reason });
  }

  fill(items: readonly string[], reason: string): void {
    for (const item of items) {
      if (this.items.length >= MAX_PRIORITIES) return;
      this.add(item, "situational", reason);
    }
  }
}

export function itemPrioritiesFor(champion: string, draft: DraftRecord | null | undefined): ItemPriority[] {
  const path = itemPathsFor(champion, draft)[0];
  const list = new PriorityList(path?.buildOrder ?? []);
  (path?.buildOrder ?? []).slice(0, 4).forEach((item, index) => {
    list.add(item, index < 2 ? "core" : "early", `Recommended role path buy order #${index + 1}.`);
  });
  const scan = scanEnemyDraft(draft);
  const archetype = archetypeFor(champion, roleOfDraft(draft));
  const situational = path?.situationalItems ?? [];
  if (SUPPORT_CLASS_ARCHETYPES.has(archetype)) {
    if (archetype === "tank_engage") {
      if (scan.magicThreats >= 2)
        list.add("Kaenic Rookern", "early", "Magic-threat profile requires an MR spike.");
      if (scan.physicalThreats >= 3)
        list.add(
          scan.burstCount >= 2 ? "Randuin’s Omen" : "Frozen Heart",
          "early",
          "Physical-threat profile requires armor.",
        );
      if (scan.sustainCount >= 2)
        list.add("Thornmail", "situational", "Frontline anti-heal without carry items.");
    } else {
      if (scan.burstCount >= 2 || scan.diveCount >= 2)
        list.add("Locket of the Iron Solari", "early", "Group shield protects the first dive target.");
      if (scan.ccIndex >= 6 && teamLockdown(draft).cleanseable)
        list.add("Mikael’s Blessing", "early", "High CC index rewards cleanse utility.");
      if (scan.physicalThreats >= 3 && archetype !== "enchanter")
        list.add("Frozen Heart", "situational", "Low-economy armor and attack-speed reduction.");
      if (scan.magicThreats >= 3 && (archetype === "catcher" || archetype === "engage_support"))
        list.add("Abyssal Mask", "situational", "MR plus team magic-damage amplification.");
    }
    list.fill(situational, "Role-valid alternative from the selected archetype.");
    return list.items.slice(0, MAX_PRIORITIES);
  }
  const ap = AP_ARCHETYPES.has(archetype);
  const skirmisher = SKIRMISHERS.has(archetype);
  if (scan.tankCount >= 2) {
    const shred = ap
      ? "Void Staff"
      : archetype === "juggernaut"
        ? "Black Cleaver"
        : skirmisher || archetype === "sheen"
          ? "Serylda’s Grudge"
          : "Lord Dominik’s Regards";
    list.add(shred, "core", "Multiple durable targets require early penetration or shred.");
    if (archetype === "battlemage" || archetype === "support_mage")
      list.add("Liandry’s Torment", "situational", "Percent burn scales with frontline uptime.");
    else if (!ap && !skirmisher)
      list.add("Blade of the Ruined King", "situational", "Extra uptime into high-health targets.");
  }
  if (scan.sustainCount >= 2) {
    const wounds = ap ? "Morellonomicon" : skirmisher ? "Chempunk Chainsword" : "Mortal Reminder";
    list.add(wounds, "situational", "Multiple sustain sources require role-valid grievous wounds.");
  }
  if (scan.ccIndex >= 6) {
    const answer = ap
      ? "Banshee’s Veil"
      : skirmisher
        ? "Edge of Night"
        : teamLockdown(draft).quicksilver
          ? "Mercurial Scimitar"
          : "Edge of Night";
    list.add(answer, "early", "High CC index requires a spellshield or cleanse answer.");
  }
  if (scan.burstCount >= 2 || scan.diveCount >= 2) {
    const survive = ap ? "Zhonya’s Hourglass" : skirmisher ? "Sterak’s Gage" : "Guardian Angel";
    list.add(survive, "early", "Burst and dive threats require a role-valid survival slot.");
  }
  if (scan.magicThreats >= 2)
    list.add(
      ap ? "Banshee’s Veil" : "Maw of Malmortius",
      "situational",
      "Multiple magic threats are present.",
    );
  if (scan.physicalThreats >= 3) {
    const armor = ap ? "Zhonya’s Hourglass" : skirmisher ? "Death’s Dance" : "Guardian Angel";
    list.add(armor, "situational", "Physical damage is the dominant threat.");
  }
  list.fill(situational, "Alternative from the selected role archetype.");
  if (list.items.length === 0)
    list.add(
      ap ? "Rabadon’s Deathcap" : "Bloodthirster",
      "situational",
      "No forced defensive tax; keep the highest-value scaling slot.",
    );
  return list.items.slice(0, MAX_PRIORITIES);
}
