// The settings page in the frame's page slot, with the frame's preferences and client state.
import type { PageSlotProps } from "../frame/PageSlot";
import PageSlot from "../frame/PageSlot";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { SettingsPanel, type SettingsPanelProps } from "./SettingsPanel";

export type SettingsPageInputs = Pick<
  SettingsPanelProps,
  "prefs" | "onChange" | "liveClientState" | "puuid" | "archiveSync" | "learnedFlashKey"
>;

export default function SettingsPage(props: PageSlotProps) {
  if (!props.settings) return <PageSlot {...props} />;
  return <SettingsPanel {...props.settings} service={statsServiceConfigured ? maker_api : null} />;
}
