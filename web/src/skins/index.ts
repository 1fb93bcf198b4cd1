// Stored skin data and the skin gallery, shared by the profile, the collection and the skins window.
export { ownerKey } from "./ownerKey";
export { skinCollection, SKINS_STORAGE_KEY, type OwnedSkinRecord } from "./skinCollection";
export { collections, COLLECTIONS_STORAGE_KEY, type CollectionRecord } from "./collections";
export { loadWardImages, parseWardImages, type WardImageMap } from "./wardImages";
export {
  galleryItems,
  summary,
  tier,
  TIER_ORDER,
  TIER_PRICES,
  type GalleryItem,
  type SkinSummary,
  type SkinTier,
} from "./skinTiers";
export { SkinGallery, type SkinGalleryProps } from "./SkinGallery";
export { textCollator } from "./collator";
