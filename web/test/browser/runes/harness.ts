// A page of the app's build that loads the draft room's rune trees the way the page would, through
// whatever bridge the test put in place.
import { loadRuneTrees } from "../../../src/runes/runeTrees";

const runeHarness = {
  async load(): Promise<number[] | null> {
    const trees = await loadRuneTrees();
    return trees ? trees.map((tree) => tree.id) : null;
  },
};

Object.assign(window, { runeHarness });
