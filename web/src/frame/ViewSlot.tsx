// The root of a companion or overlay window and the view its address names. A view not built
// into this build leaves the bare root; overlay windows stay fully transparent, so it shows nothing.
import { lazy, type ReactNode } from "react";
import { LoadingScreenView } from "../views/loading/LoadingScreenView";
import { OverlayView } from "../views/overlay/OverlayView";
import { RelicWindowView } from "../views/relics/RelicWindowView";
import { SkinWindowView } from "../views/skins/SkinWindowView";
import { skinsWindowSource } from "../views/skins/skinsWindowSource";

const DraftRoomView = lazy(() => import("../draftRoom/DraftRoomView"));

const VIEWS: Readonly<Record<string, () => ReactNode>> = {
  draft: () => <DraftRoomView />,
  overlay: () => <OverlayView />,
  relics: () => <RelicWindowView />,
  loading: () => <LoadingScreenView />,
  skins: () => <SkinWindowView source={skinsWindowSource} />,
};

export default function ViewSlot({ view }: { view: string }) {
  const content = Object.hasOwn(VIEWS, view) ? VIEWS[view]!() : null;
  return (
    <div className="lv-view" data-view={view}>
      {content}
    </div>
  );
}
