// The home page's patch-notes card: who was nerfed, buffed or adjusted, new champions and items,
// and a button to the publisher's full notes.
import { useState } from "react";
import {
  Badge,
  Button,
  Card,
  ChampionPortrait,
  Chip,
  ChipRow,
  IconButton,
  ItemToken,
} from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { BAKED_ITEM_NAMES } from "../staticData/bakedItems";
import styles from "./PatchNotesCard.module.css";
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
    <div className={`patch-notes-row ${styles.row}`}>
      <span className={styles.rowLabel}>{label}</span>
      <div className={styles.rowBody}>
        {champions.slice(0, limit).map((champion) => (
          <ChampionPortrait key={champion} id={champion} size="sm" />
        ))}
        {hidden > 0 ? <Chip>{`+${hidden}`}</Chip> : null}
      </div>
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
      variant="secondary"
      size="sm"
      className="patch-notes-read"
      title={t("patchNotes.localeHint")}
      disabled={opening}
      onClick={open}
    >
      {t("patchNotes.readFull")}
    </Button>
  );
  const chips = [summary.patch, summary.theme, version ? `DD ${version}` : ""].filter(Boolean);
  return (
    <Card
      className="patch-notes-card"
      data-testid="patch-notes-card"
      data-expanded={expanded ? "true" : "false"}
      title={t("patchNotes.title")}
      subtitle={
        <ChipRow>
          {chips.map((chip) => (
            <Chip key={chip}>{chip}</Chip>
          ))}
          {inSync === undefined ? null : (
            <Badge tone={inSync ? "good" : "warn"}>
              {t(inSync ? "patch.pulse.sync" : "patch.pulse.drift")}
            </Badge>
          )}
        </ChipRow>
      }
      actions={
        <IconButton
          size="sm"
          variant="secondary"
          className="patch-notes-expand"
          aria-label={t("patchNotes.detailHint")}
          aria-expanded={expanded}
          icon={<span aria-hidden="true">{expanded ? "−" : "+"}</span>}
          onClick={() => setExpanded((value) => !value)}
        />
      }
      footer={
        <>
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
          <span className={styles.footAction}>{readFull}</span>
          {failed ? (
            <p className={`patch-notes-error ${styles.error}`} role="alert">
              {t("patchNotes.openError")}
            </p>
          ) : null}
        </>
      }
    >
      <PortraitRow label={t("patchNotes.nerfed")} champions={nerfed} limit={limit} />
      <PortraitRow label={t("patchNotes.buffed")} champions={buffed} limit={limit} />
      <PortraitRow label={t("patchNotes.adjusted")} champions={adjusted} limit={limit} />
      {expanded && items.length > 0 ? (
        <div className={`patch-notes-items ${styles.row}`}>
          <span className={styles.rowLabel}>{t("patchNotes.itemsLabel")}</span>
          <div className={styles.rowBody}>
            {items.slice(0, SHOWN_ITEMS).map(({ itemId }) => {
              const name = BAKED_ITEM_NAMES[String(itemId)] ?? String(itemId);
              return <ItemToken key={String(itemId)} name={name} compact />;
            })}
            {items.length > SHOWN_ITEMS ? <Chip>{`+${items.length - SHOWN_ITEMS}`}</Chip> : null}
          </div>
        </div>
      ) : null}
    </Card>
  );
}
