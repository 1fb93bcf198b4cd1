// The loadout packages of the draft engine as the four named build paths the player picks from;
// the in-game companion and the live build guidance follow the same choice.
import type { LoadoutPackage } from "../buildSets/packages";
import { finalBuildPaths } from "../builds/finalBuildPaths";
import type { CompanionPath } from "./companionModel";

export function companionPaths(packages: readonly LoadoutPackage[]): CompanionPath[] {
  const options = packages.map((pkg, rank) => ({ id: pkg.id, rank, sampleSize: 0, pkg }));
  return finalBuildPaths(options, []).map((path) => {
    const pkg = (path.option as { pkg?: LoadoutPackage } | null)?.pkg;
    return {
      pathId: path.pathId,
      descriptionKey: path.descriptionKey,
      evidence: { games: path.evidence.games, wins: path.evidence.wins },
      option: pkg
        ? {
            labelKey: path.labelKey,
            dataSource: pkg.dataSource,
            rune: pkg.rune,
            summoners: pkg.summoners,
            skillOrder: pkg.skillOrder,
            build: pkg.build,
          }
        : null,
    };
  });
}
