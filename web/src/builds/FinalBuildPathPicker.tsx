// The four final build paths for the player's champion; the choice is shared with the other
// windows through web storage.
import { useMemo, useSyncExternalStore } from "react";
import { ItemToken } from "../components/ItemToken";
import type { DraftState } from "../draft/types";
import { useI18n } from "../i18n/I18nContext";
import {
  readFinalBuildPath,
  watchFinalBuildPath,
  writeFinalBuildPath,
} from "../sharedRecords/buildChoiceRecords";
import { generateBuilds } from "./buildGenerator";
import { draftEnemyContext, draftPlayerChampion } from "./draftEnemyContext";
import { chooseFinalBuildPath, finalBuildPaths } from "./finalBuildPaths";

export interface FinalBuildPathPickerProps {
  draft: DraftState;
  lockedChampion?: string | null;
}

export default function FinalBuildPathPicker({ draft, lockedChampion = null }: FinalBuildPathPickerProps) {
  const { t } = useI18n();
  const champion = draftPlayerChampion(draft, lockedChampion);
  const paths = useMemo(() => {
    if (!champion) return [];
    const builds = generateBuilds(champion, draftEnemyContext(draft), draft.playerRole);
    const options = builds.map((build, rank) => ({ id: build.name, rank, sampleSize: 0, build }));
    return finalBuildPaths(options, []);
  }, [champion, draft]);
  const stored = useSyncExternalStore(watchFinalBuildPath, () => readFinalBuildPath(champion));
  const chosen = chooseFinalBuildPath(paths, stored);
  if (!champion || !chosen) return null;
  const order = (chosen.option?.build as { buildOrder?: string[] } | undefined)?.buildOrder ?? [];
  return (
    <section
      className="final-build-paths"
      data-testid="final-build-paths"
      data-champion={champion}
      data-selected-path={chosen.pathId}
    >
      <h2>{t("finalBuild.title")}</h2>
      <div className="final-build-path-choices" role="group" aria-label={t("finalBuild.title")}>
        {paths.map((path) => (
          <button
            key={path.pathId}
            type="button"
            data-path-id={path.pathId}
            aria-pressed={path.pathId === chosen.pathId}
            title={t(path.descriptionKey)}
            onClick={() => writeFinalBuildPath(champion, path.pathId)}
          >
            {t(path.labelKey)}
          </button>
        ))}
      </div>
      <p className="muted-text">{t(chosen.descriptionKey)}</p>
      <div className="final-build-path-items">
        {order.map((item) => (
          <ItemToken key={item} name={item} compact />
        ))}
      </div>
    </section>
  );
}
