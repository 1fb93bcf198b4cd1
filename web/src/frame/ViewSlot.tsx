// The root of a window whose view has not been built into this build. Overlay windows stay
// fully transparent, so it holds no visible content.
export default function ViewSlot({ view }: { view: string }) {
  return <div className="lv-view" data-view={view} />;
}
