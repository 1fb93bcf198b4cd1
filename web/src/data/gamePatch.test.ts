import { describe, expect, it } from "vitest";
import {
  dataPatchKey,
  gamePatchLabel,
  isPatchVersion,
  parseGamePatch,
  patchMajorMinor,
  samePatch,
} from "./gamePatch";

describe("patch labels", () => {
  it.each([
    ["16.16.1", "26.16"],
    ["25.3", "25.3"],
    ["26.1.1", "26.1"],
    ["14.24", "24.24"],
    ["16", "16"],
    ["v16.1", "v16.1"],
    ["1.5.x", "11.5"],
    [" 16 .4", "26.4"],
    [".7", "10.7"],
    ["", ""],
    [null, ""],
    [undefined, ""],
  ])("data version %j shows as %j", (version, label) => {
    expect(gamePatchLabel(version)).toBe(label);
  });

  it.each([
    ["16.16.1", "16.16"],
    ["16", "16"],
    ["", ""],
    [null, ""],
  ])("major.minor of %j is %j", (version, key) => {
    expect(patchMajorMinor(version)).toBe(key);
  });

  it.each([
    [" 16.16.1 ", { major: 16, minor: 16 }],
    ["26.5", { major: 26, minor: 5 }],
    ["16.01.1", { major: 16, minor: 1 }],
    ["16", null],
    ["1234.1", null],
    ["16.123456", null],
    ["v16.1", null],
    ["16.1.", null],
    ["16..1", null],
    [null, null],
  ])("parses %j as %j", (text, patch) => {
    expect(parseGamePatch(text)).toEqual(patch);
    expect(isPatchVersion(text)).toBe(patch !== null);
  });

  it.each([
    ["16.01.1", "16.1"],
    ["16.16.1", "16.16"],
    ["26.1", ""],
    ["junk", ""],
    [undefined, ""],
  ])("data patch key of %j is %j", (version, key) => {
    expect(dataPatchKey(version)).toBe(key);
  });

  it.each([
    ["16.5", "26.5.1", true],
    ["26.5.1", "16.5", true],
    ["16.5", "16.5.3", true],
    ["15.5", "26.5", false],
    ["26.5", "36.5", false],
    ["16.5", "16.6", false],
    ["16.5", "x", false],
  ])("%s and %s name the same patch: %s", (a, b, same) => {
    expect(samePatch(a, b)).toBe(same);
  });
});
