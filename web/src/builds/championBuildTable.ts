// The generated champion table of data patch 16.16.1: every champion with its class tags, its
// suggested archetype and, for the bot-lane table's champions, the engine's bot-lane archetype.
// Built in and never refreshed at run time; names and class tags come from the built-in list.
import { championCatalogueId } from "../data/ddragonParse";
import { CHAMPION_ROWS } from "../data/champions/championTable";
import { BOT_LANE_ARCHETYPES, type Archetype } from "./archetypeTables";

export interface ChampionTableRow {
  slug: string;
  name: string;
  tags: readonly string[];
  botlane: boolean;
  suggestedArchetype: SuggestedArchetype;
  currentEngineArchetype: Archetype | null;
  source: "inferred" | "explicit+inferred";
}

// "marksman" is a suggestion only: the role rules turn it into a marksman archetype.
export type SuggestedArchetype = Archetype | "marksman";

const SUGGESTED: ReadonlyArray<readonly [SuggestedArchetype, string]> = [
  [
    "marksman",
    "akshan aphelios ashe azir caitlyn corki draven ezreal graves jayce jhin jinx kaisa kalista kayle kindred " +
      "kog-maw lucian miss-fortune quinn samira senna sivir smolder teemo tristana twisted-fate twitch varus " +
      "vayne xayah yunara zeri",
  ],
  [
    "tank_engage",
    "alistar amumu braum chogath galio gnar hecarim jarvan-iv ksante leona malphite maokai monkey-king nunu " +
      "olaf ornn poppy rammus rek-sai renekton sejuani shen singed sion skarner tahm-kench taric warwick " +
      "xin-zhao zac",
  ],
  [
    "bruiser",
    "aatrox ambessa belveth briar camille fiora gangplank gragas gwen irelia jax kled lee-sin lillia master-yi " +
      "nilah pantheon riven tryndamere vi viego yasuo yone zaahen",
  ],
  [
    "mage",
    "annie brand fiddlesticks heimerdinger hwei kennen lissandra lux mel orianna syndra veigar velkoz vex " +
      "xerath ziggs zilean zoe",
  ],
  [
    "assassin_ap",
    "ahri akali aurora diana ekko elise evelynn fizz kassadin katarina leblanc locke nidalee sylas",
  ],
  [
    "juggernaut",
    "darius dr-mundo garen illaoi mordekaiser nasus sett shyvana trundle udyr urgot volibear yorick",
  ],
  ["battlemage", "anivia aurelion-sol cassiopeia karthus malzahar rumble ryze swain taliyah viktor vladimir"],
  ["enchanter", "ivern janna karma lulu milio nami renata seraphine sona soraka yuumi"],
  ["catcher", "bard blitzcrank morgana nautilus neeko pyke rakan rell thresh zyra"],
  ["assassin_ad", "kayn khazix naafiri nocturne qiyana rengar shaco talon zed"],
];

// Bot-lane table champions that are not played in the bot lane: the top and mid picks and azir.
const NOT_BOTLANE: ReadonlySet<string> = new Set([
  "azir",
  "kayle",
  "teemo",
  "twisted-fate",
  "jayce",
  "corki",
]);

function suggestedBySlug(): Map<string, SuggestedArchetype> {
  const table = new Map<string, SuggestedArchetype>();
  for (const [suggestion, slugs] of SUGGESTED) {
    for (const slug of slugs.split(" ")) table.set(slug, suggestion);
  }
  return table;
}

function buildRows(): readonly ChampionTableRow[] {
  const suggested = suggestedBySlug();
  const rows: ChampionTableRow[] = [];
  for (const [riotId, name, , tags] of CHAMPION_ROWS) {
    const slug = championCatalogueId(riotId);
    const suggestion = suggested.get(slug);
    if (suggestion === undefined) continue;
    const engine = BOT_LANE_ARCHETYPES.get(slug) ?? null;
    rows.push(
      Object.freeze({
        slug,
        name,
        tags: Object.freeze(tags.split(",")),
        botlane: engine !== null && !NOT_BOTLANE.has(slug),
        suggestedArchetype: suggestion,
        currentEngineArchetype: engine,
        source: engine !== null ? "explicit+inferred" : "inferred",
      }),
    );
  }
  return Object.freeze(rows);
}

export const CHAMPION_BUILD_TABLE: readonly ChampionTableRow[] = buildRows();

const rowsBySlug: ReadonlyMap<string, ChampionTableRow> = new Map(
  CHAMPION_BUILD_TABLE.map((row) => [row.slug, row]),
);

export const championBuildRow = (slug: string): ChampionTableRow | null => rowsBySlug.get(slug) ?? null;
