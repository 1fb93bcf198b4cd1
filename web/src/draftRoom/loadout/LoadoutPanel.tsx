// The final-stage loadout: build paths to choose from, the chosen option's rune page, skills,
// spells and items, a custom item order, the import checklist and the import buttons.
import { useMemo, useState, type ReactNode } from "react";
import { CommunityTrend } from "./CommunityTrend";
import type { CommunityBuild } from "../../loadout/communityTrend";
import type { RunePagePayload } from "../../api/imports";
import { chooseFinalBuildPath } from "../../builds/finalBuildPaths";
import type { PanelOption, PanelPath } from "../../draftReadouts/panelPaths";
import { highlightedItem } from "../../loadout/highlightedItem";
import { ItemToken } from "../../components/ui";
import { useTranslate } from "../useTranslate";
import { runePageFor, splitBuildSections } from "../../loadout/itemSetPayload";
import { applyRuneEdit, editStateFromPage, pageFromEditState } from "../../runes/runeEdit";
import { RuneTreeView } from "../../components/RuneTreeView";
import { currentRuneTrees } from "../../runes/runeTrees";
import { allItems, itemName, summonerSpellIconUrl } from "../../staticData/lookups";
import { itemCatalogue, searchCatalogue, suggestedItemIds } from "../../loadout/customItems";
import { addCustomItem, droppedItemId, readCustomSet, writeCustomSet } from "../../loadout/customSets";
import { evidenceBadge, noteSourceKey, pathDescription, pathSourceKey } from "../../loadout/pathLabels";
import { RuneEditorDialog } from "./RuneEditorDialog";
import { runeEditKey, runesRow } from "../../loadout/runeState";
import { SkillGrid } from "./SkillGrid";

export interface CustomPoolRow {
  itemId: number;
  games: number;
  wins: number;
}

export interface LoadoutPanelProps {
  paths: readonly PanelPath[];
  champion: string | null;
  isDraftComplete: boolean;
  selectedPathId: string | null;
  onSelectPath(pathId: string): void;
  onImport?: ((option: PanelOption, editedPage: RunePagePayload | null) => void) | null;
  importDisabled: boolean;
  importBusy: boolean;
  importStatus: string;
  importChecklist: { runes: boolean; items: boolean; spells: boolean };
  runeWrittenSig: string | null;
  importStale: boolean;
  railExtra?: ReactNode;
  seatRole: string | null;
  customPool?: readonly CustomPoolRow[];
  /** The community's build lists for the champion, for the trend. */
  communityBuild?: CommunityBuild | null;
}

const SHOWN = { starting: 4, core: 4, full: 6, situational: 6 } as const;

function ImportButton(props: {
  done: boolean;
  disabled: boolean;
  onClick: () => void;
  label: string;
  doneLabel: string;
}) {
  if (props.done) return <span className="draft-import-done">{props.doneLabel}</span>;
  return (
    <button type="button" className="draft-import-button" disabled={props.disabled} onClick={props.onClick}>
      {props.label}
    </button>
  );
}

function CustomSlots(props: {
  champion: string | null;
  role: string | null;
  option: PanelOption;
  pool: readonly CustomPoolRow[];
  onImport: ((option: PanelOption) => void) | null;
  importDisabled: boolean;
}) {
  const t = useTranslate();
  const { champion, role } = props;
  const [slots, setSlots] = useState<number[]>([]);
  const [saved, setSaved] = useState(false);
  const [search, setSearch] = useState("");
  // The slots belong to one champion and seat; a change loads that pair's stored set.
  const [slotsFor, setSlotsFor] = useState<string | null>(null);
  const pairKey = `${champion ?? ""}::${role ?? ""}`;
  if (slotsFor !== pairKey) {
    setSlotsFor(pairKey);
    setSlots(champion && role ? readCustomSet(champion, role) : []);
    setSaved(false);
  }
  const catalogue = useMemo(() => itemCatalogue(allItems()), []);
  const suggestions = useMemo(() => {
    const build = props.option.build;
    return suggestedItemIds([...(build?.coreItems ?? []), ...(build?.situationalItems ?? [])], catalogue);
  }, [props.option.build, catalogue]);
  const found = searchCatalogue(catalogue, search);
  const add = (id: unknown) => {
    setSaved(false);
    setSlots((held) => addCustomItem(held, id));
  };
  const names = slots.map((id) => itemName(id)).filter((name): name is string => !!name);
  const poolRows = props.pool.filter((row) => itemName(row.itemId));
  const itemButton = (id: number, extra?: ReactNode) => (
    <button
      key={id}
      type="button"
      className="draft-custom-item"
      draggable
      onDragStart={(event) => event.dataTransfer.setData("text/plain", String(id))}
      onClick={() => add(id)}
    >
      <ItemToken name={itemName(id) ?? String(id)} compact />
      <span>{itemName(id)}</span>
      {extra}
    </button>
  );
  return (
    <div className="draft-custom-set" data-testid="custom-set">
      <div
        className="draft-custom-slots"
        onDragOver={(event) => event.preventDefault()}
        onDrop={(event) => {
          event.preventDefault();
          add(droppedItemId(event.dataTransfer.getData("text/plain")));
        }}
      >
        {Array.from({ length: 6 }, (_, index) => {
          const id = slots[index];
          return id === undefined ? (
            <span key={index} className="draft-custom-slot is-empty" />
          ) : (
            <button
              key={index}
              type="button"
              className="draft-custom-slot"
              onClick={() => {
                setSaved(false);
                setSlots((held) => held.filter((entry) => entry !== id));
              }}
            >
              <ItemToken name={itemName(id) ?? String(id)} compact />
            </button>
          );
        })}
      </div>
      <div className="draft-custom-actions">
        <button
          type="button"
          disabled={!champion || !role}
          onClick={() => {
            if (!champion || !role) return;
            writeCustomSet(champion, role, slots);
            setSaved(true);
          }}
        >
          {t("custom.save")}
        </button>
        {saved ? <span className="muted-text">{t("custom.saved")}</span> : null}
        <button
          type="button"
          disabled={props.importDisabled || names.length === 0 || !props.onImport}
          onClick={() =>
            props.onImport?.({ ...props.option, build: { ...(props.option.build ?? {}), buildOrder: names } })
          }
        >
          {t("loadout.importItems")}
        </button>
      </div>
      {poolRows.length > 0 ? (
        <div className="draft-custom-pool">
          {poolRows.map((row) =>
            itemButton(
              row.itemId,
              <span className="muted-text">
                {row.games} · {Math.round((row.wins / Math.max(1, row.games)) * 100)}%
              </span>,
            ),
          )}
        </div>
      ) : null}
      {suggestions.length > 0 ? (
        <div className="draft-custom-suggestions">{suggestions.map((id) => itemButton(id))}</div>
      ) : null}
      <input
        type="search"
        value={search}
        placeholder={t("custom.search")}
        aria-label={t("custom.search")}
        onChange={(event) => setSearch(event.target.value)}
      />
      <div className="draft-custom-catalogue">{found.rows.map((item) => itemButton(item.id))}</div>
      {found.more > 0 ? <p className="muted-text">{t("dfz.customMore", { n: found.more })}</p> : null}
    </div>
  );
}

export function LoadoutPanel(props: LoadoutPanelProps) {
  const t = useTranslate();
  const { champion } = props;
  const [edited, setEdited] = useState<Record<string, RunePagePayload>>({});
  const [editorKey, setEditorKey] = useState<string | null>(null);
  const chosen = chooseFinalBuildPath(props.paths, props.selectedPathId);
  const option = chosen?.option ?? null;
  const key = option && chosen ? runeEditKey(champion, option.id, chosen.pathId) : null;
  // An open editor closes when the champion, option or path changes.
  if (editorKey !== null && editorKey !== key) setEditorKey(null);
  if (!props.isDraftComplete || !chosen || !option || !key) return null;

  const editedPage = edited[key] ?? null;
  const basePage = champion
    ? runePageFor(champion, option.rune)
    : option.rune
      ? { ...runePageFor("", option.rune)!, name: "Lumenvault" }
      : null;
  const shownPage = editedPage ?? basePage;
  const runes = runesRow(props.importChecklist.runes, props.runeWrittenSig, editedPage, props.importStale);
  const disabled = props.importDisabled || props.importBusy || !props.onImport;
  const runImport = (target: PanelOption = option) => props.onImport?.(target, editedPage);
  const applyPick = (action: Parameters<typeof applyRuneEdit>[1]) => {
    const trees = currentRuneTrees();
    const state = trees && shownPage ? editStateFromPage(trees, shownPage) : null;
    if (!state || !shownPage) return;
    const next = pageFromEditState(
      applyRuneEdit(
        state,
        action,
        trees?.map((tree) => tree.id),
      ),
      shownPage.name,
    );
    if (next) setEdited((held) => ({ ...held, [key]: next }));
  };

  const sections = option.build ? splitBuildSections(option.build) : null;
  const order = sections?.fullBuild ?? [];
  const highlighted = highlightedItem(option.build);
  const badgeAt = (index: number) =>
    evidenceBadge(option.slotEvidence?.find((entry) => entry.index === index) ?? null, t);
  const imported = t("loadout.imported");

  return (
    <section className="draft-loadout" data-testid="loadout-panel" data-path-id={chosen.pathId}>
      <div className="draft-loadout-paths" role="group" aria-label={t("finalBuild.title")}>
        {props.paths.map((path) => (
          <button
            key={path.pathId}
            type="button"
            data-path-id={path.pathId}
            disabled={!path.option}
            aria-pressed={path.pathId === chosen.pathId}
            title={pathDescription(path, t)}
            onClick={() => props.onSelectPath(path.pathId)}
          >
            <span>{t(path.labelKey)}</span>
            <small className="muted-text">{t(pathSourceKey(path.evidence.kind))}</small>
          </button>
        ))}
      </div>
      <p className="draft-loadout-why muted-text">{pathDescription(chosen, t)}</p>

      <ul className="draft-checklist" data-testid="import-checklist">
        {(
          [
            ["runes", runes.done],
            ["items", props.importChecklist.items],
            ["spells", props.importChecklist.spells],
          ] as const
        ).map(([row, done]) => (
          <li key={row} data-row={row} data-done={done ? "true" : "false"}>
            {done ? "✓ " : "○ "}
            {t(`checklist.${row}`)}
          </li>
        ))}
      </ul>
      {props.importStale ? <p className="draft-note">{t("checklist.stale")}</p> : null}
      {runes.editedNote ? <p className="draft-note">{t("checklist.runeEdited")}</p> : null}

      <div className="draft-loadout-runes" data-testid="loadout-runes">
        <header>
          <strong>{option.rune?.keystone ?? ""}</strong>
          <span className="muted-text">
            {[option.rune?.primaryTree, option.rune?.secondaryTree].filter(Boolean).join(" · ")}
          </span>
          {editedPage ? <span className="draft-edited-mark">{t("loadout.edited")}</span> : null}
          <ImportButton
            done={runes.done}
            disabled={disabled}
            onClick={() => runImport()}
            label={t("loadout.importRunes")}
            doneLabel={imported}
          />
          <button type="button" disabled={!shownPage} onClick={() => setEditorKey(key)}>
            {t("runeEditor.open")}
          </button>
        </header>
        <RuneTreeView payload={shownPage} onPick={applyPick} />
        {editorKey === key && shownPage ? (
          <RuneEditorDialog
            page={shownPage}
            onApply={(page) => {
              setEdited((held) => ({ ...held, [key]: page }));
              setEditorKey(null);
            }}
            onClose={() => setEditorKey(null)}
          />
        ) : null}
      </div>

      <SkillGrid order={option.skillOrder} />

      <div className="draft-loadout-spells" data-testid="loadout-spells">
        {(option.summoners ?? []).map((spell) => (
          <img
            key={spell}
            src={summonerSpellIconUrl(spell) ?? ""}
            alt={spell}
            title={spell}
            width={28}
            height={28}
          />
        ))}
        <ImportButton
          done={props.importChecklist.spells}
          disabled={disabled}
          onClick={() => runImport()}
          label={t("loadout.importSpells")}
          doneLabel={imported}
        />
      </div>

      {chosen.pathId === "custom" ? (
        <CustomSlots
          champion={champion}
          role={props.seatRole}
          option={option}
          pool={props.customPool ?? []}
          onImport={props.onImport ? (target) => runImport(target) : null}
          importDisabled={disabled}
        />
      ) : sections ? (
        <div className="draft-loadout-items" data-testid="loadout-items">
          <div className="draft-items-row">
            {sections.starting.slice(0, SHOWN.starting).map((name) => (
              <ItemToken key={name} name={name} compact />
            ))}
          </div>
          <p className="draft-items-core">{sections.core.slice(0, SHOWN.core).join(" › ")}</p>
          <ol className="draft-items-full">
            {order.slice(0, SHOWN.full).map((name, index) => {
              const badge = badgeAt(index);
              return (
                <li key={name} className={name === highlighted ? "is-highlighted" : undefined}>
                  <ItemToken name={name} compact />
                  {badge ? (
                    <span className="draft-evidence-badge" title={badge.title}>
                      {badge.text}
                    </span>
                  ) : null}
                </li>
              );
            })}
          </ol>
          <div className="draft-items-row">
            {sections.situational.slice(0, SHOWN.situational).map((name) => (
              <ItemToken key={name} name={name} compact />
            ))}
          </div>
          <p className="muted-text">{t("finalBuild.shopBlocks")}</p>
          <ImportButton
            done={props.importChecklist.items}
            disabled={disabled}
            onClick={() => runImport()}
            label={t("loadout.importItems")}
            doneLabel={imported}
          />
        </div>
      ) : null}

      {props.importStatus ? (
        <p className="draft-import-status" role="status" data-testid="import-status">
          {props.importStatus}
        </p>
      ) : null}
      {(option.personalNotes ?? []).map((note, index) => {
        const source = noteSourceKey(note.source);
        return (
          <p key={index} className="draft-personal-note muted-text">
            {note.text}
            {source ? ` · ${t(source)}` : ""}
          </p>
        );
      })}
      <CommunityTrend build={props.communityBuild ?? null} />
      {props.railExtra}
    </section>
  );
}
