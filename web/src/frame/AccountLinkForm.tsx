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
      <span className="lv-account-count">
        {text("account.matchCount", { count: matchCounts[entry.puuid]! })}
      </span>
    );

  return (
    <section className="lv-account-card" data-account-status={status}>
      {welcome && (
        <div className="lv-account-welcome">
          <span className="lumenvault-mark lv-rail-logo" role="img" aria-label="Lumenvault">
            LV
          </span>
          <h2>{t("account.lcuAutoTitle")}</h2>
          <p>{t("account.lcuAutoDesc")}</p>
          <span className="lv-pill">{t("account.lcuStatusConnected")}</span>
          <button type="button" aria-expanded={manual} onClick={() => setManual((open) => !open)}>
            {t("account.manualToggle")}
          </button>
        </div>
      )}
      <p className="lv-account-status" aria-live="polite">
        {linked ? (
          <>
            <span className="lv-account-name">{`${linked.gameName}#${linked.tagLine}`}</span>
            <span className="lv-chip">
              {regionLabel(book.accounts.find((entry) => entry.puuid === linked.puuid)?.region ?? "")}
            </span>
          </>
        ) : (
          t(status === "demo" ? "account.demo" : loading ? "account.linking" : "account.unlinked")
        )}
      </p>
      {account.autoSwitchHint && linked && <p className="lv-account-hint">{t("account.autoLcu")}</p>}
      {visible.some((entry) => entry.puuid !== linked?.puuid) && (
        <div className="lv-account-saved">
          <h3>{t("account.saved")}</h3>
          <ul>
            {visible.map((entry) => {
              const active = entry.puuid === book.activePuuid;
              return (
                <li key={entry.puuid} data-puuid={entry.puuid}>
                  <button
                    type="button"
                    disabled={active || loading}
                    onClick={() => account.select(entry.puuid)}
                  >
                    {`${entry.gameName}#${entry.tagLine}`}
                  </button>
                  <span title={t(entry.regionVerified ? "account.regionVerified" : "account.regionGuess")}>
                    {regionLabel(entry.region) + (entry.regionVerified ? "" : " ?")}
                  </span>
                  {count(entry)}
                  {active && <span className="lv-tag">{t("account.active")}</span>}
                  <select
                    aria-label={t("account.region")}
                    value={entry.region}
                    disabled={loading}
                    onChange={(event) => account.setRegion(entry.puuid, event.target.value as RegionId)}
                  >
                    {REGIONS.map((id) => (
                      <option key={id} value={id}>
                        {regionLabel(id)}
                      </option>
                    ))}
                  </select>
                  {!active && (
                    <>
                      <button
                        type="button"
                        title={t("account.hide.hint")}
                        onClick={() => account.hide(entry.puuid)}
                      >
                        {t("account.hide")}
                      </button>
                      <button
                        type="button"
                        aria-label={t("account.remove")}
                        title={t("account.remove.hint")}
                        onClick={() => account.remove(entry.puuid)}
                      >
                        ×
                      </button>
                    </>
                  )}
                </li>
              );
            })}
          </ul>
        </div>
      )}
      {hidden.length > 0 && (
        <details className="lv-account-hidden">
          <summary>{text("account.hiddenGroup", { count: hidden.length })}</summary>
          <ul>
            {hidden.map((entry) => (
              <li key={entry.puuid}>
                <span>{`${entry.gameName}#${entry.tagLine}`}</span>
                <span>{regionLabel(entry.region)}</span>
                {count(entry)}
                <button type="button" onClick={() => account.unhide(entry.puuid)}>
                  {t("account.unhide")}
                </button>
                <button
                  type="button"
                  aria-label={t("account.remove")}
                  title={t("account.remove.hint")}
                  onClick={() => account.remove(entry.puuid)}
                >
                  ×
                </button>
              </li>
            ))}
          </ul>
          <p>{t("account.hiddenNote")}</p>
        </details>
      )}
      {showInputs && (
        <form className="lv-account-form" onSubmit={(event) => void submit(event)}>
          <label>
            {t("account.riotId")}
            <input
              name="riotId"
              value={riotId}
              placeholder="GameName#TAG"
              autoComplete="off"
              spellCheck={false}
              aria-invalid={status === "error"}
              aria-describedby={status === "error" ? "lv-account-error" : undefined}
              onChange={(event) => setRiotId(event.target.value)}
            />
          </label>
          <label>
            {t("account.region")}
            <select
              value={region}
              disabled={loading}
              onChange={(event) => setRegion(event.target.value as RegionId)}
            >
              {REGIONS.map((id) => (
                <option key={id} value={id}>
                  {regionLabel(id)}
                </option>
              ))}
            </select>
          </label>
          <button type="submit" disabled={loading || !parsed}>
            {loading ? t("account.linking") : t(visible.length > 0 ? "account.add" : "account.link")}
          </button>
        </form>
      )}
      {linked && status === "linked" && (
        <button type="button" className="lv-account-unlink" onClick={account.unlinkAll}>
          {t("account.unlinkAll")}
        </button>
      )}
      {status === "error" && account.errorKey && (
        <p id="lv-account-error" className="lv-account-error" role="alert">
          {t(account.errorKey as MessageKey)}
        </p>
      )}
    </section>
  );
}
