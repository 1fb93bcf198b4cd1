// Champions without a reliable dash or blink: they need defensive spells and peel more.
export const IMMOBILE_CHAMPIONS: ReadonlySet<string> = new Set(
  (
    "amumu annie aphelios ashe aurelion-sol bard blitzcrank brand cassiopeia chogath dr-mundo draven gangplank " +
    "garen heimerdinger hwei jhin jinx karma karthus kayle kennen kog-maw lillia lux malzahar mel milio " +
    "miss-fortune mordekaiser morgana nami nasus nautilus nocturne nunu olaf orianna renata rumble senna " +
    "seraphine sett singed sivir smolder sona soraka swain syndra taric teemo trundle twitch varus veigar " +
    "velkoz viktor vladimir xerath ziggs zyra"
  ).split(" "),
);

export const isImmobile = (champion: string | null | undefined): boolean =>
  !!champion && IMMOBILE_CHAMPIONS.has(champion);
