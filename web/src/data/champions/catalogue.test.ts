import { afterEach, describe, expect, it } from "vitest";
import {
  BUILTIN_CHAMPIONS,
  CHAMPION_CATALOGUE,
  CHAMPION_DATA_PATCH,
  CHAMPION_OVERRIDES,
  NEVER_ADC,
  ROLE_EXTRA_FITS,
  botlaneChampions,
  championCatalogue,
  championIdByKey,
  championIdByName,
  championInfo,
  championName,
  championsForRole,
  fitsRole,
  fittingRoles,
  isFlexPick,
  mergeChampionData,
  resetChampionCatalogue,
  roleFitCost,
  type ChampionInfo,
  type Role,
} from "./catalogue";

const CATALOGUE_ORDER =
  "aatrox, ahri, akali, akshan, alistar, ambessa, amumu, anivia, annie, aphelios, ashe, aurelion-sol, aurora, azir, bard, belveth, blitzcrank, brand, braum, briar, caitlyn, camille, cassiopeia, chogath, corki, darius, diana, draven, dr-mundo, ekko, elise, evelynn, ezreal, fiddlesticks, fiora, fizz, galio, gangplank, garen, gnar, gragas, graves, gwen, hecarim, heimerdinger, hwei, illaoi, irelia, ivern, janna, jarvan-iv, jax, jayce, jhin, jinx, kaisa, kalista, karma, karthus, kassadin, katarina, kayle, kayn, kennen, khazix, kindred, kled, kog-maw, ksante, leblanc, lee-sin, leona, lillia, lissandra, locke, lucian, lulu, lux, malphite, malzahar, maokai, master-yi, mel, milio, miss-fortune, monkey-king, mordekaiser, morgana, naafiri, nami, nasus, nautilus, neeko, nidalee, nilah, nocturne, nunu, olaf, orianna, ornn, pantheon, poppy, pyke, qiyana, quinn, rakan, rammus, rek-sai, rell, renata, renekton, rengar, riven, rumble, ryze, samira, sejuani, senna, seraphine, sett, shaco, shen, shyvana, singed, sion, sivir, skarner, smolder, sona, soraka, swain, sylas, syndra, tahm-kench, taliyah, talon, taric, teemo, thresh, tristana, trundle, tryndamere, twisted-fate, twitch, udyr, urgot, varus, vayne, veigar, velkoz, vex, vi, viego, viktor, vladimir, volibear, warwick, xayah, xerath, xin-zhao, yasuo, yone, yorick, yunara, yuumi, zaahen, zac, zed, zeri, ziggs, zilean, zoe, zyra".split(
    ", ",
  );

afterEach(() => resetChampionCatalogue());

describe("built-in table", () => {
  it("holds the 173 champions in catalogue order", () => {
    expect(BUILTIN_CHAMPIONS).toHaveLength(173);
    expect(BUILTIN_CHAMPIONS.map((record) => record.id)).toEqual(CATALOGUE_ORDER);
    expect(CHAMPION_DATA_PATCH).toBe("16.16.1");
  });

  it("has unique numeric keys and well-formed colours", () => {
    const keys = BUILTIN_CHAMPIONS.map((record) => record.key);
    expect(new Set(keys).size).toBe(173);
    for (const record of BUILTIN_CHAMPIONS) {
      expect(record.key, record.id).toMatch(/^[1-9]\d*$/);
      expect(record.color, record.id).toMatch(/^#[0-9a-f]{6}$/);
    }
  });

  it.each([
    ["miss-fortune", "MissFortune", "Miss Fortune", "21"],
    ["kaisa", "Kaisa", "Kai'Sa", "145"],
    ["monkey-king", "MonkeyKing", "Wukong", "62"],
    ["ksante", "KSante", "K'Sante", "897"],
    ["jarvan-iv", "JarvanIV", "Jarvan IV", "59"],
  ])("names %s", (id, riotId, name, key) => {
    expect(BUILTIN_CHAMPIONS.find((record) => record.id === id)).toMatchObject({ riotId, name, key });
  });

  it("seats the eight built-in supports in Support", () => {
    for (const id of ["alistar", "blitzcrank", "braum", "karma", "leona", "lux", "nautilus", "rell"]) {
      expect(BUILTIN_CHAMPIONS.find((record) => record.id === id)?.role, id).toBe("Support");
    }
  });

  it("takes the tag scaling only from the overrides", () => {
    for (const record of BUILTIN_CHAMPIONS) expect(record.tags, record.id).not.toContain("scaling");
    expect(Object.keys(CHAMPION_OVERRIDES)).toHaveLength(26);
  });

  it("keeps the never-ADC champions' data role ADC", () => {
    for (const id of NEVER_ADC)
      expect(BUILTIN_CHAMPIONS.find((record) => record.id === id)?.role).toBe("ADC");
  });

  it("names only catalogue champions in the extra fits", () => {
    const ids = new Set(CATALOGUE_ORDER);
    for (const [role, list] of Object.entries(ROLE_EXTRA_FITS)) {
      for (const id of list) expect(ids.has(id), `${role} ${id}`).toBe(true);
    }
  });
});

describe("role fit", () => {
  it.each<[string, Role, boolean]>([
    ["akshan", "ADC", false],
    ["akshan", "Mid", true],
    ["jinx", "ADC", true],
    ["jinx", "Top", false],
    ["lux", "Mid", true],
    ["monkey-king", "Jungle", true],
  ])("fitsRole(%s, %s) is %s", (id, role, fits) => {
    expect(fitsRole(id, role)).toBe(fits);
  });

  it.each<[string, Role, number]>([
    ["akshan", "ADC", 0],
    ["leona", "Top", 16],
    ["lux", "Mid", 6],
    ["thresh", "Jungle", 8],
    ["braum", "ADC", 18],
    ["jinx", "ADC", 0],
    ["ziggs", "ADC", 0],
    ["ahri", "Support", 6],
    ["janna", "Support", 0],
    ["darius", "Mid", 14],
    ["leona", "Mid", 16],
    ["karma", "Mid", 6],
    ["annie", "Jungle", 22],
    ["garen", "Jungle", 8],
    ["jinx", "Top", 8],
    ["jinx", "Support", 14],
  ])("roleFitCost(%s, %s) is %i", (id, role, cost) => {
    expect(roleFitCost(id, role)).toBe(cost);
  });

  it("lists fitting roles in role order and tells flex picks", () => {
    expect(fittingRoles("karthus")).toEqual(["Jungle", "Mid", "ADC"]);
    expect(isFlexPick("karthus")).toBe(true);
    expect(fittingRoles("jinx")).toEqual(["ADC"]);
    expect(isFlexPick("jinx")).toBe(false);
  });

  it("lists the champions of a role in catalogue order", () => {
    const adc = championsForRole("ADC");
    expect(adc).toContain("karthus");
    expect(adc).not.toContain("akshan");
    expect(adc.indexOf("ashe")).toBeLessThan(adc.indexOf("zeri"));
    expect(botlaneChampions()).toContain("akshan");
  });
});

describe("lookups", () => {
  it("answers Open for an empty seat and a fallback record for an unknown id", () => {
    expect(championName()).toBe("Open");
    expect(championName(null)).toBe("Open");
    expect(championInfo("nobody")).toEqual({
      id: "nobody",
      name: "nobody",
      riotId: "nobody",
      role: "Mid",
      damageType: "Mixed",
      tags: [],
      color: "#6b7280",
    });
  });

  it.each([
    [145, "kaisa"],
    ["145", "kaisa"],
    ["0", null],
    [0, null],
    ["", null],
    [null, null],
    ["99999", null],
  ])("championIdByKey(%j) is %j", (key, id) => {
    expect(championIdByKey(key)).toBe(id);
  });

  it.each(["Kai'Sa", "kaisa", "KAI SA", "Kaisa"])("championIdByName(%s) is kaisa", (name) => {
    expect(championIdByName(name)).toBe("kaisa");
  });

  it("finds a champion by its static-data id and answers null for none", () => {
    expect(championIdByName("MonkeyKing")).toBe("monkey-king");
    expect(championIdByName("Wukong")).toBe("monkey-king");
    expect(championIdByName("")).toBeNull();
    expect(championIdByName("Nobody")).toBeNull();
  });
});

describe("merging fresh data", () => {
  const fresh = (fields: Partial<ChampionInfo> & { id: string }): ChampionInfo => ({
    name: fields.id,
    riotId: fields.id,
    key: "1",
    role: "Top",
    damageType: "AD",
    tags: ["dive"],
    riotTags: ["Fighter"],
    botlaneViable: false,
    color: "#000000",
    ...fields,
  });

  it("keeps a curated champion's role, tags and colour but takes its name and key", () => {
    mergeChampionData([fresh({ id: "jinx", name: "Jinx Fresh", key: "2222" })]);
    expect(championInfo("jinx")).toMatchObject({
      name: "Jinx Fresh",
      key: "2222",
      role: "ADC",
      damageType: "AD",
      tags: ["scaling", "front-to-back"],
      color: "#e465a8",
    });
    expect(championIdByKey("2222")).toBe("jinx");
    expect(championIdByKey("222")).toBeNull();
  });

  it("adds a new champion whose key then resolves, and keeps champions missing from the list", () => {
    mergeChampionData([fresh({ id: "newcomer", name: "Newcomer", key: "990" })]);
    expect(championIdByKey(990)).toBe("newcomer");
    expect(championCatalogue()).toHaveLength(174);
    expect(championCatalogue().at(-1)?.id).toBe("newcomer");
    expect(CHAMPION_CATALOGUE.at(-1)?.key).toBe("990");
    expect(championInfo("aatrox").name).toBe("Aatrox");
  });

  it("lays fresh fields over an uncurated record", () => {
    mergeChampionData([fresh({ id: "aatrox", name: "Aatrox", key: "266", role: "Top", tags: ["engage"] })]);
    expect(championInfo("aatrox").tags).toEqual(["engage"]);
    expect(BUILTIN_CHAMPIONS.find((record) => record.id === "aatrox")?.tags).toEqual([
      "dive",
      "engage",
      "tanks",
    ]);
  });
});
