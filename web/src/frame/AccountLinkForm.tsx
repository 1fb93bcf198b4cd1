// The home page's account card: the linked account, the saved and hidden accounts, and the
// Riot ID form. Names come from the client or the service and are rendered as text only.
import { useState, type FormEvent } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import type { MessageKey } from "../i18n/en";
import { REGIONS, type RegionId } from "../prefs/userPrefs";
import { REGION_TABLE } from "../stats/regions";
import { parseRiotId, type AccountEntry } from "../account/accountBook";
import type { AccountBookState } from "../account/useAccountBook";
import { Icon } from "../components/icons";
import { Badge, Button, Card, Chip, ChipRow, Field, IconButton, Input, Select } from "../components/ui";
import styles from "./AccountLinkForm.module.css";

export interface AccountLinkFormProps {
  account: AccountBookState;
  defaultRegion: RegionId;
  matchCounts?: Readonly<Record<string, number>>;
}

const regionLabel = (region: string) => REGION_TABLE[region]?.label ?? region.toUpperCase();

export function AccountLinkForm({ account, defaultRegion, matchCounts = {} }: AccountLinkFormProps) {
  const { t } = useI18n();
  const text = (key: MessageKey, values: Record<string, string | number> = {}) =>
    fillTemplate(t(key), values, "keep");
  const [riotId, setRiotId] = useState("");
  const [region, setRegion] = useState<RegionId>(defaultRegion);
  const [manual, setManual] = useState(false);
  const { status, linked, book } = account;
  const loading = status === "loading";
  const parsed = parseRiotId(riotId);
  const visible = book.accounts.filter((entry) => !entry.hidden);
  const hidden = book.accounts.filter((entry) => entry.hidden);
  const welcome = status === "unlinked" || status === "demo";
  const showInputs = !welcome || manual;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!parsed || loading) return;
    await account.linkManually(parsed.gameName, parsed.tagLine, region);
    setRiotId("");
  };

  const count = (entry: AccountEntry) =>
    matchCounts[entry.puuid] === undefined ? null : (
      <span className={`lv-account-count ${styles.muted}`}>
        {text("account.matchCount", { count: matchCounts[entry.puuid]! })}
      </span>
    );

  const regionOptions = REGIONS.map((id) => (
    <option key={id} value={id}>
      {regionLabel(id)}
    </option>
  ));
  const removeButton = (entry: AccountEntry) => (
    <IconButton
      size="sm"
      icon={<Icon name="close" size={14} />}
      aria-label={t("account.remove")}
      title={t("account.remove.hint")}
      onClick={() => account.remove(entry.puuid)}
    />
  );

  return (
    <Card as="section" className={`lv-account-card ${styles.card}`} data-account-status={status}>
      {welcome && (
        <div className={`lv-account-welcome ${styles.welcome}`}>
          <span className="lumenvault-mark lv-rail-logo" role="img" aria-label="Lumenvault">
            LV
          </span>
          <div className={styles.welcomeText}>
            <h2 className={styles.welcomeTitle}>{t("account.lcuAutoTitle")}</h2>
            <p className={styles.muted}>{t("account.lcuAutoDesc")}</p>
            <ChipRow>
              <Chip tone="good">{t("account.lcuStatusConnected")}</Chip>
            </ChipRow>
          </div>
          <Button variant="quiet" size="sm" aria-expanded={manual} onClick={() => setManual((open) => !open)}>
            {t("account.manualToggle")}
          </Button>
        </div>
      )}
      <p className={`lv-account-status ${styles.status}`} aria-live="polite">
        {linked ? (
          <>
            <span className={`lv-account-name ${styles.name}`}>{`${linked.gameName}#${linked.tagLine}`}</span>
            <Badge tone="accent">
              {regionLabel(book.accounts.find((entry) => entry.puuid === linked.puuid)?.region ?? "")}
            </Badge>
          </>
        ) : (
          t(status === "demo" ? "account.demo" : loading ? "account.linking" : "account.unlinked")
        )}
      </p>
      {account.autoSwitchHint && linked && <p className={styles.muted}>{t("account.autoLcu")}</p>}
      {visible.some((entry) => entry.puuid !== linked?.puuid) && (
        <div className="lv-account-saved">
          <h3 className={styles.groupTitle}>{t("account.saved")}</h3>
          <ul className={styles.list}>
            {visible.map((entry) => {
              const active = entry.puuid === book.activePuuid;
              return (
                <li key={entry.puuid} data-puuid={entry.puuid} className={styles.row}>
                  <Button
                    variant="quiet"
                    size="sm"
                    className={styles.rowName}
                    disabled={active || loading}
                    onClick={() => account.select(entry.puuid)}
                  >
                    {`${entry.gameName}#${entry.tagLine}`}
                  </Button>
                  <Badge title={t(entry.regionVerified ? "account.regionVerified" : "account.regionGuess")}>
                    {regionLabel(entry.region) + (entry.regionVerified ? "" : " ?")}
                  </Badge>
                  {count(entry)}
                  {active && <Badge tone="good">{t("account.active")}</Badge>}
                  <Select
                    className={styles.rowSelect}
                    aria-label={t("account.region")}
                    value={entry.region}
                    disabled={loading}
                    onChange={(event) => account.setRegion(entry.puuid, event.target.value as RegionId)}
                  >
                    {regionOptions}
                  </Select>
                  {!active && (
                    <>
                      <Button
                        variant="quiet"
                        size="sm"
                        title={t("account.hide.hint")}
                        onClick={() => account.hide(entry.puuid)}
                      >
                        {t("account.hide")}
                      </Button>
                      {removeButton(entry)}
                    </>
                  )}
                </li>
              );
            })}
          </ul>
        </div>
      )}
      {hidden.length > 0 && (
        <details className={`lv-account-hidden ${styles.hidden}`}>
          <summary>{text("account.hiddenGroup", { count: hidden.length })}</summary>
          <ul className={styles.list}>
            {hidden.map((entry) => (
              <li key={entry.puuid} className={styles.row}>
                <span className={styles.rowName}>{`${entry.gameName}#${entry.tagLine}`}</span>
                <Badge>{regionLabel(entry.region)}</Badge>
                {count(entry)}
                <Button variant="quiet" size="sm" onClick={() => account.unhide(entry.puuid)}>
                  {t("account.unhide")}
                </Button>
                {removeButton(entry)}
              </li>
            ))}
          </ul>
          <p className={styles.muted}>{t("account.hiddenNote")}</p>
        </details>
      )}
      {showInputs && (
        <form className={`lv-account-form ${styles.form}`} onSubmit={(event) => void submit(event)}>
          <Field label={t("account.riotId")} className={styles.riotId}>
            {({ id }) => (
              <Input
                id={id}
                name="riotId"
                value={riotId}
                placeholder="GameName#TAG"
                autoComplete="off"
                spellCheck={false}
                aria-invalid={status === "error"}
                aria-describedby={status === "error" ? "lv-account-error" : undefined}
                onChange={(event) => setRiotId(event.target.value)}
              />
            )}
          </Field>
          <Field label={t("account.region")} className={styles.region}>
            {({ id }) => (
              <Select
                id={id}
                value={region}
                disabled={loading}
                onChange={(event) => setRegion(event.target.value as RegionId)}
              >
                {regionOptions}
              </Select>
            )}
          </Field>
          <Button type="submit" variant="primary" busy={loading} disabled={!parsed}>
            {loading ? t("account.linking") : t(visible.length > 0 ? "account.add" : "account.link")}
          </Button>
        </form>
      )}
      {linked && status === "linked" && (
        <div className={styles.foot}>
          <Button variant="danger" size="sm" className="lv-account-unlink" onClick={account.unlinkAll}>
            {t("account.unlinkAll")}
          </Button>
        </div>
      )}
      {status === "error" && account.errorKey && (
        <p id="lv-account-error" className={`lv-account-error ${styles.error}`} role="alert">
          {t(account.errorKey as MessageKey)}
        </p>
      )}
    </Card>
  );
}
