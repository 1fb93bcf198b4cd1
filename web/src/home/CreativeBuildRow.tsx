// One discovery on the creative builds card: the row that opens it, its keystone and item order
// when open, and its two imports with what the last one said.
import { catalogueIdOf, type CreativeRow } from "../buildSets/creativeBuilds";
import { keystoneIdByName } from "../data/runeIds";
import { fillTemplate } from "../i18n/fillTemplate";
import { championInfo } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { Button, Chip } from "../components/ui";
import type { PersonalBuild } from "../personal/buildMiner";
import { itemName } from "../staticData/lookups";
import type { CreativeImportKind } from "./useCreativeImports";

const itemLabel = (id: number | null) => (id === null ? "—" : (itemName(id) ?? `#${id}`));

interface CreativeBuildRowProps {
  row: CreativeRow;
  expanded: boolean;
  /** The mined personal path, read only while the row is open. */
  build: PersonalBuild | null;
  desktop: boolean;
  busy: boolean;
  result: string | undefined;
  onToggle(): void;
  onImport(kind: CreativeImportKind): void;
}

export function CreativeBuildRow({
  row,
  expanded,
  build,
  desktop,
  busy,
  result,
  onToggle,
  onImport,
}: CreativeBuildRowProps) {
  const { t } = useI18n();
  const order = build
    ? build.items
    : [row.firstItemId, row.secondItemId].filter((id): id is number => id !== null);
  return (
    <li className="creative-row" data-source={row.source}>
      <button type="button" className="creative-open" aria-expanded={expanded} onClick={onToggle}>
        <Chip tone={row.source === "community" ? "neutral" : "accent"}>
          {t(row.source === "community" ? "creative.source.community" : "creative.badge")}
        </Chip>
        <strong>{championInfo(catalogueIdOf(row.champion)).name}</strong>
        <span>{t(row.slot === "firstItem" ? "creative.slot.firstItem" : "creative.slot.secondItem")}</span>
        <span className="creative-item">{itemLabel(row.itemId)}</span>
        <span>
          {fillTemplate(
            t("creative.yourGames"),
            { wr: Math.round(row.winRate * 100), games: row.games },
            "keep",
          )}
        </span>
        {row.source === "personal" && row.community ? (
          <span className="creative-pool">
            {fillTemplate(
              t(row.community.edge > 0 ? "creative.pool.confirm" : "creative.pool.refute"),
              { wr: Math.round(row.community.winRate * 100), games: row.community.games },
              "keep",
            )}
          </span>
        ) : null}
      </button>
      {expanded ? (
        <div className="creative-details">
          <span className="creative-keystone" data-keystone={keystoneIdByName(row.keystone) ?? undefined}>
            {row.keystone ?? "—"}
          </span>
          <span className="creative-order">{order.map(itemLabel).join(" → ")}</span>
          <p className="muted-text">{t("creative.scopeNote")}</p>
        </div>
      ) : null}
      <div className="creative-imports">
        {(["runes", "items"] as const).map((kind) => (
          <Button
            key={kind}
            size="sm"
            className={`creative-import-${kind}`}
            disabled={!desktop || busy}
            onClick={() => onImport(kind)}
          >
            {t(kind === "runes" ? "creative.importRunes" : "creative.importItems")}
          </Button>
        ))}
        {!desktop ? <span className="muted-text">{t("creative.importDesktopOnly")}</span> : null}
        {result !== undefined ? (
          <span className="creative-import-result" role="status">
            {result}
          </span>
        ) : null}
      </div>
    </li>
  );
}
