// Static game data: loader, parse launcher, status, lookups and image addresses, champion sync.
export * from "./bakedItems";
export * from "./cacheBackends";
export * from "./championSync";
export * from "./dataVersion";
export {
  championCatalogueId,
  championColor,
  cleanRuneText,
  itemNameKey,
  type ChampionRecord,
  type ItemIndex,
  type RuneEntry,
  type RuneTree,
  type StaticDataKind,
} from "../data/ddragonParse";
export { applyItemIndex, currentItemTables, resetItemTables, type ItemTables } from "./itemTables";
export * from "./loader";
export * from "./lookups";
export {
  PARSE_TIMEOUT_MS,
  parseStaticData,
  setParseWorkerFactory,
  type ParseWorkerFactory,
} from "./parseLauncher";
export * from "./syncStatus";
