// Match records and match documents name a champion by its game key ("LeeSin", "MonkeyKing"); the
// pages show the catalogue's display name ("Lee Sin", "Wukong"), and the key when it is unknown.
import { championIdByName, championInfo } from "../data/champions/catalogue";

export function championLabel(nameOrKey: string): string {
  const id = championIdByName(nameOrKey);
  return id ? championInfo(id).name : nameOrKey;
}
