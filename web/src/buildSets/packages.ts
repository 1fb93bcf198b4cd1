// Up to three loadout packages for the champion and draft: item path, rune page, spells and skill
// order per path, scored, labelled and explained.
import { championInfo } from "../data/champions/catalogue";
import { gameModeProfile } from "../data/gameModes";
import {
  generateBuilds,
  isMelee,
  type EnemyContext,
  type GeneratedBuild,
  type PathName,
} from "../builds/dynamicBuilds";
import {
  enemyChampions,
  laneThreatProfile,
  scanEnemyDraft,
  teamLockdown,
  type DraftRecord,
  type EnemyScan,
} from "./enemyScan";
import { modeOfDraft, roleOfDraft, runePageFor, runePageForPath, type RunePage } from "./runePages";
import { clamp, roundHalfUp } from "../util/rounding";
import { skillOrderFor, type SkillOrder } from "./skills";
import { summonerSpellsFor, type SpellPair } from "./spells";

export interface ItemPath extends GeneratedBuild {
  isOpTrend: boolean;
  opTrendBadge: string | null;
}

export interface LoadoutPackage {
  id: PathName;
  mode: string;
  label: string;
  labelKey: string;
  score: number;
  build: ItemPath;
  rune: RunePage;
  summoners: SpellPair;
  skillOrder: SkillOrder;
  draftScan: {
    tankCount: number;
    burstCount: number;
    diveCount: number;
    ccIndex: number;
    filledEnemy: number;
  };
  tags: string[];
  dataSource: "demo" | "curated";
  isOpTrend: boolean;
  opTrendBadge: string | null;
  rank: number;
  why: string;
}

const NO_ENGINE_MODES: ReadonlySet<string> = new Set(["arena", "classic"]);
const STRIPPED_STARTERS = [
  "hatchling",
  "mosstomper",
  "scorchclaw",
  "gustwalker",
  "world atlas",
  "runic compass",
  "bounty of worlds",
  "celestial opposition",
  "dream maker",
  "zaz'zak",
  "solstice sleigh",
];
const FIRST_SHOP_GOLD = 1400;
const SURVIVE: PathName = "Survive Burst / Anti-Assassin";
const LABELS: Readonly<Record<string, readonly [string, string, string]>> = {
  ADC: ["Max DPS", "Anti-Tank", "Survive"],
  other: ["Core", "Draft Adapt", "Survive"],
};
const LABEL_KEYS: Readonly<Record<string, readonly [string, string, string]>> = {
  ADC: ["liveLoadout.path.recommended", "liveLoadout.path.antiTank", "liveLoadout.path.survive"],
  Support: ["liveLoadout.path.supportCore", "liveLoadout.path.teamUtility", "liveLoadout.path.durable"],
  other: ["liveLoadout.path.recommended", "liveLoadout.path.situational", "liveLoadout.path.safe"],
};
const PATH_INDEX: Readonly<Record<PathName, 0 | 1 | 2>> = { "Standard DPS": 0, "Anti-Tank": 1, [SURVIVE]: 2 };
const PATH_WHY: Readonly<Record<PathName, string>> = {
  [SURVIVE]:
    "Alternatif (Hayatta Kalma): Rakip all-in ve suikastçı tehditlerine karşı anında kalkan ve dirilme odaklı koruma dizilimi.",
  "Anti-Tank":
    "Alternatif (Anti-Tank): Rakip ön safını eritmek için zırh delme ve yüzde-can hasarı odaklı dizilim.",
  "Standard DPS":
    "Alternatif (Maksimum Saldırı/Tempo): Erken safhada kartopu etkisi yaratmak için tam hasar ve kritik odaklı dizilim.",
};

export function draftEnemyContextFor(draft: DraftRecord | null | undefined): EnemyContext {
  const scan = scanEnemyDraft(draft);
  const allies = [
    ...(draft?.allyTeam ?? []).map((seat) => seat?.champion),
    ...(draft?.unassignedAllyChampions ?? []),
  ].filter((name): name is string => typeof name === "string" && name !== "");
  const damage = (champion: string) => championInfo(champion).damageType;
  const allyAp = allies.filter(
    (champion) => damage(champion) === "AP" || damage(champion) === "Mixed",
  ).length;
  const lane = laneThreatProfile(draft);
  const team = teamLockdown(draft);
  return {
    ...scan,
    filledEnemy: enemyChampions(draft).length,
    allyAdCount: allies.filter((champion) => damage(champion) === "AD" || damage(champion) === "Mixed")
      .length,
    allyApCount: allyAp,
    allyApDeficit: allies.length >= 3 && allyAp === 0,
    laneOpponent: lane?.champion ?? null,
    laneCc: lane?.cc ?? 0,
    laneCleanseable: lane?.cleanseableLockdown ?? false,
    laneQuicksilver: lane?.quicksilverLockdown ?? false,
    laneDamage: lane?.damage,
    laneBurst: lane?.burst ?? false,
    teamCleanseable: team.cleanseable,
    teamQuicksilver: team.quicksilver,
    teamTenacity: team.tenacity,
  };
}

function guardianStarter(champion: string): string {
  const { tags, damageType, riotTags = [] } = championInfo(champion);
  if (tags.includes("tanks") && damageType !== "AD") return "Guardian's Horn";
  const caster =
    (riotTags.includes("Mage") || riotTags.includes("Support")) && !riotTags.includes("Marksman");
  if (damageType === "AP" || ((damageType === "Utility" || damageType === "Mixed") && caster))
    return "Guardian's Orb";
  if (isMelee(champion)) return "Guardian's Hammer";
  return "Guardian's Blade";
}

const keepItem = (name: string) => !STRIPPED_STARTERS.some((part) => name.toLowerCase().includes(part));

function withGuardianStart(path: ItemPath, champion: string, mode: string): ItemPath {
  const profile = gameModeProfile(mode);
  const starter = guardianStarter(champion);
  const build = {
    ...path,
    buildOrder: path.buildOrder.filter(keepItem),
    coreItems: path.coreItems.filter(keepItem),
    situationalItems: path.situationalItems.filter(keepItem),
  };
  if (mode === "brawl") {
    return {
      ...build,
      startingItems: [starter],
      firstRecallTarget: `Brawl mağaza zamanlaması doğrulanmadı; ${starter} sonrası sıra yalnız şampiyon arketipi rehberidir.`,
      whenToChoose:
        "Brawl arketip yolu · mod-yerel performans verisi yok; Vadi koridoru veya hedef zamanlaması kullanılmaz.",
      explanation:
        "Guardian başlangıcı map 35 için doğrulandı. Efsanevi sıra şampiyon arketipi ve kilitli rakip kitlerinden türetilir; Brawl kazanma oranı değildir.",
    };
  }
  const target = build.coreItems[0] ?? build.buildOrder[0];
  const shop = target ? `${starter} → ${target} bileşeni` : starter;
  const noRecall =
    profile?.recall === "none"
      ? " ARAM'da geri dönüş yok; alışveriş yalnız başlangıçta ve öldüğünde yapılır."
      : "";
  return {
    ...build,
    startingItems: profile?.consumables ? [starter, "Refillable Potion"] : [starter],
    firstRecallTarget: `İlk mağaza (~${FIRST_SHOP_GOLD} altın): ${shop}.${noRecall}`,
  };
}

export function itemPathsFor(champion: string, draft?: DraftRecord | null): ItemPath[] {
  const mode = modeOfDraft(draft);
  if (NO_ENGINE_MODES.has(mode)) return [];
  const context = draft ? draftEnemyContextFor(draft) : null;
  const paths: ItemPath[] = generateBuilds(champion, context, roleOfDraft(draft)).map((path) => ({
    ...path,
    isOpTrend: false,
    opTrendBadge: null,
  }));
  if (!draft || gameModeProfile(mode)?.starters !== "guardian") return paths;
  return paths.map((path) => withGuardianStart(path, champion, mode));
}

/** Up to four tags: the keystone, a spell other than Heal and defensive boots. */
export function packageTags(rune: RunePage, spells: SpellPair, build: ItemPath): string[] {
  const boots = build.buildOrder.find((name) => name === build.boots) ?? build.boots;
  const bootsTag = /Plated|Mercury/.test(boots ?? "") ? (boots ?? "").split(" or ")[0] : null;
  const tags = [rune.keystone, spells[1] === "Heal" ? null : spells[1], bootsTag].filter(
    (tag): tag is string => !!tag,
  );
  return [...new Set(tags)].slice(0, 4);
}

function whyText(mode: string, first: boolean, path: PathName, scan: EnemyScan, known: number): string {
  if (mode === "brawl") {
    if (first)
      return "Brawl paketi: Guardian başlangıcı map 35 için doğrulandı; devam sırası kazanma oranı değil, şampiyon arketipi rehberidir.";
    return path === SURVIVE
      ? "Brawl alternatifi: dayanıklılık profili; mod performans istatistiği iddiası yoktur."
      : "Brawl alternatifi: farklı hasar profili; Vadi hedefi varsayımı ve mod performans istatistiği iddiası yoktur.";
  }
  if (!first) return PATH_WHY[path];
  return (
    `En İdeal Draft AI Seçimi: ${scan.tankCount} tank · ${scan.burstCount} burst · ${scan.diveCount} dive · CC ${scan.ccIndex}` +
    ` (${known}/5 rakip taranarak optimize edildi).`
  );
}

export function loadoutPackages(champion: string, draft: DraftRecord | null | undefined): LoadoutPackage[] {
  if (typeof champion !== "string" || champion === "") return [];
  const mode = modeOfDraft(draft);
  const paths = itemPathsFor(champion, draft);
  if (paths.length === 0) return [];
  const role = roleOfDraft(draft);
  const skillOrder = skillOrderFor(champion, role);
  const scan = scanEnemyDraft(draft);
  const filledEnemy = enemyChampions(draft).length;
  const base = runePageFor(champion, draft);
  const labels = LABELS[role === "ADC" ? "ADC" : "other"] as readonly string[];
  const keys = (LABEL_KEYS[role === "ADC" || role === "Support" ? role : "other"] ?? []) as readonly string[];
  const built = paths.map((build, order) => {
    const rune = runePageForPath(champion, draft, build.name, base);
    const summoners = summonerSpellsFor(champion, draft, build.name);
    const index = PATH_INDEX[build.name];
    return {
      order,
      item: {
        id: build.name,
        mode,
        label: labels[index] ?? build.name,
        labelKey: keys[index] ?? "",
        score: clamp(roundHalfUp(0.8 * build.confidence + 0.2 * rune.confidence), 20, 96),
        build,
        rune,
        summoners,
        skillOrder: { ...skillOrder, priority: [...skillOrder.priority], firstSix: [...skillOrder.firstSix] },
        draftScan: {
          tankCount: scan.tankCount,
          burstCount: scan.burstCount,
          diveCount: scan.diveCount,
          ccIndex: scan.ccIndex,
          filledEnemy,
        },
        tags: packageTags(rune, summoners, build),
        dataSource: rune.dataSource,
        isOpTrend: build.isOpTrend,
        opTrendBadge: build.opTrendBadge,
        rank: 0,
        why: "",
      } satisfies LoadoutPackage,
    };
  });
  built.sort((a, b) => b.item.score - a.item.score || a.order - b.order);
  return built.map(({ item }, rank) => ({
    ...item,
    rank,
    why: whyText(mode, rank === 0, item.id, scan, filledEnemy),
  }));
}
