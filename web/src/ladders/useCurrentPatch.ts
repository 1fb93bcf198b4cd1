// The current game patch (major.minor) once the static data's version is known; empty until then.
import { useEffect, useState } from "react";
import { patchMajorMinor } from "../data/gamePatch";

export function useCurrentPatch(loadVersion: () => Promise<string>): string {
  const [patch, setPatch] = useState("");
  useEffect(() => {
    let open = true;
    loadVersion()
      .then((version) => {
        if (open) setPatch(patchMajorMinor(version));
      })
      .catch(() => undefined);
    return () => {
      open = false;
    };
  }, [loadVersion]);
  return patch;
}
