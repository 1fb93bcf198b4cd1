// The home page's patch-notes card: who was nerfed, buffed or adjusted, new champions and items,
// and a button to the publisher's full notes.
import { useState } from "react";
import { Badge, Button, ChampionPortrait, ItemToken } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { BAKED_ITEM_NAMES } from "../staticData/bakedItems";
import { usePatchNotesOpener } from "./usePatchNotesOpener";

export interface PatchNotesSummary {
  patch?: string;
  theme?: string;
  ddragonVersion?: string;
  nerfed?: string[];
  buffed?: string[];
  adjusted?: string[];
  newChampions?: string[];
  items?: Array<{ itemId: number | string }>;
}

const COLLAPSED_PORTRAITS = 8;
const EXPANDED_PORTRAITS = 40;
const SHOWN_ITEMS = 12;

const list = <T,>(value: T[] | undefined): T[] => (Array.isArray(value) ? value : []);

function PortraitRow({ label, champions, limit }: { label: string; champions: string[]; limit: number }) {
  if (champions.length === 0) return null;
  const hidden = champions.length - limit;
  return (
    <div className="patch-notes-row">
      <span className="patch-notes-row-label">{label}</span>
      {champions.slice(0, limit).map((champion) => (
        <ChampionPortrait key={champion} id={champion} size="sm" />
      ))}
      {hidden > 0 ? <span className="patch-notes-more">+{hidden}</span> : null}
    </div>
  );
}

export function PatchNotesCard({ summary, inSync }: { summary: PatchNotesSummary; inSync?: boolean }) {
  const { t } = useI18n();
  const [expanded, setExpanded] = useState(false);
  const version = summary.ddragonVersion ?? "";
  const { open, opening, failed } = usePatchNotesOpener(version, summary.patch);
  const nerfed = list(summary.nerfed);
  const buffed = list(summary.buffed);
  const adjusted = list(summary.adjusted);
  const newChampions = list(summary.newChampions);
  const items = list(summary.items);
  if (nerfed.length + buffed.length + adjusted.length + newChampions.length + items.length === 0) return null;
  const limit = expanded ? EXPANDED_PORTRAITS : COLLAPSED_PORTRAITS;
  const readFull = (
    <Button
      size="sm"
      className="patch-notes-read"
      title={t("patchNotes.localeHint")}
      disabled={opening}
      onClick={open}
    >
      {t("patchNotes.readFull")}
    </Button>
  );
  return (
    <section
      className="patch-notes-card"
      data-testid="patch-notes-card"
      data-expanded={expanded ? "true" : "false"}
    >
      <header className="patch-notes-head">
        <h3>{t("patchNotes.title")}</h3>
        {summary.patch ? <span className="patch-notes-patch">{summary.patch}</span> : null}
        {summary.theme ? <span className="patch-notes-theme">{summary.theme}</span> : null}
        {version ? <span className="patch-notes-version">DD {version}</span> : null}
        {inSync === undefined ? null : (
          <Badge tone={inSync ? "good" : "warn"}>
            {t(inSync ? "patch.pulse.sync" : "patch.pulse.drift")}
          </Badge>
        )}
        {readFull}
        <Button
          size="sm"
          variant="quiet"
          className="patch-notes-expand"
          aria-expanded={expanded}
          title={t("patchNotes.detailHint")}
          onClick={() => setExpanded((value) => !value)}
        >
          {expanded ? "−" : "+"}
        </Button>
      </header>
      <PortraitRow label={t("patchNotes.nerfed")} champions={nerfed} limit={limit} />
      <PortraitRow label={t("patchNotes.buffed")} champions={buffed} limit={limit} />
      <PortraitRow label={t("patchNotes.adjusted")} champions={adjusted} limit={limit} />
      {expanded && items.length > 0 ? (
        <div className="patch-notes-items">
          <span className="patch-notes-row-label">{t("patchNotes.itemsLabel")}</span>
          {items.slice(0, SHOWN_ITEMS).map(({ itemId }) => {
            const name = BAKED_ITEM_NAMES[String(itemId)] ?? String(itemId);
            return <ItemToken key={String(itemId)} name={name} compact />;
          })}
          {items.length > SHOWN_ITEMS ? (
            <span className="patch-notes-more">+{items.length - SHOWN_ITEMS}</span>
          ) : null}
        </div>
      ) : null}
      <footer className="patch-notes-foot">
        {newChampions.length > 0 ? (
          <span className="patch-notes-new">
            {fillTemplate(t("patchNotes.new"), { champs: newChampions.join(", ") }, "empty")}
          </span>
        ) : null}
        {!expanded && items.length > 0 ? (
          <span className="patch-notes-systems">
            {fillTemplate(t("patchNotes.systems"), { n: items.length }, "empty")}
          </span>
        ) : null}
        {readFull}
        {failed ? (
          <p className="patch-notes-error" role="alert">
            {t("patchNotes.openError")}
          </p>
        ) : null}
      </footer>
    </section>
  );
}
