// @vitest-environment node
// Shape of the written content: counter lists and explanation rows.
import { describe, expect, it } from "vitest";
import { championCatalogue } from "../data/champions/catalogue";
import { COUNTER_TABLE } from "./counterTable";
import { AUTHORED_TEXTS } from "./explanationTexts";
import { DEFAULT_PATCH_STRENGTHS } from "./defaultStrengths";
import { IMMOBILE_CHAMPIONS } from "./mobility";
import {
  ANTI_TANK,
  BASE_WIN_RATES,
  EARLY_GANK_JUNGLERS,
  FULL_CLEAR_JUNGLERS,
  WEIGHT_KEYS,
  WEIGHT_PRESETS,
  WIDER_ANTI_TANK,
} from "./scoringTables";

const COUNTER_KEYS = (
  "aatrox ahri akali alistar ambessa amumu anivia annie aphelios ashe aurelion-sol aurora azir bard belveth " +
  "blitzcrank brand braum briar caitlyn camille cassiopeia chogath corki darius diana dr-mundo ekko elise evelynn " +
  "ezreal fiddlesticks fiora fizz galio gangplank garen gnar gragas graves gwen hecarim heimerdinger hwei illaoi " +
  "irelia ivern janna jarvan-iv jax jayce jhin jinx kaisa karma karthus kassadin katarina kayle kayn kennen khazix " +
  "kindred kled kog-maw ksante leblanc lee-sin leona lillia lissandra locke lulu lux malphite malzahar maokai " +
  "master-yi mel milio miss-fortune monkey-king mordekaiser morgana naafiri nami nasus nautilus neeko nidalee nilah " +
  "nocturne nunu olaf orianna ornn pantheon poppy pyke qiyana rakan rammus rek-sai rell renata renekton rengar " +
  "riven rumble ryze sejuani senna seraphine sett shaco shen shyvana singed sion skarner smolder sona soraka swain " +
  "sylas syndra tahm-kench taliyah talon taric teemo thresh trundle tryndamere twisted-fate twitch udyr urgot " +
  "varus vayne veigar velkoz vex vi viego viktor vladimir volibear warwick xerath xin-zhao yasuo yone yorick yuumi " +
  "zaahen zac zed ziggs zilean zoe zyra"
).split(" ");

const AUTHORED = {
  ADC: "jinx ashe jhin miss-fortune smolder caitlyn draven kaisa ezreal sivir xayah lucian varus aphelios vayne twitch samira",
  Mid: "ahri orianna syndra zed viktor hwei yasuo yone",
  Support: "thresh leona lulu nautilus pyke milio",
} as const;

describe("written draft content", () => {
  it("holds a counter list for exactly the fixed keys, each well formed", () => {
    const catalogue = new Set(championCatalogue().map((record) => record.id));
    expect(COUNTER_KEYS).toHaveLength(162);
    expect([...COUNTER_TABLE.keys()].sort()).toEqual([...COUNTER_KEYS].sort());
    for (const [champion, entries] of COUNTER_TABLE) {
      expect(entries.length, champion).toBeGreaterThan(0);
      expect(entries.length, champion).toBeLessThanOrEqual(6);
      expect(new Set(entries.map((entry) => entry.id)).size, champion).toBe(entries.length);
      for (const entry of entries) {
        expect(catalogue.has(entry.id), `${champion} → ${entry.id}`).toBe(true);
        expect(entry.id, champion).not.toBe(champion);
        expect(entry.score, `${champion} → ${entry.id}`).toBeGreaterThanOrEqual(18);
        expect(entry.score, `${champion} → ${entry.id}`).toBeLessThanOrEqual(78);
      }
    }
    expect(COUNTER_TABLE.get("ashe")).toEqual([
      { id: "draven", score: 60 },
      { id: "samira", score: 56 },
      { id: "zed", score: 52 },
    ]);
    expect(COUNTER_TABLE.get("aatrox")?.[0]).toEqual({ id: "maokai", score: 22 });
  });

  it("has a complete written row for every listed champion and role", () => {
    for (const [role, names] of Object.entries(AUTHORED)) {
      const rows = AUTHORED_TEXTS[role as keyof typeof AUTHORED] ?? {};
      expect(Object.keys(rows).sort(), role).toEqual(names.split(" ").sort());
      for (const [champion, row] of Object.entries(rows)) {
        const texts = [row.pickReason, row.lanePlan, row.riskWarning, row.avoidIfEnemyHas];
        const labels = [row.identity.early, row.identity.mid, row.identity.late];
        for (const text of [...texts, ...labels]) expect(text.trim().length, champion).toBeGreaterThan(3);
        expect(row.lanePlan, champion).toMatch(role === "Mid" ? /\{o\}/ : /\{d\}/);
      }
    }
  });

  it("keeps the scoring tables at their sizes, inside the catalogue, with presets summing to 1", () => {
    const catalogue = new Set(championCatalogue().map((record) => record.id));
    expect([BASE_WIN_RATES.size, DEFAULT_PATCH_STRENGTHS.size, IMMOBILE_CHAMPIONS.size]).toEqual([
      97, 72, 62,
    ]);
    expect([ANTI_TANK.size, WIDER_ANTI_TANK.size]).toEqual([41, 47]);
    expect([EARLY_GANK_JUNGLERS.size, FULL_CLEAR_JUNGLERS.size]).toEqual([14, 13]);
    for (const table of [BASE_WIN_RATES, DEFAULT_PATCH_STRENGTHS])
      for (const [champion, value] of table) {
        expect(catalogue.has(champion), champion).toBe(true);
        expect(Number.isFinite(value), champion).toBe(true);
      }
    for (const preset of Object.values(WEIGHT_PRESETS))
      expect(WEIGHT_KEYS.reduce((sum, key) => sum + preset[key], 0)).toBeCloseTo(1, 10);
  });
});
