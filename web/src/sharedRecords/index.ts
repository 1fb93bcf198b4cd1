// Small records the windows share through web storage and its change events.
export * from "./buildChoiceRecords";
export * from "./overlayPrefs";
export * from "./sessionRecords";
export { LANES, type LaneName } from "./windowSignals";
