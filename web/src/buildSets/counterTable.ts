// Heuristic counter picks: for each champion, up to six champions that tend to beat it, scored
// 18..78. Written from general game knowledge; measured matchups replace them where they exist.

export interface CounterEntry {
  id: string;
  score: number;
}

const ROWS = `
aatrox: maokai 22, fiora 48, irelia 44, kayle 36
ahri: yasuo 44, fizz 48, kassadin 46, galio 40
akali: galio 52, lissandra 48, vex 46, malzahar 40
alistar: malzahar 40, morgana 38, lissandra 30, anivia 26, aurelion-sol 26, cassiopeia 26
ambessa: teemo 46, kayle 40, vayne 48, quinn 44
amumu: morgana 44, lee-sin 40, kindred 38, nidalee 36
anivia: fizz 52, kassadin 50, zed 44, yasuo 40
annie: xerath 46, syndra 44, orianna 40, lux 38
aphelios: draven 56, samira 52, lucian 48, kalista 44
ashe: draven 60, samira 56, zed 52
aurelion-sol: zed 54, fizz 50, kassadin 48, talon 46
aurora: yasuo 44, fizz 42, talon 40, kassadin 38
azir: zed 52, fizz 50, talon 48, kassadin 46
bard: blitzcrank 46, nautilus 44, pyke 42, leona 40
belveth: jax 48, rammus 46, warwick 42, poppy 40
blitzcrank: morgana 56, sivir 44, alistar 40, braum 38
brand: zed 50, fizz 48, nautilus 44, leona 42
braum: zyra 46, brand 44, xerath 42, lux 40
briar: rammus 50, jax 46, poppy 42, warwick 40
caitlyn: samira 48, nilah 42, tristana 40
camille: jax 50, renekton 46, poppy 42, fiora 38
cassiopeia: syndra 46, xerath 44, tristana 40, kassadin 38
chogath: vayne 52, fiora 48, gwen 46, kayle 40
corki: zed 48, fizz 46, talon 44, syndra 40
darius: vayne 54, quinn 52, teemo 48, kayle 44
diana: kassadin 46, lissandra 44, galio 42, malzahar 40
dr-mundo: vayne 54, fiora 50, gwen 48, mordekaiser 42
ekko: lissandra 46, galio 44, malzahar 42, vex 40
elise: rammus 44, lee-sin 42, xin-zhao 40, jarvan-iv 38
evelynn: rengar 48, lee-sin 44, elise 42, kindred 40
ezreal: draven 48, samira 44, kalista 42, caitlyn 40
fiddlesticks: evelynn 44, kindred 42, nidalee 40, lee-sin 38
fiora: poppy 52, malphite 48, quinn 44, teemo 40
fizz: galio 52, lissandra 48, vex 46, malzahar 44
galio: kassadin 44, azir 40, cassiopeia 38, ryze 36
gangplank: irelia 50, riven 48, camille 46, renekton 44
garen: vayne 52, quinn 50, teemo 48, kayle 42
gnar: irelia 48, riven 44, jax 42, fiora 40
gragas: olaf 44, trundle 42, lee-sin 40, rek-sai 38
graves: rammus 50, jax 46, malphite 44, nocturne 40
gwen: jax 46, renekton 44, sett 42, darius 40
hecarim: poppy 52, rammus 48, jax 44, nocturne 40
heimerdinger: zed 50, fizz 48, darius 44, malphite 40
hwei: zed 52, fizz 48, talon 46, akali 44
illaoi: vayne 50, fiora 48, quinn 46, kennen 42
irelia: poppy 48, malphite 46, sett 44, volibear 40
ivern: nidalee 46, kindred 44, lee-sin 42, khazix 40
janna: blitzcrank 46, pyke 44, nautilus 42, leona 40
jarvan-iv: nidalee 46, elise 44, lee-sin 42, khazix 40
jax: malphite 48, poppy 46, teemo 44, renekton 40
jayce: irelia 48, riven 46, sion 42, gnar 40
jhin: draven 54, samira 50, kalista 48, lucian 46
jinx: draven 56, samira 54, lucian 50, caitlyn 48
kaisa: draven 52, caitlyn 48, varus 46, kalista 44
karma: leona 46, nautilus 44, blitzcrank 42, pyke 40
karthus: zed 52, fizz 48, talon 46, kassadin 44
kassadin: talon 52, zed 48, pantheon 46, akali 44
katarina: galio 52, lissandra 48, vex 46, malzahar 44
kayle: darius 52, irelia 48, renekton 46, jax 44
kayn: rammus 46, jax 44, poppy 42, warwick 40
kennen: malphite 48, irelia 44, renekton 42, fiora 40
khazix: rengar 46, lee-sin 44, elise 42, jarvan-iv 40
kindred: khazix 48, rengar 46, nidalee 44, lee-sin 42
kled: quinn 48, vayne 46, teemo 44, kayle 40
kog-maw: draven 56, samira 52, lucian 48, kalista 46
ksante: vayne 54, fiora 50, gwen 48, kayle 40
leblanc: galio 50, lissandra 48, malzahar 46, kassadin 42
lee-sin: rammus 46, jax 44, poppy 42, sejuani 40
leona: morgana 52, janna 48, braum 44, taric 40
lillia: nocturne 46, rengar 44, khazix 42, lee-sin 40
lissandra: kassadin 46, azir 44, cassiopeia 40, ryze 38
locke: malphite 44, poppy 42, jax 40, renekton 38
lulu: blitzcrank 48, pyke 46, nautilus 44, leona 42
lux: zed 48, fizz 46, talon 44, blitzcrank 42
malphite: mordekaiser 46, sylas 44, fiora 42, gwen 40
malzahar: kassadin 48, fizz 44, yasuo 40, zed 38
maokai: vayne 48, fiora 46, gwen 44, kayle 40
master-yi: rammus 54, jax 48, poppy 46, malphite 44
mel: zed 48, fizz 46, talon 44, kassadin 42
milio: blitzcrank 48, nautilus 46, pyke 44, leona 42
miss-fortune: draven 52, samira 50, kalista 46, lucian 44
monkey-king: renekton 46, jax 44, fiora 42, darius 40
mordekaiser: vayne 50, fiora 48, olaf 46, gwen 44
morgana: lux 44, xerath 42, brand 40, zyra 38
naafiri: galio 48, lissandra 46, malzahar 44, vex 42
nami: blitzcrank 46, nautilus 44, pyke 42, leona 40
nasus: darius 50, teemo 48, vayne 46, quinn 44
nautilus: morgana 50, janna 46, braum 44, taric 40
neeko: zed 46, fizz 44, kassadin 42, talon 40
nidalee: rengar 46, khazix 44, lee-sin 42, elise 40
nilah: caitlyn 52, ashe 50, varus 46, ziggs 42
nocturne: rammus 46, jax 44, poppy 42, warwick 40
nunu: kindred 44, nidalee 42, lee-sin 40, graves 38
olaf: rammus 46, poppy 44, jax 42, malphite 40
orianna: zed 48, fizz 46, talon 44, kassadin 42
ornn: vayne 52, fiora 50, gwen 48, kayle 42
pantheon: malphite 48, poppy 44, jax 42, sion 40
poppy: vayne 48, teemo 46, quinn 44, kayle 40
pyke: braum 48, taric 46, janna 44, morgana 42
qiyana: galio 50, lissandra 48, vex 46, malzahar 44
rakan: morgana 50, janna 46, braum 44, lulu 40
rammus: olaf 46, kindred 44, nidalee 42, lillia 40
rek-sai: rammus 46, jax 44, poppy 42, lee-sin 40
rell: morgana 50, janna 46, braum 44, lulu 40
renata: blitzcrank 46, pyke 44, nautilus 42, leona 40
renekton: teemo 48, quinn 46, vayne 44, malphite 40
rengar: rammus 48, jax 46, poppy 44, kindred 40
riven: renekton 48, malphite 46, poppy 44, jax 42
rumble: kennen 46, irelia 44, renekton 42, riven 40
ryze: fizz 46, talon 44, zed 42, kassadin 40
sejuani: olaf 46, kindred 44, nidalee 42, lee-sin 40
senna: blitzcrank 50, nautilus 48, pyke 46, leona 44
seraphine: blitzcrank 48, pyke 46, nautilus 44, zed 42
sett: vayne 50, quinn 48, teemo 46, kayle 42
shaco: rammus 46, jax 44, warwick 42, lee-sin 40
shen: darius 48, fiora 46, vayne 44, gwen 40
shyvana: rammus 44, jax 42, lee-sin 40, kindred 38
singed: vayne 48, quinn 46, teemo 44, fiora 40
sion: vayne 52, fiora 50, gwen 48, kayle 42
skarner: vayne 48, kindred 44, nidalee 42, lee-sin 40
smolder: draven 54, samira 52, lucian 48, kalista 46
sona: blitzcrank 50, pyke 48, nautilus 46, leona 44
soraka: blitzcrank 50, pyke 48, nautilus 46, leona 44
swain: vayne 46, fiora 44, cassiopeia 42, ryze 40
sylas: galio 48, lissandra 46, malzahar 44, kassadin 40
syndra: zed 48, fizz 46, talon 44, yasuo 42
tahm-kench: vayne 48, fiora 46, gwen 44, kayle 40
taliyah: zed 48, fizz 46, talon 44, kassadin 42
talon: galio 50, lissandra 48, vex 46, malzahar 44
taric: morgana 46, zyra 44, brand 42, xerath 40
teemo: renekton 48, pantheon 46, irelia 44, malphite 42
thresh: morgana 48, janna 44, braum 42, lulu 40
trundle: vayne 46, fiora 44, gwen 42, kayle 38
tryndamere: malphite 50, teemo 48, quinn 44, renekton 40
twisted-fate: zed 48, fizz 46, talon 44, kassadin 42
twitch: draven 52, caitlyn 50, lucian 46, samira 44
udyr: kindred 44, nidalee 42, lee-sin 40, graves 38
urgot: vayne 48, fiora 46, gwen 44, kayle 40
varus: draven 50, samira 48, kalista 46, lucian 44
vayne: draven 52, caitlyn 50, jinx 46, tristana 44
veigar: zed 48, fizz 46, talon 44, kassadin 42
velkoz: zed 48, fizz 46, talon 44, kassadin 42
vex: kassadin 46, azir 44, cassiopeia 42, ryze 40
vi: rammus 48, poppy 46, jax 44, warwick 40
viego: rammus 46, poppy 44, jax 42, warwick 40
viktor: zed 48, fizz 46, talon 44, kassadin 42
vladimir: zed 46, fizz 44, talon 42, kassadin 40
volibear: vayne 50, fiora 46, gwen 44, kayle 40
warwick: poppy 48, rammus 46, jax 44, kindred 40
xerath: zed 52, fizz 48, talon 46, kassadin 44
xin-zhao: rammus 46, poppy 44, jax 42, warwick 40
yasuo: malphite 52, renekton 48, pantheon 46, annie 44
yone: malphite 50, renekton 46, pantheon 44, annie 42
yorick: vayne 48, fiora 46, gwen 44, kayle 40
yuumi: blitzcrank 52, pyke 50, nautilus 48, leona 46
zaahen: vayne 46, fiora 44, gwen 42, kayle 40
zac: olaf 46, kindred 44, nidalee 42, lee-sin 40
zed: malphite 50, lissandra 48, galio 46, vex 44
ziggs: zed 48, fizz 46, talon 44, kassadin 42
zilean: blitzcrank 46, pyke 44, nautilus 42, leona 40
zoe: fizz 46, kassadin 44, talon 42, yasuo 40
zyra: blitzcrank 46, pyke 44, nautilus 42, leona 40
`;

function parseRows(text: string): Map<string, readonly CounterEntry[]> {
  const table = new Map<string, readonly CounterEntry[]>();
  for (const line of text.trim().split("\n")) {
    const [key, list] = line.split(":") as [string, string];
    table.set(
      key.trim(),
      list.split(",").map((entry) => {
        const [id, score] = entry.trim().split(" ") as [string, string];
        return { id, score: Number(score) };
      }),
    );
  }
  return table;
}

/** The fixed keys of the counter table, each with up to six counters. */
export const COUNTER_TABLE: ReadonlyMap<string, readonly CounterEntry[]> = parseRows(ROWS);

export const heuristicCounters = (champion: string): readonly CounterEntry[] =>
  COUNTER_TABLE.get(champion) ?? [];
