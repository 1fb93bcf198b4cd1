// Outside addresses the web interface itself checks links against; the native side holds the same
// values for its own checks.
export const PUBLISHER_SITE_PREFIX = "https://www.leagueoflegends.com/";
