// What a browser test loads into a page: the client, the digests and the install identity.
export { RiotDataProvider, synergyQueryRevision } from "../../src/stats/core";
export { installId } from "../../src/stats/installId";
