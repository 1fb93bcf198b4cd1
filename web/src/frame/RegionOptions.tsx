// The regions the account card offers, each under its readable name.
import { REGIONS } from "../prefs/userPrefs";
import { REGION_TABLE } from "../stats/regions";

export const regionLabel = (region: string) => REGION_TABLE[region]?.label ?? region.toUpperCase();

export function RegionOptions() {
  return REGIONS.map((id) => (
    <option key={id} value={id}>
      {regionLabel(id)}
    </option>
  ));
}
