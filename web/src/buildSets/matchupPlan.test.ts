// @vitest-environment node
import { describe, expect, it } from "vitest";
import { lanePlan } from "./matchupPlan";

describe("lanePlan", () => {
  it.each([
    {
      player: "ashe",
      opponent: "miss-fortune",
      language: "tr" as const,
      text: "W ile dalga ge\u00e7me, poke\u2019unu ye\u00adme; ulti ile engage\u2019i sen ba\u015flat.",
    },
    {
      player: "caitlyn",
      opponent: "jinx",
      language: "en" as const,
      text: "Own the tempo from level 1-9; take the tower before Jinx scales.",
    },
    {
      player: "jinx",
      opponent: "caitlyn",
      language: "tr" as const,
      text: "Erken all-in\u2019den ka\u00e7, dalgay\u0131 g\u00fcvenli farmla; ilk item sonras\u0131 takas a\u00e7.",
    },
  ])("authored pair $player against $opponent in $language", ({ player, opponent, language, text }) => {
    expect(lanePlan(player, opponent, language)).toEqual({ text, source: "authored" });
  });

  it("puts together own and enemy advice from the catalogue traits", () => {
    // Garen: dive, engage, tanks → engage; Teemo: assassins first among the enemy rows.
    expect(lanePlan("garen", "teemo")).toEqual({
      text: "A\u00e7\u0131l\u0131\u015f\u0131 sen se\u00e7; G\u00f6r\u00fc\u015f al ve yaln\u0131z kalma; 6\u2019dan sonra tek ba\u015f\u0131na koridorda durma.",
      source: "derived",
    });
    expect(lanePlan("garen", "jinx", "en")).toEqual({
      text: "Pick the engage yourself; Do not let it scale \u2014 apply early pressure.",
      source: "derived",
    });
    // An unknown opponent has no traits: only the own advice remains.
    expect(lanePlan("jinx", "nobody", "en")).toEqual({ text: "Farm safe and scale", source: "derived" });
  });

  it.each([
    ["the same champion", "garen", "garen"],
    ["a missing opponent", "garen", null],
    ["two champions without traits", "nobody", "someone"],
  ])("answers nothing for %s", (_case, player, opponent) => {
    expect(lanePlan(player, opponent)).toBeNull();
  });
});
