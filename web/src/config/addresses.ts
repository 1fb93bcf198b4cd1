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

declare const __LV_STATIC_DATA_CDN__: string | undefined;
declare const __LV_COMMUNITY_MIRROR__: string | undefined;

const withoutTrailingSlash = (base: string) => base.trim().replace(/\/+$/, "");

// The build setting (LV_STATIC_DATA_CDN when Vite builds); `typeof` keeps Vitest, which has no
// definition, on the default.
const BUILT_CDN =
  typeof __LV_STATIC_DATA_CDN__ === "string" ? withoutTrailingSlash(__LV_STATIC_DATA_CDN__) : "";
// LV_COMMUNITY_MIRROR when Vite builds, the same name the native build uses.
const BUILT_MIRROR =
  typeof __LV_COMMUNITY_MIRROR__ === "string" ? withoutTrailingSlash(__LV_COMMUNITY_MIRROR__) : "";

// Inside the desktop shell the native side's setting wins: its run-time override points a whole
// program at a loopback CDN.
function shellCdn(): string {
  if (typeof window === "undefined") return "";
  const value = window.__LUMENVAULT__?.staticDataCdn;
  return typeof value === "string" ? withoutTrailingSlash(value) : "";
}

let replaced: StaticDataAddresses | null = null;

export function getStaticDataAddresses(): StaticDataAddresses {
  if (replaced) return replaced;
  return {
    cdn: shellCdn() || BUILT_CDN || DEFAULT_STATIC_DATA_CDN,
    mirror: BUILT_MIRROR || DEFAULT_COMMUNITY_MIRROR,
  };
}

/** Replaces the CDN and mirror bases (tests); a missing field keeps its default, none at all goes back to the settings. */
export function setStaticDataAddresses(next: Partial<StaticDataAddresses>): void {
  if (next.cdn === undefined && next.mirror === undefined) {
    replaced = null;
    return;
  }
  replaced = {
    cdn: withoutTrailingSlash(next.cdn ?? DEFAULT_STATIC_DATA_CDN),
    mirror: withoutTrailingSlash(next.mirror ?? DEFAULT_COMMUNITY_MIRROR),
  };
}

export const staticDataUrl = (path: string): string => getStaticDataAddresses().cdn + path;
export const communityMirrorUrl = (path: string): string => getStaticDataAddresses().mirror + path;

// The media CDN of the ability clips (LV_MEDIA_CDN when Vite builds, as on the native side).
export const DEFAULT_MEDIA_CDN = "https://d28xe8vt774jo5.cloudfront.net";

declare const __LV_MEDIA_CDN__: string | undefined;

const BUILT_MEDIA_CDN = typeof __LV_MEDIA_CDN__ === "string" ? withoutTrailingSlash(__LV_MEDIA_CDN__) : "";

let replacedMediaCdn: string | null = null;

/** Replaces the media CDN base (tests); null goes back to the setting. */
export function setMediaCdn(base: string | null): void {
  replacedMediaCdn = base === null ? null : withoutTrailingSlash(base);
}

export const mediaCdnUrl = (path: string): string =>
  (replacedMediaCdn ?? (BUILT_MEDIA_CDN || DEFAULT_MEDIA_CDN)) + path;
