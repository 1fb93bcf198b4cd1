// The home page's patch pulse bar: which patch the data is on, whether the built-in tables
// match it, and on request the item changes and the short changelog.
import { useState } from "react";
import { Badge, Button, ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { builtinItemDiff, itemChangeSummary } from "../builds/itemPatchDiff";
import type { PatchChangelog } from "../builds/patchPulse";
import { usePatchNotesOpener } from "./usePatchNotesOpener";

const ARCHETYPE_LABELS: Readonly<Record<string, string>> = {
  crit_as: "patch.arch.critAs",
  crit_lethality: "patch.arch.lethality",
  onhit: "patch.arch.onhit",
  sheen: "patch.arch.sheen",
  hybrid: "patch.arch.hybrid",
  mage: "patch.arch.mage",
  bruiser: "patch.arch.bruiser",
  juggernaut: "patch.arch.juggernaut",
  tank_engage: "patch.arch.tankEngage",
  enchanter: "patch.arch.enchanter",
  catcher: "patch.arch.catcher",
  assassin_ad: "patch.arch.assassinAd",
  assassin_ap: "patch.arch.assassinAp",
  battlemage: "patch.arch.battlemage",
  marksman: "patch.arch.marksman",
};

export const archetypeLabelKey = (archetype: string): string => ARCHETYPE_LABELS[archetype] ?? archetype;

function ItemDiffDetails() {
  const { t } = useI18n();
  const diff = builtinItemDiff();
  const empty = diff.changed.length === 0 && diff.added.length === 0;
  return (
    <div className="patch-diff" data-testid="patch-diff">
      <h4>{t("patch.diff.title")}</h4>
      <p className="muted-text">
        {fillTemplate(t("patch.diff.subtitle"), { from: diff.fromPatch, to: diff.toPatch }, "empty")}
      </p>
      {empty ? <p>{t("patch.diff.empty")}</p> : null}
      <ul>
        {diff.changed.map((change) => (
          <li key={change.id} className="patch-diff-row" data-direction={change.direction}>
            <span className="patch-diff-dir">{t(`patch.diff.dir.${change.direction}`)}</span>
            <span className="patch-diff-name">{change.name}</span>
            <span className="patch-diff-summary">{itemChangeSummary(change)}</span>
          </li>
        ))}
        {diff.added.map((entry) => (
          <li key={entry.id} className="patch-diff-row" data-direction="added">
            <span className="patch-diff-dir">{t("patch.diff.dir.added")}</span>
            <span className="patch-diff-name">{entry.name}</span>
          </li>
        ))}
      </ul>
    </div>
  );
}

function ChangelogDetails({ changelog }: { changelog: PatchChangelog }) {
  const { t } = useI18n();
  return (
    <div className="patch-changelog">
      <h4>{t("patch.changelog.title")}</h4>
      <p className="muted-text">{t("patch.changelog.subtitle")}</p>
      <ul className="patch-highlights">
        {changelog.highlightKeys.map((highlight) => (
          <li key={highlight.key}>
            {fillTemplate(t(highlight.key), { n: highlight.n, patch: highlight.patch }, "empty")}
          </li>
        ))}
      </ul>
      <p className="patch-changelog-items">
        <span>{t("patch.changelog.items")}</span>
        {changelog.itemCount > 0
          ? fillTemplate(t("patch.changelog.itemCount"), { n: changelog.itemCount }, "empty")
          : t("patch.changelog.itemsEmpty")}
      </p>
      <h5>{t("patch.changelog.meta")}</h5>
      {changelog.metaTop.length > 0 ? (
        <div className="patch-meta-chips">
          {changelog.metaTop.map((entry) => (
            <span key={entry.champion} className="patch-meta-chip" data-tier={entry.tier}>
              <ChampionPortrait id={entry.champion} size="sm" />
              <span>{championName(entry.champion)}</span>
              <span className="patch-meta-tier">{entry.tier}</span>
            </span>
          ))}
        </div>
      ) : (
        <p>{t("patch.changelog.metaEmpty")}</p>
      )}
      <h5>{t("patch.changelog.watch")}</h5>
      <div className="patch-watch">
        {changelog.botlaneWatch.map((entry) => (
          <span key={entry.champion} className="patch-watch-chip">
            <ChampionPortrait id={entry.champion} size="sm" />
            <span>{entry.name}</span>
            <span className="muted-text">{t(archetypeLabelKey(entry.archetype))}</span>
          </span>
        ))}
      </div>
      <p className="muted-text">{t("patch.changelog.foot")}</p>
    </div>
  );
}

export function PatchPulse({ changelog }: { changelog: PatchChangelog }) {
  const { t } = useI18n();
  const [open, setOpen] = useState(false);
  const { pulse } = changelog;
  const notes = usePatchNotesOpener(pulse.ddragonVersion, pulse.gamePatch);
  return (
    <section className="patch-pulse" data-testid="patch-pulse" data-in-sync={pulse.inSync ? "true" : "false"}>
      <div className="patch-pulse-bar">
        <span className="patch-pulse-label">
          {`${t("patch.pulse.label")} ${pulse.gamePatch} · DD ${pulse.ddragonVersion}`}
        </span>
        <Badge tone={pulse.inSync ? "good" : "warn"}>
          {t(pulse.inSync ? "patch.pulse.sync" : "patch.pulse.drift")}
        </Badge>
        <span className="patch-pulse-hint muted-text">{t("patch.pulse.hint")}</span>
        <Button size="sm" className="patch-pulse-read" disabled={notes.opening} onClick={notes.open}>
          {t("patchNotes.readFull")}
        </Button>
        <Button
          size="sm"
          variant="quiet"
          className="patch-pulse-details"
          aria-expanded={open}
          onClick={() => setOpen((value) => !value)}
        >
          {t("patch.pulse.details")}
        </Button>
      </div>
      {open ? (
        <div className="patch-pulse-body">
          <ItemDiffDetails />
          <ChangelogDetails changelog={changelog} />
        </div>
      ) : null}
    </section>
  );
}
