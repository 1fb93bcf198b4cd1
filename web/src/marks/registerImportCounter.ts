// Successful imports count towards the marks. The counter loads the marks module on the first
// import only, so windows that never import do not load the catalogue.
import { registerImportCounter } from "../api/importCounter";

export function registerMarksImportCounter(): void {
  registerImportCounter((kind) => import("./marksActions").then((marks) => marks.countImport(kind)));
}
