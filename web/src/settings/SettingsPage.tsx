// The settings page in the frame's page slot, with the frame's preferences and client state.
import PageSlot, { type PageSlotProps } from "../components/PageSlot";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { SettingsPanel, type SettingsPanelProps } from "./SettingsPanel";

export type SettingsPageInputs = Pick<
  SettingsPanelProps,
  "prefs" | "onChange" | "liveClientState" | "puuid" | "archiveSync" | "learnedFlashKey"
>;

export type SettingsPageProps = PageSlotProps & { settings?: SettingsPageInputs };

export default function SettingsPage(props: SettingsPageProps) {
  if (!props.settings) return <PageSlot {...props} />;
  return <SettingsPanel {...props.settings} service={statsServiceConfigured ? maker_api : null} />;
}
