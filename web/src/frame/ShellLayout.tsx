// The main window's chrome: the side rail with the navigation groups, the sticky page header,
// and the main area. The header band holds the search; the page's name is said once, by the
// workspace header below it.
import type { ReactNode } from "react";
import { useI18n } from "../i18n/I18nContext";
import { PageIcon } from "../components/icons";
import {
  NAV_GROUPS,
  PAGE_IDS,
  groupTitleKey,
  navPage,
  pageTitleKey,
  type PageId,
} from "../components/navGroups";

export interface ShellLayoutProps {
  activePage: string;
  onChange: (page: PageId) => void;
  profileSlot?: ReactNode;
  railProfileSlot?: ReactNode;
  versionLabel?: string;
  onSearch?: (text: string) => void;
  children?: ReactNode;
}

export function ShellLayout({
  activePage,
  onChange,
  profileSlot,
  railProfileSlot,
  versionLabel,
  onSearch,
  children,
}: ShellLayoutProps) {
  const { t } = useI18n();
  const page = navPage(activePage);
  const activeIndex = PAGE_IDS.indexOf(page);
  return (
    <div className="lv-frame">
      <nav className="lv-rail" aria-label={t("nav.sections")}>
        <div className="lv-rail-brand">
          <span className="lv-rail-logo">LV</span>
          <span className="lv-rail-brand-text">
            <span className="lv-rail-name">Lumenvault</span>
            {versionLabel ? <span className="lv-rail-version">{versionLabel}</span> : null}
          </span>
        </div>
        <div className="lv-rail-groups" style={{ ["--lv-active-index" as string]: activeIndex }}>
          {NAV_GROUPS.map((group) => (
            <div key={group.id} className="lv-rail-group" data-group={group.id}>
              <p className="lv-rail-heading">{t(groupTitleKey(group.id))}</p>
              {group.pages.map((id) => {
                const active = id === page;
                return (
                  <button
                    key={id}
                    type="button"
                    className={active ? "lv-rail-item is-active" : "lv-rail-item"}
                    title={t(pageTitleKey(id))}
                    aria-current={active ? "page" : undefined}
                    data-page={id}
                    onClick={() => onChange(id)}
                  >
                    {active ? <span className="lv-rail-marker" aria-hidden="true" /> : null}
                    <PageIcon page={id} />
                    <span className="lv-rail-label">{t(pageTitleKey(id))}</span>
                  </button>
                );
              })}
            </div>
          ))}
        </div>
        {railProfileSlot ? <div className="lv-rail-profile">{railProfileSlot}</div> : null}
      </nav>
      <div className="lv-frame-main">
        <header className="lv-page-header">
          {onSearch ? (
            <input
              className="lv-page-search"
              type="search"
              placeholder={t("nav.searchPlaceholder")}
              aria-label={t("nav.searchPlaceholder")}
              onChange={(event) => onSearch(event.target.value)}
            />
          ) : null}
          {profileSlot}
        </header>
        <main className="lv-frame-content">{children}</main>
      </div>
    </div>
  );
}
