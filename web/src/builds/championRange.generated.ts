// Melee champions of static-data version 16.16.1; every other champion is ranged.
export const MELEE_CHAMPIONS: ReadonlySet<string> = new Set([
  "aatrox", "akali", "alistar", "ambessa", "amumu", "belveth", "blitzcrank", "braum", "briar", "camille",
  "chogath", "darius", "diana", "dr-mundo", "ekko", "evelynn", "fiora", "fizz", "galio", "gangplank",
  "garen", "gnar", "gragas", "gwen", "hecarim", "illaoi", "irelia", "jarvan-iv", "jax", "jayce",
  "kassadin", "katarina", "kayle", "kayn", "khazix", "kled", "ksante", "lee-sin", "leona", "locke",
  "malphite", "maokai", "master-yi", "monkey-king", "mordekaiser", "naafiri", "nasus", "nautilus", "nilah",
  "nocturne", "nunu", "olaf", "ornn", "pantheon", "poppy", "pyke", "qiyana", "rammus", "rek-sai", "rell",
  "renekton", "rengar", "riven", "rumble", "sejuani", "sett", "shaco", "shen", "shyvana", "singed",
  "sion", "skarner", "sylas", "tahm-kench", "talon", "taric", "trundle", "tryndamere", "udyr", "vi",
  "viego", "volibear", "warwick", "xin-zhao", "yasuo", "yone", "yorick", "zaahen", "zac", "zed",
]);

export const isMelee = (champion: string): boolean => MELEE_CHAMPIONS.has(champion);
