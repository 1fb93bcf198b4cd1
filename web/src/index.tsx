import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { isLoadingView, isOverlayView } from "./api/views";
import { RootView } from "./frame/RootView";
import { applyStoredAppearance, followStoredAppearance } from "./components/theme";
import { registerMarksImportCounter } from "./marks/registerImportCounter";
import "@fontsource-variable/inter/index.css";
import "./styles/index.css";
import "./styles/controls.css";

export function renderRootView(): void {
  const modeClass = isOverlayView() ? "overlay-mode" : isLoadingView() ? "loading-mode" : null;
  if (modeClass) {
    document.documentElement.classList.add(modeClass);
    document.body.classList.add(modeClass);
  }
  applyStoredAppearance();
  followStoredAppearance();
  registerMarksImportCounter();
  const root = document.getElementById("root");
  if (!root) return;
  createRoot(root).render(
    <StrictMode>
      <RootView />
    </StrictMode>,
  );
}

renderRootView();
