// Skill priority and the first six levels, per champion or else per archetype.
import type { Role } from "../data/champions/catalogue";
import { archetypeFor } from "../builds/dynamicBuilds";

export type SkillKey = "Q" | "W" | "E";

export interface SkillOrder {
  champion: string;
  priority: SkillKey[];
  firstSix: Array<SkillKey | "R">;
  note: string;
}

type Row = readonly [priority: string, firstSix: string, note: string];

const rows = (names: string, row: Row): Array<[string, Row]> => names.split(" ").map((name) => [name, row]);

export const SKILL_TABLE: ReadonlyMap<string, Row> = new Map([
  ...rows("jinx jhin miss-fortune smolder caitlyn draven sivir aphelios vayne", [
    "QWE",
    "QWQEQR",
    "Max the main damage tool first for waveclear and trades.",
  ]),
  ...rows("ashe", ["WQE", "WQWEWR", "Volley first: poke, slow and waveclear in one button."]),
  ...rows("kaisa", ["QEW", "QWQEQR", "Icathian Rain first; E second for attack speed and resets."]),
  ...rows("ezreal zeri lucian samira ziggs", [
    "QEW",
    "QEQWQR",
    "Main spell first; the dash rank second for safer trades.",
  ]),
  ...rows("xayah", ["WEQ", "EWWQWR", "Deadly Plumage first for attack speed in extended fights."]),
  ...rows("varus kog-maw brand", ["WQE", "WQWEWR", "W first: its damage scales with every rank."]),
  ...rows("tristana twitch kalista", ["EQW", "EQEWER", "E first: the stacking damage carries the lane."]),
  ...rows("seraphine swain", ["QWE", "QEQWQR", "Q first for poke; E early for crowd control."]),
  ...rows("hwei malphite karthus", ["QEW", "QEQWQR", "Q first for damage; E second for control."]),
  ...rows("darius", ["QEW", "QWQEQR", "Decimate first: healing and damage in every trade."]),
  ...rows("vi", ["QEW", "WEQQQR", "Vault Breaker first once the clear is secured by W and E."]),
  ...rows("sejuani", ["WQE", "EWQWWR", "Winter's Wrath first for clear and fight damage."]),
  ...rows("akali", ["QEW", "QWEQQR", "Five Point Strike first for trades and waveclear."]),
  ...rows("lulu", ["EWQ", "EWQEER", "Help, Pix! first: bigger shields every rank."]),
  ...rows("leona", ["WEQ", "EQWWWR", "Eclipse first: resistances decide the all-in."]),
  ...rows("thresh", ["EQW", "EQWEER", "Flay first for damage and peel; Q ranks lower the hook cooldown."]),
  ...rows("lux", ["EQW", "EQEWER", "Lucent Singularity first for poke and waveclear."]),
]);

const ARCHETYPE_NOTE =
  "Rol/arketip tabanı: ana hasar veya utility yeteneğini önce yükselt; eşleşmeye göre ikinci önceliği değiştir.";

const letters = <T extends string>(text: string) => text.split("") as T[];

export function skillOrderFor(champion: string, role: Role | null | undefined): SkillOrder {
  const row = SKILL_TABLE.get(champion);
  if (row) {
    return {
      champion,
      priority: letters<SkillKey>(row[0]),
      firstSix: letters<SkillKey | "R">(row[1]),
      note: row[2],
    };
  }
  const archetype = archetypeFor(champion, role ?? null);
  const priority: SkillKey[] = ["enchanter", "catcher", "engage_support"].includes(archetype)
    ? ["W", "E", "Q"]
    : ["assassin_ad", "assassin_ap", "mage", "support_mage"].includes(archetype)
      ? ["Q", "E", "W"]
      : ["Q", "W", "E"];
  const [first, second, third] = priority as [SkillKey, SkillKey, SkillKey];
  return { champion, priority, firstSix: [first, second, first, third, first, "R"], note: ARCHETYPE_NOTE };
}
