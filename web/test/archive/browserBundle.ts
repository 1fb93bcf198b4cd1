// What the Chromium tests load into a page: the archive front, its match store and the upload
// ledgers' clean-up after a clear.
export { clearArchive, onArchiveReset, registerArchiveWriter } from "../../src/archive/front";
export { lifecycleKey, readArchiveLifecycle } from "../../src/archive/lifecycle";
export { appendMatchRecords, loadArchiveSnapshot } from "../../src/archive/matchStore";
export { archiveBackend } from "../../src/archive/backends";
export { isMarkedFailClosed } from "../../src/uploads/ackedIdBloom";
export { onArchiveCleared } from "../../src/uploads/archiveCleanup";
export { META_ACKED_PREFIX, SYNERGY_ACKED_PREFIX } from "../../src/uploads/uploadKeys";
