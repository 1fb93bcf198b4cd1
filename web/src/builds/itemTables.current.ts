// The current (16.16) item table, one of the two built-in tables the patch comparison reads:
// 254 items keyed by id, with total price, stats and a token that changes with the description. It is the
// previous table with the rows this patch changed, so the two cannot drift apart anywhere else.
import type { ItemTableRow } from "./itemTableTypes";
import { PREVIOUS_ITEM_TABLE } from "./itemTables.previous";

export const CURRENT_ITEM_PATCH = "16.16";

// The rows that differ from the previous patch, whole.
const CHANGED_ROWS: readonly ItemTableRow[] = [
  ["3006", "Berserker's Greaves", 1100, { PercentAttackSpeedMod: 0.3, FlatMovementSpeedMod: 45 }, "ddxqo9f"],
  ["3008", "Gunmetal Greaves", 1600, { PercentAttackSpeedMod: 0.45, FlatMovementSpeedMod: 50 }, "4xxgkn4"],
  ["3068", "Sunfire Aegis", 2800, { FlatHPPoolMod: 350, FlatArmorMod: 50 }, "13erclw"],
  ["3071", "Black Cleaver", 3000, { FlatPhysicalDamageMod: 45, FlatHPPoolMod: 400 }, "16ootl1"],
  ["3077", "Tiamat", 1200, { FlatPhysicalDamageMod: 25 }, "60aobro"],
  [
    "3085",
    "Runaan's Hurricane",
    2650,
    { PercentAttackSpeedMod: 0.4, FlatCritChanceMod: 0.25, PercentMovementSpeedMod: 0.05 },
    "cps66yx",
  ],
  ["3173", "Chainlaced Crushers", 1350, { FlatSpellBlockMod: 25, FlatMovementSpeedMod: 45 }, "44k6oq1"],
  ["3175", "Spellslinger's Shoes", 1400, { FlatMovementSpeedMod: 45 }, "7bp677f"],
  ["6610", "Sundered Sky", 3100, { FlatPhysicalDamageMod: 40, FlatHPPoolMod: 450 }, "2707zlk"],
];

const changedById = new Map(CHANGED_ROWS.map((row) => [row[0], row]));

export const CURRENT_ITEM_TABLE: readonly ItemTableRow[] = PREVIOUS_ITEM_TABLE.map(
  (row) => changedById.get(row[0]) ?? row,
);
