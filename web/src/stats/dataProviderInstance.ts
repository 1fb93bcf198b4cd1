// The one configured statistics client every page shares, with this installation's id.
import { RiotDataProvider } from "./RiotDataProvider";
import { installId } from "./installId";
import { isStatsServiceConfigured, statsServiceSettings } from "./serviceSettings";

const settings = statsServiceSettings();

/** False when no usable service address was built in; pages then show their offline state. */
export const statsServiceConfigured = isStatsServiceConfigured(settings);
/** @public Read by the build-settings check of the bundled instance. */
export const statsServiceBaseUrl = settings.baseUrl;

export const maker_api = new RiotDataProvider(settings.baseUrl, settings.token);

try {
  maker_api.setInstallId(installId());
} catch {
  // Without an id the client simply sends none.
}

export { installId };
