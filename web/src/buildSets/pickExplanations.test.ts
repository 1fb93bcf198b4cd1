// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { resetChampionCatalogue, type Role } from "../data/champions/catalogue";
import { draftOf } from "../../test/buildSets/draftFixture";
import { emptyMatchupTable, pairKey, type MatchupTable } from "../evidence/matchupTable";
import {
  counterPicksForDraft,
  countersFor,
  describePoolPick,
  measuredCounterScore,
  pickVerdict,
} from "./pickExplanations";
import { scorePickCandidate, type ScoredCandidate } from "./pickScoring";

beforeEach(() => resetChampionCatalogue());

/** A table whose pairs give the offset round(12 × (rate − 0.5)/0.1) in their role. */
function tableOf(pairs: Array<[Role, string, string, number, number]>): MatchupTable {
  const table = emptyMatchupTable();
  for (const [role, a, b, games, wins] of pairs)
    table.byPair.set(pairKey(role, a, b), { games, weight: games, wins });
  table.scale = { mean: 0, std: 0.1 };
  return table;
}

describe("counters", () => {
  it.each([
    [10, 25],
    [0.3, 1],
    [-4, 1],
  ])("a measured offset of %s scores %s", (offset, score) => {
    expect(measuredCounterScore(offset)).toBe(score);
  });

  it("drops a heuristic counter measured in another role only when a role is given", () => {
    const table = tableOf([["Mid", "zed", "ashe", 10, 6]]);
    expect(countersFor("ashe", "ADC", table).map((entry) => entry.id)).toEqual(["draven", "samira"]);
    expect(countersFor("ashe", null, table).map((entry) => [entry.id, entry.score, entry.source])).toEqual([
      ["draven", 60, "heuristic"],
      ["samira", 56, "heuristic"],
      ["zed", 52, "heuristic"],
    ]);
  });

  it("adds measured counters of the role, ordered with the heuristic ones by score then key", () => {
    const table = tableOf([["ADC", "ezreal", "ashe", 14, 12]]);
    expect(countersFor("ashe", "ADC", table).map((entry) => [entry.id, entry.score, entry.source])).toEqual([
      ["draven", 60, "heuristic"],
      ["ezreal", 60, "measured"],
      ["samira", 56, "heuristic"],
      ["zed", 52, "heuristic"],
    ]);
  });

  it.each([
    ["two off-lane enemies", [null, "anivia", null, null, "brand"], 52, "anivia"],
    ["the lane enemy weighted 1.5", [null, "anivia", "ahri", null, "brand"], 72, "ahri"],
  ])("keeps the higher weighted score of one counter against %s", (_name, enemies, score, vs) => {
    const draft = draftOf({ role: "Mid", enemies });
    const fizz = counterPicksForDraft(draft, 50, null).find((entry) => entry.id === "fizz");
    expect(fizz).toMatchObject({ score, vs });
  });
});

const candidate = (score: number, enemyCompRisk: number, teamCompFit = 60): ScoredCandidate => ({
  adc: "jinx",
  score,
  dataSource: "demo",
  duo: null,
  draftImpact: { delta: 0, reasons: [] },
  breakdown: {
    playerComfort: 60,
    supportSynergy: 60,
    laneMatchup: 60,
    teamCompFit,
    enemyCompRisk,
    scalingValue: 60,
    patchStrength: 74,
    sampleConfidence: 72,
  },
});

describe("verdict", () => {
  it.each([
    ["74 with risk 54", 74, 54, ["zed"], "mid", "verdict.headline.mid", "verdict.point.earlyDraft"],
    ["74 with risk 55", 74, 55, ["zed"], "good", "verdict.headline.good", "verdict.point.earlyDraft"],
    ["no enemy known", 50, 80, [], "bad", "verdict.headline.open", "verdict.point.earlyDraft"],
    [
      "three tanks",
      65,
      60,
      ["malphite", "ornn", "sion"],
      "mid",
      "verdict.headline.mid",
      "verdict.point.tanks",
    ],
  ])("%s", (_name, score, risk, enemies, tone, headline, third) => {
    const verdict = pickVerdict(draftOf({ enemies }), candidate(score, risk), 61.5);
    expect([verdict.tone, verdict.headlineKey, verdict.points[2]?.key]).toEqual([tone, headline, third]);
    expect(verdict.points[0]).toEqual({ key: "verdict.point.score", score, lane: 62 });
  });
});

describe("explanation card", () => {
  const cases: Array<[Role, string, Array<string | null>, Array<string | null>, string[], string[]]> = [
    [
      "Top",
      "ornn",
      ["darius"],
      [],
      [
        "Ornn takıma ön saf ve teamfight iskeleti verir; yan koridorda tek başına ayakta kalır.",
        "Darius karşısında dalgayı kule önünde dondurup rakibi farm'dan kes; TP'yi bot fight'lara sakla.",
        "Takım kompozisyonuna göre esnek; peel/engage eksikliğinde risk artar.",
        "Kompozisyon ihtiyacına uymayan durumlarda (takımda hasar tipi tekrarı, peel eksikliği).",
      ],
      ["Stable lane", "Skirmish windows", "Sustained DPS"],
    ],
    [
      "Jungle",
      "vi",
      [null, "lee-sin"],
      [],
      [
        "Vi erken gank baskısıyla koridorlara tempo taşır; skirmish'lerde inisiyatifi alır.",
        "Lee Sin ile clear yarışına girme: seviye 3'te en itilmiş koridoru bas, tempoyu erken kur.",
        "Pozisyon hatası cezası ağır; ön saf kırılmadan öne çıkma.",
        "Takımında zaten yeterli engage/dive varsa (rol tekrarı).",
      ],
      ["Early gank tempo", "Pick and skirmish", "Teamfight DPS"],
    ],
    [
      "Mid",
      "xerath",
      [null, null, "annie"],
      [],
      [
        "Xerath orta koridordan poke ve dalga önceliğiyle harita kontrolü sağlar; roam ve objective setup'ı güçlüdür.",
        "Annie karşısında dalga önceliğini poke ile tut; öncelik sende olunca scuttle/roam'a in.",
        "Tek seferlik burst penceresine bağımlı; ilk kombo ıskalanırsa fight değeri düşer.",
        "Yüksek MR dizilimi veya sürekli dive baskısı varsa.",
      ],
      ["Poke pressure", "Roam + objective setup", "Teamfight DPS"],
    ],
    [
      "Support",
      "janna",
      [],
      [],
      [
        "Janna carry'leri hayatta tutar; hyper-carry kompozisyonlarının sigortasıdır.",
        "Open + Open karşısında cooldown'larını takas cevabına sakla; nehir vizyonunu erken kur, carry'nin farm'ını rahatlat.",
        "Tek seferlik burst penceresine bağımlı; ilk kombo ıskalanırsa fight değeri düşer.",
        "Yüksek MR dizilimi veya sürekli dive baskısı varsa.",
      ],
      ["Poke pressure", "Skirmish windows", "Carry insurance"],
    ],
    [
      "ADC",
      "tristana",
      [null, null, null, "caitlyn", "leona"],
      [null, null, null, null, "janna"],
      [
        "Tristana sürdürülebilir DPS'i front-to-back kompozisyona uyar; Janna koruyabildiği sürece tavanı yüksek.",
        "Caitlyn + Leona karşısında erken tempo pencereleri ara; kill fırsatı yoksa dalgayı it, gereksiz kalma.",
        "Tek seferlik burst penceresine bağımlı; ilk kombo ıskalanırsa fight değeri düşer.",
        "Takımında zaten yeterli engage/dive varsa (rol tekrarı).",
      ],
      ["Look for tempo", "Pick and skirmish", "Sustained DPS"],
    ],
  ];

  it.each(cases)("gives %s %s the generic texts", (role, champion, enemies, allies, texts, identity) => {
    const draft = draftOf({ role, enemies, allies });
    const card = describePoolPick(scorePickCandidate(champion, draft), draft);
    expect([card.pickReason, card.lanePlan, card.riskWarning, card.avoidIfEnemyHas]).toEqual(texts);
    expect([card.identity.early, card.identity.mid, card.identity.late]).toEqual(identity);
    expect(card.label).toBe("Pool Pick");
  });

  it("says Open without a partner and fills the written Jinx row", () => {
    const draft = draftOf({
      role: "ADC",
      enemies: [null, null, null, "caitlyn"],
      allies: [null, null, null, null, "lulu"],
    });
    const card = describePoolPick(scorePickCandidate("jinx", draft), draft);
    expect(card.pickReason).toBe(
      "Lulu ve front-to-back kompozisyonla çok iyi ölçeklenir. Takımın seni koruyabiliyorsa taşıma tavanı en yüksek seçimlerden biri.",
    );
    expect(card.lanePlan.startsWith("Caitlyn + Open karşısında")).toBe(true);
    expect(card.identity).toEqual({
      early: "Safe farm",
      mid: "First reset + objective fights",
      late: "Hyper-carry DPS",
    });
    const alone = draftOf({ role: "Support" });
    expect(describePoolPick(scorePickCandidate("janna", alone), alone).bestSupportSynergy).toBe("Open");
  });
});
