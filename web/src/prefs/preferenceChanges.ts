// How the settings page's profile chips, meta slider and mastery box move the three coupled
// preferences together.
import { profileDefaultBias, profileForBias, type PrefsProfile, type UserPrefs } from "./userPrefs";

type ProfileFields = Pick<UserPrefs, "profile" | "metaBias" | "preferMastery">;

export function chooseProfile(prefs: ProfileFields, profile: PrefsProfile): ProfileFields {
  return {
    profile,
    metaBias: profileDefaultBias(profile),
    preferMastery: profile === "personal" ? true : prefs.preferMastery,
  };
}

export function moveMetaSlider(prefs: ProfileFields, value: number): ProfileFields {
  const profile = profileForBias(value);
  let preferMastery = false;
  if (value === 0) preferMastery = true;
  else if (profile === "personal") preferMastery = prefs.preferMastery;
  return { profile, metaBias: value, preferMastery };
}

export function setMasteryFirst(prefs: ProfileFields, checked: boolean): ProfileFields {
  let profile = prefs.profile;
  if (checked) profile = "personal";
  else if (prefs.profile === "personal") profile = "balanced";
  return { preferMastery: checked, profile, metaBias: profileDefaultBias(profile) };
}

export const masteryBoxChecked = (prefs: ProfileFields) =>
  prefs.preferMastery || prefs.profile === "personal";
