// The champion catalogue's revision, which moves when the catalogue learns new champions.
import { useEffect, useState } from "react";
import { championCatalogueRevision, subscribeChampionCatalogue } from "../data/champions/catalogue";

export function useCatalogueRevision(): number {
  const [revision, setRevision] = useState(championCatalogueRevision);
  useEffect(() => subscribeChampionCatalogue(() => setRevision(championCatalogueRevision())), []);
  return revision;
}
