// Chooses what a window shows from its page address: one of the companion views, else the frame.
import { lazy, Suspense, type ComponentType } from "react";
import {
  isDraftView,
  isLoadingView,
  isMetaView,
  isOverlayView,
  isRelicsView,
  isSkinsView,
} from "../api/views";
import { I18nProvider } from "../i18n/I18nContext";

const ViewSlot = lazy(() => import("./ViewSlot"));
const MetaTierView = lazy(() =>
  import("../ladders/MetaTierView").then((module) => ({ default: module.MetaTierView })),
);
const AppShell = lazy(() => import("./AppShell").then((module) => ({ default: module.AppShell })));

const VIEWS: ReadonlyArray<readonly [() => boolean, string]> = [
  [isOverlayView, "overlay"],
  [isLoadingView, "loading"],
  [isDraftView, "draft"],
  [isMetaView, "meta"],
  [isSkinsView, "skins"],
  [isRelicsView, "relics"],
];

export function RootView() {
  const view = VIEWS.find(([test]) => test())?.[1] ?? null;
  const Shell = AppShell as ComponentType;
  return (
    <I18nProvider>
      <Suspense fallback={null}>
        {view === "meta" ? (
          <div className="lv-view" data-view="meta">
            <MetaTierView />
          </div>
        ) : view ? (
          <ViewSlot view={view} />
        ) : (
          <Shell />
        )}
      </Suspense>
    </I18nProvider>
  );
}
