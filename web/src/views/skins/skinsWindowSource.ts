// The skins window reads the collection through the skin modules the profile page shares.
import { SkinGallery } from "../../components/SkinGallery";
import { galleryItems, skinCollection, summary } from "../../skins";
import type { SkinWindowSource } from "./SkinWindowView";

export const skinsWindowSource: SkinWindowSource = {
  read: (puuid) => skinCollection.read(puuid),
  galleryItems: (records) => galleryItems(records),
  summary,
  Gallery: SkinGallery,
};
