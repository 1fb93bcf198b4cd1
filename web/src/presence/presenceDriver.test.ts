import { describe, expect, it } from "vitest";
import { championSquareUrl } from "../staticData/lookups";
import { presenceRequest, type PresenceInputs } from "./presenceDriver";

const base: PresenceInputs = {
  inShell: true,
  enabled: true,
  phase: "waiting",
  session: null,
  champion: "jinx",
  role: "ADC",
  region: "euw1",
  patch: "16.16.1",
};
const jinxIcon = championSquareUrl("jinx");

describe("presence driver", () => {
  it.each<[string, Partial<PresenceInputs>, unknown]>([
    ["outside the shell", { inShell: false, enabled: false }, { kind: "none" }],
    ["preference off", { enabled: false, phase: "in-game" }, { kind: "clear" }],
    [
      "a CLASSIC match",
      { phase: "in-game", session: { mode: "classic", startUnix: 1_700_000_000 } },
      {
        kind: "update",
        state: "Summoner's Rift",
        details: "Jinx",
        smallIcon: "lv_ingame",
        extra: { largeImage: jinxIcon, startUnix: 1_700_000_000 },
      },
    ],
    [
      "an unknown mode",
      { phase: "in-game", session: { mode: "NEWMODE", startUnix: 5 }, champion: null },
      {
        kind: "update",
        state: "In Game",
        details: "",
        smallIcon: "lv_ingame",
        extra: { largeImage: null, startUnix: 5 },
      },
    ],
    [
      "champion select before any match",
      { phase: "champ-select" },
      {
        kind: "update",
        state: "Champion Select \u00b7 In Game",
        details: "Jinx \u00b7 ADC",
        smallIcon: "lv_champselect",
        extra: { largeImage: jinxIcon, startUnix: null },
      },
    ],
    [
      "champion select after an ARAM match",
      { phase: "champ-select", session: { mode: "ARAM", startUnix: 9 }, role: "Mid" },
      {
        kind: "update",
        state: "Champion Select \u00b7 ARAM",
        details: "Jinx \u00b7 Mid",
        smallIcon: "lv_champselect",
        extra: { largeImage: jinxIcon, startUnix: null },
      },
    ],
    [
      "idle",
      { phase: "client-closed", session: { mode: "ARAM", startUnix: 9 } },
      {
        kind: "update",
        state: "In Command Center",
        details: "Patch 26.16",
        smallIcon: null,
        extra: { largeImage: null, startUnix: null },
      },
    ],
  ])("%s", (_name, overrides, expected) => {
    expect(presenceRequest({ ...base, ...overrides })).toEqual(expected);
  });
});
