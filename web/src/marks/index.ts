export * from "./catalogue";
export * from "./marksActions";
export * from "./marksProgress";
export {
  LEGACY_ACHIEVEMENTS_KEY,
  MARKS_STORE_KEY,
  defaultMarksStore,
  loadMarksStore,
  mergeMarksStores,
  saveMarksStore,
  type MarksCounters,
  type MarksStore,
} from "./marksStore";
export { pushMarksToNative, syncMarksWithNative, type MarksChange } from "./nativeMarks";
export type { MarkRecord } from "./progressTerms";
