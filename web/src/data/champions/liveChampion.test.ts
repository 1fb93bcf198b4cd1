// @vitest-environment node
import { describe, expect, it } from "vitest";
import { liveChampionId } from "./liveChampion";

describe("the champion of a live player", () => {
  it.each([
    [{ champion: "ヴェイン", champion_key: "Vayne" }, "vayne"],
    [{ champion: "Nunu e Willump", champion_key: "Nunu" }, "nunu"],
    [{ champion: "Wukong", champion_key: "monkeyking" }, "monkey-king"],
    [{ champion: "Vayne", champion_key: null }, "vayne"],
    [{ champion: "Vayne" }, "vayne"],
    [{ champion: "暗夜猎手" }, null],
    [null, null],
  ])("%j is %s", (source, expected) => {
    expect(liveChampionId(source)).toBe(expected);
  });
});
