// The static-data CDN the test build of the page uses. No such host exists: every Chromium window
// maps the name to a loopback fake, so no page leaves the machine.
export const TEST_CDN_HOST = "static-data.test";
export const TEST_CDN_BASE = `http://${TEST_CDN_HOST}`;
