// What the Chromium tests load into a page: the archive front and its match store.
export { clearArchive, onArchiveReset, registerArchiveWriter } from "../../src/archive/front";
export { lifecycleKey, readArchiveLifecycle } from "../../src/archive/lifecycle";
export { appendMatchRecords, loadArchiveSnapshot } from "../../src/archive/matchStore";
export { archiveBackend } from "../../src/archive/backends";
