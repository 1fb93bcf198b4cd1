// The workspace header with the page identity, and the palette that finds any page by its title
// or hint (Ctrl+K, the trigger button, or typing into the header's search field).
import {
  useCallback,
  useEffect,
  useMemo,
  useRef,
  useState,
  type KeyboardEvent as ReactKeyboardEvent,
} from "react";
import { useI18n } from "../i18n/I18nContext";
import { Icon, PageIcon } from "../components/icons";
import {
  filterNavGroups,
  groupTitleKey,
  navPage,
  pageHintKey,
  pageTitleKey,
  type PageId,
} from "../components/navGroups";
import { Button, Dialog, EmptyState, Kbd } from "../components/ui";

export interface CommandPaletteProps {
  activePage: string;
  onChange: (page: PageId) => void;
  openSignal: number;
}

export function CommandPalette({ activePage, onChange, openSignal }: CommandPaletteProps) {
  const { t } = useI18n();
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const search = useRef<HTMLInputElement>(null);
  const page = navPage(activePage);

  const show = useCallback(() => {
    setQuery("");
    setOpen(true);
  }, []);
  const close = useCallback(() => setOpen(false), []);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (!(event.ctrlKey || event.metaKey) || event.key.toLowerCase() !== "k") return;
      event.preventDefault();
      setOpen((wasOpen) => {
        if (!wasOpen) setQuery("");
        return !wasOpen;
      });
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, []);

  // A new open signal opens the palette; adjusted during render so the panel shows at once.
  const [seenSignal, setSeenSignal] = useState(openSignal);
  if (openSignal !== seenSignal) {
    setSeenSignal(openSignal);
    if (openSignal !== 0 && !open) {
      setQuery("");
      setOpen(true);
    }
  }

  const groups = useMemo(() => filterNavGroups(query, t), [query, t]);

  const choose = (id: PageId) => {
    onChange(id);
    setOpen(false);
  };

  const onSearchKey = (event: ReactKeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    const first = groups[0]?.pages[0];
    if (first) choose(first);
  };

  return (
    <>
      <header className="lv-workspace-header">
        <div className="lv-workspace-identity">
          <span className="lv-workspace-icon">
            <PageIcon page={page} size={20} />
          </span>
          <div>
            <p className="lv-eyebrow">{t("nav.workspace.eyebrow")}</p>
            <h1 className="lv-workspace-title">{t(pageTitleKey(page))}</h1>
            <p className="lv-workspace-hint">{t(pageHintKey(page))}</p>
          </div>
        </div>
        <Button
          variant="secondary"
          className="lv-command-trigger"
          aria-haspopup="dialog"
          aria-expanded={open}
          icon={<Icon name="search" size={16} />}
          onClick={show}
        >
          <span className="lv-command-trigger-text">
            <span>{t("nav.command")}</span>
            <Kbd>Ctrl K</Kbd>
          </span>
        </Button>
      </header>
      <Dialog
        open={open}
        onClose={close}
        title={t("nav.command")}
        eyebrow={t("nav.workspace.eyebrow")}
        description={t("nav.command.hint")}
        closeLabel={t("nav.command.close")}
        placement="top"
        initialFocus={search}
        className="lv-command-panel"
      >
        <label className="lv-command-search">
          <Icon name="search" size={16} />
          <input
            ref={search}
            type="text"
            value={query}
            placeholder={t("nav.command.placeholder")}
            aria-label={t("nav.command.placeholder")}
            autoComplete="off"
            onChange={(event) => setQuery(event.target.value)}
            onKeyDown={onSearchKey}
          />
          <Kbd>Esc</Kbd>
        </label>
        <div className="lv-command-results">
          {groups.length === 0 ? (
            <EmptyState
              icon="search"
              title={<span className="lv-command-empty">{t("nav.command.empty")}</span>}
            />
          ) : (
            groups.map((group) => (
              <section key={group.id} className="lv-command-group" data-group={group.id}>
                <h3>{t(groupTitleKey(group.id))}</h3>
                {group.pages.map((id) => (
                  <Button
                    key={id}
                    variant="quiet"
                    size="lg"
                    block
                    className={id === page ? "lv-command-item is-active" : "lv-command-item"}
                    aria-current={id === page ? "page" : undefined}
                    data-page={id}
                    onClick={() => choose(id)}
                  >
                    <span className="lv-command-item-body">
                      <PageIcon page={id} />
                      <span className="lv-command-item-text">
                        <strong>{t(pageTitleKey(id))}</strong>
                        <small>{t(pageHintKey(id))}</small>
                      </span>
                      <Icon name="arrow" size={16} />
                    </span>
                  </Button>
                ))}
              </section>
            ))
          )}
        </div>
      </Dialog>
    </>
  );
}
