import { beforeEach, describe, expect, it } from "vitest";
import {
  DEFAULT_USER_PREFS,
  USER_PREFS_KEY,
  isValidRegion,
  loadUserPrefs,
  orderSpellsForFlashKey,
  profileDefaultBias,
  profileForBias,
  saveUserPrefs,
  writeUserPrefs,
  type UserPrefs,
} from "./userPrefs";

const store = (text: string) => window.localStorage.setItem(USER_PREFS_KEY, text);
const stored = () =>
  JSON.parse(window.localStorage.getItem(USER_PREFS_KEY) ?? "null") as Record<string, unknown>;

beforeEach(() => window.localStorage.clear());

describe("loadUserPrefs", () => {
  it("reads empty storage as the defaults, and the defaults survive a save", () => {
    expect(loadUserPrefs()).toEqual(DEFAULT_USER_PREFS);
    saveUserPrefs({ ...DEFAULT_USER_PREFS });
    expect(loadUserPrefs()).toEqual(DEFAULT_USER_PREFS);
  });

  it("reads back every field a save stored, each away from its default", () => {
    const chosen = {
      region: "kr",
      profile: "meta",
      metaBias: 90,
      preferMastery: true,
      onboardingDone: false,
      autoPushLoadout: true,
      shareAnonMeta: false,
      cloudSync: true,
      shareTelemetry: true,
      flashKey: "D",
      theme: "ember",
      themeOledMigrated: true,
      discordPresence: false,
      autoStartWithSystem: false,
      uiEffects: "reduced",
    } satisfies UserPrefs;
    const changed = Object.keys(chosen).filter(
      (key) => chosen[key as keyof UserPrefs] !== DEFAULT_USER_PREFS[key as keyof UserPrefs],
    );
    // The migration marker is the one field whose default is already its only settled value.
    expect(changed.sort()).toEqual(
      Object.keys(DEFAULT_USER_PREFS)
        .filter((key) => key !== "themeOledMigrated")
        .sort(),
    );
    expect(saveUserPrefs(chosen)).toEqual(chosen);
    expect(loadUserPrefs()).toEqual(chosen);
  });

  it.each(["", "not json", "null", "[1,2]", "42", '"text"'])("reads %j as the defaults", (text) => {
    store(text);
    expect(loadUserPrefs()).toEqual(DEFAULT_USER_PREFS);
  });

  it("returns a fresh copy each time", () => {
    const first = loadUserPrefs();
    first.region = "kr";
    expect(loadUserPrefs().region).toBe("tr1");
  });

  const cases: Array<[string, Record<string, unknown>, Partial<UserPrefs>]> = [
    [
      "a region-only record from before onboarding existed",
      { region: "euw1" },
      { region: "euw1", onboardingDone: true },
    ],
    [
      "a profile-only record from before onboarding existed",
      { profile: "meta" },
      { onboardingDone: true, metaBias: 100 },
    ],
    ["an empty record", {}, { onboardingDone: false }],
    ["onboarding stored as false", { region: "euw1", onboardingDone: false }, { onboardingDone: false }],
    ["onboarding stored as a truthy non-boolean", { onboardingDone: 1 }, { onboardingDone: false }],
    ["an unknown region", { region: "xx" }, { region: "tr1" }],
    ["a region of the wrong type", { region: 5 }, { region: "tr1", onboardingDone: false }],
    ["an unknown profile", { profile: "pro" }, { profile: "balanced", metaBias: 50 }],
    ["a text bias under the meta profile", { profile: "meta", metaBias: "x" }, { metaBias: 100 }],
    ["a missing bias under the personal profile", { profile: "personal" }, { metaBias: 0 }],
    ["a fractional bias", { metaBias: 42.6 }, { metaBias: 43 }],
    ["a half bias rounds up", { metaBias: 42.5 }, { metaBias: 43 }],
    ["a negative bias", { metaBias: -5 }, { metaBias: 0 }],
    ["a bias above the range", { metaBias: 180 }, { metaBias: 100 }],
    ["a null bias", { profile: "meta", metaBias: null }, { metaBias: 100 }],
    ["mastery from a non-empty text", { preferMastery: "yes" }, { preferMastery: true }],
    ["mastery from a number", { preferMastery: 2 }, { preferMastery: true }],
    ["mastery from zero", { preferMastery: 0 }, { preferMastery: false }],
    ["mastery from an object", { preferMastery: {} }, { preferMastery: true }],
    ["auto push only when true", { autoPushLoadout: 1 }, { autoPushLoadout: false }],
    ["cloud sync when true", { cloudSync: true }, { cloudSync: true }],
    ["telemetry only when true", { shareTelemetry: "true" }, { shareTelemetry: false }],
    ["anonymous sharing off only when false", { shareAnonMeta: 0 }, { shareAnonMeta: true }],
    ["anonymous sharing off", { shareAnonMeta: false }, { shareAnonMeta: false }],
    ["presence off", { discordPresence: false }, { discordPresence: false }],
    ["autostart off", { autoStartWithSystem: false }, { autoStartWithSystem: false }],
    ["autostart kept for a non-boolean", { autoStartWithSystem: "no" }, { autoStartWithSystem: true }],
    ["an unknown flash key", { flashKey: "Q" }, { flashKey: "F" }],
    ["flash on D", { flashKey: "D" }, { flashKey: "D" }],
    ["an unknown theme", { theme: "pink" }, { theme: "oled", themeOledMigrated: true }],
    ["vault before the migration", { theme: "vault" }, { theme: "oled", themeOledMigrated: true }],
    ["vault after the migration", { theme: "vault", themeOledMigrated: true }, { theme: "vault" }],
    ["ember before the migration", { theme: "ember" }, { theme: "ember" }],
    ["an unknown effects level", { uiEffects: "none" }, { uiEffects: "full" }],
    ["reduced effects", { uiEffects: "reduced" }, { uiEffects: "reduced" }],
  ];

  it.each(cases)("reads %s", (_name, record, expected) => {
    store(JSON.stringify(record));
    expect(loadUserPrefs()).toMatchObject(expected);
  });

  it("drops extra fields", () => {
    store(JSON.stringify({ region: "kr", extra: 1 }));
    expect(loadUserPrefs()).not.toHaveProperty("extra");
  });
});

describe("saveUserPrefs", () => {
  const cases: Array<[string, Record<string, unknown>, Partial<UserPrefs>]> = [
    ["an invalid region", { region: "xx" }, { region: "tr1" }],
    ["an invalid profile", { profile: "pro" }, { profile: "balanced" }],
    ["an invalid flash key", { flashKey: "X" }, { flashKey: "F" }],
    ["an invalid effects level", { uiEffects: "off" }, { uiEffects: "full" }],
    ["a fractional bias", { metaBias: 12.5 }, { metaBias: 13 }],
    ["a bias out of range", { metaBias: 400 }, { metaBias: 100 }],
    [
      "a bias that is not a number under the meta profile",
      { profile: "meta", metaBias: Number.NaN },
      { metaBias: 100 },
    ],
  ];

  it.each(cases)("repairs %s", (_name, patch, expected) => {
    const answer = saveUserPrefs(patch);
    expect(answer).toMatchObject(expected);
    expect(stored()).toMatchObject(expected);
  });

  it("merges over the record another window stored last", () => {
    store(JSON.stringify({ region: "kr", theme: "void", themeOledMigrated: true }));
    saveUserPrefs({ uiEffects: "reduced" });
    expect(loadUserPrefs()).toMatchObject({ region: "kr", theme: "void", uiEffects: "reduced" });
  });

  it("keeps an oled theme migrated and a later vault choice", () => {
    store(JSON.stringify({ theme: "vault" }));
    saveUserPrefs({});
    expect(loadUserPrefs().theme).toBe("oled");
    saveUserPrefs({ theme: "vault" });
    expect(loadUserPrefs().theme).toBe("vault");
  });

  it("stores extra fields of the patch but reading drops them", () => {
    saveUserPrefs({ extra: "x" });
    expect(stored().extra).toBe("x");
    expect(loadUserPrefs()).not.toHaveProperty("extra");
  });

  it("writeUserPrefs stores the record as it is", () => {
    writeUserPrefs({ region: "xx" });
    expect(stored()).toEqual({ region: "xx" });
  });
});

describe("small rules", () => {
  it.each([
    ["personal", 0],
    ["meta", 100],
    ["balanced", 50],
    ["other", 50],
  ])("the default bias of %s is %d", (profile, bias) => expect(profileDefaultBias(profile)).toBe(bias));

  it.each([
    [0, "personal"],
    [24, "personal"],
    [25, "balanced"],
    [75, "balanced"],
    [76, "meta"],
  ])("a bias of %d maps to %s", (bias, profile) => expect(profileForBias(bias)).toBe(profile));

  it.each([
    [["Flash", "Ignite"], "F", ["Ignite", "Flash"]],
    [["Ignite", "Flash"], "D", ["Flash", "Ignite"]],
    [["Flash", "Heal"], "D", ["Flash", "Heal"]],
    [["Heal", "Ghost"], "D", ["Heal", "Ghost"]],
  ] as const)("orders %j for %s", (spells, key, expected) =>
    expect(orderSpellsForFlashKey(spells, key)).toEqual(expected),
  );

  it("knows the ten platform ids", () => {
    expect(isValidRegion("euw1")).toBe(true);
    expect(isValidRegion("EUW1")).toBe(false);
    expect(isValidRegion(null)).toBe(false);
  });
});
