import { afterEach, describe, expect, it } from "vitest";
import { setStaticDataAddresses } from "../config/addresses";
import { augmentDescription, augmentIconUrl, parseArenaAugments } from "./arenaAugments";

afterEach(() => setStaticDataAddresses({}));

describe("augment descriptions", () => {
  it.each([
    ["Deal @Damage*100@ damage.", { Damage: [10, 20, 30] }, "Deal 10-30 damage."],
    ["Heal @Heal@ now.", { Heal: [5.126, 5.126] }, "Heal 5.13 now."],
    ["Gain @Missing@ speed.", {}, "Gain speed."],
    ["Line<br>two <b>bold</b> {{ Spell }} &lt;x&gt; &amp;&nbsp;y", {}, "Line two bold <x> & y"],
  ])("%s", (text, values, expected) => {
    expect(augmentDescription(text, values)).toBe(expected);
  });
});

describe("augment icons", () => {
  it("builds addresses on the mirror and refuses paths that could leave it", () => {
    setStaticDataAddresses({ mirror: "http://127.0.0.1:9/base" });
    expect(augmentIconUrl("/ASSETS/UX/Cherry/Icon.png")).toBe(
      "http://127.0.0.1:9/latest/game/assets/ux/cherry/icon.png",
    );
    for (const bad of [
      "//evil.example/x.png",
      "assets//x.png",
      "assets/../../x.png",
      "https://evil/x.png",
      "",
      null,
    ]) {
      expect(augmentIconUrl(bad)).toBeNull();
    }
  });

  it("skips entries without a numeric id or a name and keeps names as given", () => {
    const parsed = parseArenaAugments({
      augments: [
        { id: 1, name: " <img src=x onerror=alert(1)> ", rarity: 2, desc: "", iconLarge: "a.png" },
        { id: "2", name: "No id" },
        { id: 3, name: "  " },
      ],
    });
    expect(parsed.map((augment) => [augment.id, augment.name, augment.rarity, augment.apiName])).toEqual([
      [1, "<img src=x onerror=alert(1)>", "prismatic", "1"],
    ]);
  });
});
