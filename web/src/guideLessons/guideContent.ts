// All guide modules in their display order: the two general ones, then one per lane.
import { MAP_MODULE, SETTINGS_MODULE } from "./generalModules";
import type { GuideModule } from "./guideTypes";
import { JUNGLE_MODULE, TOP_MODULE } from "./laneTopJungle";
import { ADC_MODULE, MID_MODULE, SUPPORT_MODULE } from "./laneMidAdcSupport";

export const GUIDE_MODULES: readonly GuideModule[] = [
  SETTINGS_MODULE,
  MAP_MODULE,
  TOP_MODULE,
  JUNGLE_MODULE,
  MID_MODULE,
  ADC_MODULE,
  SUPPORT_MODULE,
];

export const guideModule = (id: string): GuideModule | undefined =>
  GUIDE_MODULES.find((module) => module.id === id);

export const tacticCount = (module: GuideModule): number =>
  module.pages.reduce((sum, entry) => sum + entry.tactics.length, 0);
