// The stat anvil plan of the chosen loadout. The last draft's champion and plan stay with the stat
// anvil strip after champion select ends (and in the relic window's record); a draft in a mode
// without anvils or augments drops them.
import { useEffect, useMemo, useState } from "react";
import { gameModeProfile } from "../data/gameModes";
import { type DraftState } from "../draft";
import { championInfo } from "../data/champions/catalogue";
import type { AnvilPlan } from "../powers/anvilStrip";
import { removeRelicContext, writeRelicContext } from "../components/StatAnvilStrip";
import type { DraftLoadout } from "./useDraftLoadout";

export interface KeptAnvil {
  champion: string;
  mode: string;
  plan: AnvilPlan | null;
}

export function useKeptAnvil(
  draft: DraftState | null,
  modeKey: string | null | undefined,
  selected: string | null,
  option: DraftLoadout["option"],
) {
  const anvilPlan = useMemo((): AnvilPlan | null => {
    const build = option?.build;
    if (!build || !selected) return null;
    const items = [
      ...(build.coreItems ?? []),
      ...(build.buildOrder ?? []),
      ...(build.situationalItems ?? []),
    ];
    const isAp = "isApPlan" in build ? build.isApPlan === true : championInfo(selected).damageType === "AP";
    return { items: [...new Set(items)], isAp };
  }, [option, selected]);
  const powers = gameModeProfile(modeKey)?.powers;
  const anvilMode =
    !!modeKey && (powers?.statAnvil === true || powers?.augment === true || modeKey === "arena");
  const [keptAnvil, setKeptAnvil] = useState<KeptAnvil | null>(null);
  if (draft) {
    const entry = anvilMode && selected ? { champion: selected, mode: modeKey!, plan: anvilPlan } : null;
    if (
      entry?.champion !== keptAnvil?.champion ||
      entry?.plan !== keptAnvil?.plan ||
      entry?.mode !== keptAnvil?.mode
    )
      setKeptAnvil(entry);
  }
  const anvilHeld = draft !== null;
  useEffect(() => {
    if (!anvilHeld) return;
    if (keptAnvil)
      writeRelicContext({
        champion: keptAnvil.champion,
        mode: keptAnvil.mode,
        planItems: [...(keptAnvil.plan?.items ?? [])],
        planIsAp: keptAnvil.plan?.isAp ?? false,
      });
    else removeRelicContext();
  }, [anvilHeld, keptAnvil]);
  return { anvilPlan, keptAnvil };
}
