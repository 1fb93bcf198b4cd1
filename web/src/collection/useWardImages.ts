// The ward skins' images, loaded the first time the wards tab shows.
import { useEffect, useState } from "react";
import { collections, type WardImageMap } from "../skins";

export function useWardImages(wardsShown: boolean): WardImageMap | null {
  const [wardImages, setWardImages] = useState<WardImageMap | null>(null);
  useEffect(() => {
    if (!wardsShown || wardImages) return;
    let shown = true;
    void collections.loadWardImages().then((images) => {
      if (shown && images && images.size > 0) setWardImages(images);
    });
    return () => {
      shown = false;
    };
  }, [wardsShown, wardImages]);
  return wardImages;
}
