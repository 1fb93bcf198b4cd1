// The page of every overlay window: serves the zone its address names, shows and hides its own
// window by the live match, and places it over the game after each change of its content.
import {
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
} from "react";
import { isDesktopShell } from "../../api/invoke";
import { setOwnWindowPosition, setOwnWindowSize } from "../../api/ownWindow";
import { positionOverlay } from "../../api/windows";
import { saveOverlayPanelPosition } from "../../sharedRecords/overlayPrefs";
import { CardZone } from "./CardZone";
import { followCardDrags, type CardDrag } from "../../overlayModel/cardDrag";
import { MapZone } from "./MapZone";
import { SkillMarker, WardMarker } from "./Markers";
import { mapContent, mapItemCount } from "../../overlayModel/mapContent";
import { OverlayController, pageClock, type OverlayViewState } from "../../overlayModel/overlayController";
import { placedSize, placementFor } from "../../overlayModel/overlayGeometry";
import { TabZone } from "./TabZone";
import {
  isRunning,
  moduleOn,
  wantsColorKey,
  zoneHasContent,
  zoneOfSearch,
  type OverlayZone,
} from "../../overlayModel/overlayZones";
import { championSkillOrder, nextAbility } from "../../overlayModel/skillSequence";
import "./overlayView.css";

const currentSearch = () => (typeof window === "undefined" ? "" : window.location.search);

function useColorKey(on: boolean) {
  useEffect(() => {
    if (!on) return;
    const root = document.documentElement;
    root.classList.add("hud-colorkey");
    return () => root.classList.remove("hud-colorkey");
  }, [on]);
}

export function OverlayView({ search }: { search?: string }) {
  const address = search ?? currentSearch();
  const zone = zoneOfSearch(address);
  useColorKey(wantsColorKey(address));
  // Outside the shell there is no window to show or place and no match to read.
  if (!isDesktopShell()) return <div className="lv-overlay" data-zone={zone} />;
  return <LiveOverlay zone={zone} />;
}

function LiveOverlay({ zone }: { zone: OverlayZone }) {
  const [controller] = useState(() => new OverlayController(zone));
  const state = useSyncExternalStore(controller.subscribe, controller.getState);
  const content = useRef<HTMLDivElement | null>(null);
  const drag = useRef<CardDrag | null>(null);

  useEffect(() => {
    controller.start();
    let dragFollower: CardDrag | null = null;
    if (zone === "card" || zone === "ward") {
      // The stored place is read back at once, so the next placement uses it rather than the old one.
      dragFollower = followCardDrags(controller.getState().prefs.cardPosition, pageClock, (position) => {
        saveOverlayPanelPosition("card", position);
        controller.refreshPrefs();
      });
      drag.current = dragFollower;
    }
    return () => {
      controller.stop();
      dragFollower?.stop();
      drag.current = null;
    };
  }, [controller, zone]);

  const derived = useMemo(() => derive(zone, state), [zone, state]);

  const place = useCallback(() => {
    const element = content.current;
    if (!element || !derived.hasContent) return;
    const box = element.getBoundingClientRect();
    const size = placedSize({ width: box.width, height: box.height });
    if (!size) return;
    const placement = placementFor(zone, size, state.prefs, derived.ability, true);
    if (!placement) return;
    // While the card is dragged the pointer owns its place: a late image or a new value may
    // resize it but not move it.
    const dragging = drag.current?.isDragging() === true;
    if (placement.kind === "pinned" || dragging) {
      if (placement.size) void setOwnWindowSize(placement.size.width, placement.size.height);
      if (placement.kind === "pinned" && !dragging)
        void setOwnWindowPosition(placement.position.x, placement.position.y);
      return;
    }
    void positionOverlay(placement.corner, controller.label, placement.size, placement.offset);
  }, [controller.label, derived, state.prefs, zone]);

  // Each render follows a real change of the state, so each one places the window again.
  useLayoutEffect(() => {
    place();
  }, [place]);

  const placeRef = useRef(place);
  useLayoutEffect(() => {
    placeRef.current = place;
  }, [place]);
  useEffect(() => {
    const element = content.current;
    if (!element || typeof ResizeObserver === "undefined") return;
    let first = true;
    const observer = new ResizeObserver(() => {
      // The observer reports once on start; that size was placed by the render itself.
      if (first) first = false;
      else placeRef.current();
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [derived.rendered]);

  const onImage = useCallback(() => placeRef.current(), []);
  const onGrip = useCallback(() => drag.current?.begin(), []);

  return (
    <div className="lv-overlay" data-zone={zone}>
      {derived.rendered ? (
        <div className="lv-overlay-content" ref={content}>
          <ZoneContent zone={zone} state={state} derived={derived} onGrip={onGrip} onImage={onImage} />
        </div>
      ) : null}
    </div>
  );
}

interface Derived {
  rendered: boolean;
  hasContent: boolean;
  ability: ReturnType<typeof nextAbility>;
  map: ReturnType<typeof mapContent> | null;
}

function derive(zone: OverlayZone, state: OverlayViewState): Derived {
  const { snapshot, prefs } = state;
  const live = state.overlayKnown && moduleOn(zone, prefs) && isRunning(snapshot.overlay);
  const ability =
    zone === "skill" ? nextAbility(championSkillOrder(snapshot.overlay, state.role), snapshot.overlay) : null;
  const map = zone === "map" && live ? mapContent(snapshot, prefs, state.role) : null;
  const hasContent =
    live &&
    zoneHasContent({
      zone,
      snapshot,
      prefs,
      hudRole: state.role,
      phase: state.phase,
      keyHeld: state.keyHeld,
      mapItems: map ? mapItemCount(map) : 0,
    });
  let rendered = live;
  if (zone === "skill") rendered = live && hasContent && ability !== null;
  if (zone === "ward") rendered = live && hasContent;
  if (zone === "tab") rendered = live && state.goldLoaded;
  if (zone === "map") rendered = live && map !== null && mapItemCount(map) > 0;
  return { rendered, hasContent: hasContent && rendered, ability, map };
}

interface ZoneContentProps {
  zone: OverlayZone;
  state: OverlayViewState;
  derived: Derived;
  onGrip: () => void;
  onImage: () => void;
}

function ZoneContent({ zone, state, derived, onGrip, onImage }: ZoneContentProps) {
  const { snapshot, prefs } = state;
  switch (zone) {
    case "card":
      return <CardZone snapshot={snapshot} prefs={prefs} onGrip={onGrip} onImage={onImage} />;
    case "skill":
      return derived.ability ? <SkillMarker ability={derived.ability} style={prefs.skillStyle} /> : null;
    case "ward":
      return <WardMarker count={snapshot.overlay.trinket_count} />;
    case "tab":
      return (
        <TabZone
          roster={snapshot.roster}
          hud={state.hud}
          prefs={prefs}
          height={typeof window === "undefined" ? 0 : window.innerHeight}
        />
      );
    case "map":
      return derived.map ? (
        <MapZone
          content={derived.map}
          prefs={prefs}
          clock={snapshot.overlay.game_time ?? 0}
          screenHeight={typeof window === "undefined" ? 1080 : window.screen.height}
        />
      ) : null;
  }
}
