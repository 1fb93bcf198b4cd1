// The meta tier list's table: one row per champion with its tier, rates, patch change and confidence.
import { Badge, ChampionPortrait, type BadgeTone } from "../components/ui";
import { championIdByKey, championIdByName } from "../data/champions/catalogue";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import type { TierRole } from "../stats/RiotDataProvider";
import type { LadderFormatters } from "../tierLists/ladderFormatters";
import {
  isOffMeta,
  isPickBanReliable,
  patchDeltaKey,
  type MetaSortKey,
  type PatchDeltas,
  type TierListRow,
} from "../tierLists/metaTierList";
import { tierClass } from "../tierLists/tierGrades";
import { ChampionCell, Confidence, Figure, SortHeader, TierMark } from "./ladderCells";

const SOURCE_TONES: Readonly<Record<string, BadgeTone>> = { live: "good", curated: "accent" };

const initials = (name: string): string =>
  name
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0]?.toUpperCase() ?? "")
    .join("") || "?";

export interface MetaOrder {
  sort: MetaSortKey;
  descending: boolean;
}

export interface MetaTierTableProps {
  rows: readonly TierListRow[];
  role: TierRole;
  format: LadderFormatters;
  /** The change since the last patch per role and champion; the column shows only with some. */
  deltas: PatchDeltas | null;
  roleShareKnown: boolean;
  /** Every row is editorial: no sample to show, so the games column goes. */
  allCurated: boolean;
  order: MetaOrder;
  onSort(key: MetaSortKey): void;
}

function Hint({ text }: { text: string }) {
  return (
    <span className="ladder-hint" title={text} aria-label={text} role="img">
      ?
    </span>
  );
}

function MetaSortHeader({
  sortKey,
  order,
  onSort,
  children,
}: {
  sortKey: MetaSortKey;
  order: MetaOrder;
  onSort(key: MetaSortKey): void;
  children: string;
}) {
  const active = order.sort === sortKey;
  return (
    <SortHeader
      sortKey={sortKey}
      state={active ? (order.descending ? "descending" : "ascending") : "none"}
      marker={active ? (order.descending ? " ▾" : " ▴") : undefined}
      onSort={() => onSort(sortKey)}
      buttonClassName="meta-sort"
      numeric
    >
      {children}
    </SortHeader>
  );
}

function ChampionColumn({ row }: { row: TierListRow }) {
  const { t } = useI18n();
  const id = championIdByKey(row.championId) ?? championIdByName(row.championName);
  return (
    <td className="meta-champion">
      <ChampionCell
        portraits={
          id ? (
            <ChampionPortrait id={id} size="sm" />
          ) : (
            <span className="meta-initials">{initials(row.championName)}</span>
          )
        }
        name={row.championName}
        nameClassName="meta-champion-name"
        tags={
          <>
            {isOffMeta(row) ? <Badge tone="warn">{t("meta.offMetaBadge")}</Badge> : null}
            <Badge tone={SOURCE_TONES[row.source] ?? "neutral"}>{t(`meta.rowSource.${row.source}`)}</Badge>
          </>
        }
      />
    </td>
  );
}

function DeltaColumn({
  change,
  format,
}: {
  change: { delta: number } | undefined;
  format: LadderFormatters;
}) {
  if (!change) return <td className="meta-delta is-numeric">—</td>;
  return (
    <td className={`meta-delta ladder-delta is-numeric ${change.delta >= 0 ? "is-up" : "is-down"}`}>
      {format.signedPoints(change.delta)}
    </td>
  );
}

function ConfidenceColumn({
  row,
  allCurated,
  format,
}: {
  row: TierListRow;
  allCurated: boolean;
  format: LadderFormatters;
}) {
  const { t } = useI18n();
  const level = row.confidence?.level;
  const label = level === "high" || level === "medium" ? `meta.confidence.${level}` : "meta.confidence.low";
  return (
    <td className="meta-confidence">
      <Confidence
        score={row.confidence?.score ?? 0}
        label={t(label)}
        note={
          allCurated
            ? undefined
            : row.source === "curated"
              ? t("meta.confidence.editorial")
              : fillTemplate(
                  t("meta.confidence.sample"),
                  { games: format.integer(row.confidence?.sampleSize ?? 0) },
                  "keep",
                )
        }
      />
    </td>
  );
}

export function MetaTierTable({
  rows,
  role,
  format,
  deltas,
  roleShareKnown,
  allCurated,
  order,
  onSort,
}: MetaTierTableProps) {
  const { t } = useI18n();
  const showDelta = deltas !== null && deltas.size > 0;
  const sortHeader = (key: MetaSortKey, label: string) => (
    <MetaSortHeader sortKey={key} order={order} onSort={onSort}>
      {label}
    </MetaSortHeader>
  );
  return (
    <table className="ladder-table meta-table">
      <thead>
        <tr>
          <th scope="col">{t("meta.column.rank")}</th>
          <th scope="col">{t("meta.column.champion")}</th>
          {roleShareKnown ? (
            <th scope="col" className="is-numeric">
              {t("meta.column.roleShare")}
            </th>
          ) : null}
          <th scope="col">
            {t("meta.column.tier")}
            <Hint text={t("meta.tierHint")} />
          </th>
          {showDelta ? (
            <th scope="col" className="meta-delta-head is-numeric">
              {t("meta.column.delta")}
              <Hint text={t("meta.deltaHint")} />
            </th>
          ) : null}
          {sortHeader("wr", t("meta.column.adjustedWinRate"))}
          {sortHeader("pick", t("meta.column.pickRate"))}
          {sortHeader("ban", t("meta.column.banRate"))}
          {allCurated ? null : sortHeader("games", t("meta.column.games"))}
          <th scope="col">{t("meta.column.confidence")}</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((row) => (
          <tr
            key={`${row.championName}-${row.rank}`}
            className={tierClass(row.tier)}
            data-champion={row.championName}
          >
            <td className="ladder-rank">#{row.rank}</td>
            <ChampionColumn row={row} />
            {roleShareKnown ? (
              <td className="is-numeric">{row.roleShare === null ? "—" : format.percent(row.roleShare)}</td>
            ) : null}
            <td className="ladder-tier">
              <TierMark tier={row.tier} label={t("meta.column.tier")} />
            </td>
            {showDelta ? (
              <DeltaColumn
                change={deltas?.get(patchDeltaKey(row.role || role, row.championName))}
                format={format}
              />
            ) : null}
            <td className="is-numeric">
              {row.source === "curated" ? (
                <Figure value={format.percent(row.winRate)} note={t("meta.confidence.editorial")} />
              ) : (
                <Figure
                  value={format.percent(row.adjustedWinRate)}
                  note={fillTemplate(t("meta.rawWinRate"), { value: format.percent(row.winRate) }, "keep")}
                />
              )}
            </td>
            <td className="is-numeric">{isPickBanReliable(row) ? format.percent(row.pickRate) : "—"}</td>
            <td className="is-numeric">{isPickBanReliable(row) ? format.percent(row.banRate) : "—"}</td>
            {allCurated ? null : (
              <td className="is-numeric">{row.source === "curated" ? "—" : format.integer(row.games)}</td>
            )}
            <ConfidenceColumn row={row} allCurated={allCurated} format={format} />
          </tr>
        ))}
      </tbody>
    </table>
  );
}
