// The build paths to choose from on the loadout panel, and why the chosen one was picked.
import type { PanelPath } from "../../draftReadouts/panelPaths";
import { pathDescription, pathSourceKey } from "../../loadout/pathLabels";
import { useTranslate } from "../useTranslate";

interface LoadoutPathsProps {
  paths: readonly PanelPath[];
  chosen: PanelPath;
  onSelectPath(pathId: string): void;
}

export function LoadoutPaths({ paths, chosen, onSelectPath }: LoadoutPathsProps) {
  const t = useTranslate();
  return (
    <>
      <div className="draft-loadout-paths" role="group" aria-label={t("finalBuild.title")}>
        {paths.map((path) => (
          <button
            key={path.pathId}
            type="button"
            data-path-id={path.pathId}
            disabled={!path.option}
            aria-pressed={path.pathId === chosen.pathId}
            title={pathDescription(path, t)}
            onClick={() => onSelectPath(path.pathId)}
          >
            <span>{t(path.labelKey)}</span>
            <small className="muted-text">{t(pathSourceKey(path.evidence.kind))}</small>
          </button>
        ))}
      </div>
      <p className="draft-loadout-why muted-text">{pathDescription(chosen, t)}</p>
    </>
  );
}
