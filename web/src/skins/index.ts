// Stored skin data, shared by the profile, the collection and the skins window.
export { skinCollection, SKINS_STORAGE_KEY } from "./skinCollection";
export { collections, COLLECTIONS_STORAGE_KEY } from "./collections";
export { type WardImageMap } from "./wardImages";
export { galleryItems, summary, tier, type SkinSummary } from "./skinTiers";
