// Outside addresses the web interface itself checks links against; the native side holds the same
// values for its own checks.
export const PUBLISHER_SITE_PREFIX = "https://www.leagueoflegends.com/";

// The game's static-data CDN and the community asset mirror. Tests point them at loopback fakes.
export const DEFAULT_STATIC_DATA_CDN = "https://ddragon.leagueoflegends.com";
export const DEFAULT_COMMUNITY_MIRROR = "https://raw.communitydragon.org";

export interface StaticDataAddresses {
  cdn: string;
  mirror: string;
}

let staticDataAddresses: StaticDataAddresses = {
  cdn: DEFAULT_STATIC_DATA_CDN,
  mirror: DEFAULT_COMMUNITY_MIRROR,
};

const withoutTrailingSlash = (base: string) => base.replace(/\/+$/, "");

export function getStaticDataAddresses(): StaticDataAddresses {
  return staticDataAddresses;
}

/** Replaces the CDN and mirror bases (tests); a missing field keeps its default. */
export function setStaticDataAddresses(next: Partial<StaticDataAddresses>): void {
  staticDataAddresses = {
    cdn: withoutTrailingSlash(next.cdn ?? DEFAULT_STATIC_DATA_CDN),
    mirror: withoutTrailingSlash(next.mirror ?? DEFAULT_COMMUNITY_MIRROR),
  };
}

export const staticDataUrl = (path: string): string => staticDataAddresses.cdn + path;
export const communityMirrorUrl = (path: string): string => staticDataAddresses.mirror + path;
