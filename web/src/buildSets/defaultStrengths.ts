// The built-in patch strengths, apart from the scorers' tables: the home page's patch card shows
// them while the draft engine has not loaded.

/** A table written as "key value, key value". */
export const numbers = (text: string): Map<string, number> =>
  new Map(
    text
      .split(",")
      .map((entry) => entry.trim().split(" "))
      .map(([key, value]) => [key as string, Number(value)]),
  );

/** Patch strengths used when no statistics count: 72 champions. */
export const DEFAULT_PATCH_STRENGTHS: ReadonlyMap<string, number> = numbers(
  "jhin 82, miss-fortune 78, ashe 80, jinx 86, smolder 77, caitlyn 84, draven 83, kaisa 79, ezreal 81, " +
    "aphelios 80, varus 81, tristana 80, twitch 79, samira 82, kalista 76, kog-maw 83, vayne 81, sivir 78, " +
    "xayah 80, zeri 77, lucian 80, ziggs 79, seraphine 81, swain 78, karthus 76, brand 77, veigar 78, " +
    "cassiopeia 80, hwei 77, syndra 75, ahri 82, orianna 81, viktor 80, zed 79, yasuo 78, yone 79, akali 80, " +
    "sylas 79, azir 78, twisted-fate 80, aatrox 81, darius 80, renekton 78, camille 80, fiora 79, garen 82, " +
    "jax 79, ornn 80, malphite 81, sett 80, ksante 77, lee-sin 80, viego 81, graves 79, vi 80, amumu 82, " +
    "jarvan-iv 80, hecarim 78, nocturne 79, master-yi 78, warwick 81, thresh 80, leona 81, nautilus 82, " +
    "lulu 81, milio 82, nami 80, pyke 78, karma 79, rell 80, blitzcrank 79, rakan 80",
);

/** The built-in strength table, champion key to a score 0 to 100, for views without live statistics. */
export const championStrengthTable = (): Record<string, number> =>
  Object.fromEntries(DEFAULT_PATCH_STRENGTHS);
