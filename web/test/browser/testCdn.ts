// The static-data CDN and community mirror the test build of the page uses. No such hosts exist:
// every Chromium window maps the names to loopback fakes, so no page leaves the machine.
export const TEST_CDN_HOST = "static-data.test";
export const TEST_CDN_BASE = `http://${TEST_CDN_HOST}`;
export const TEST_MIRROR_HOST = "community-mirror.test";
export const TEST_MIRROR_BASE = `http://${TEST_MIRROR_HOST}`;
export const TEST_MEDIA_HOST = "media-cdn.test";
export const TEST_MEDIA_BASE = `http://${TEST_MEDIA_HOST}`;
