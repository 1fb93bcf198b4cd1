// A row of tabs, or the same as a segmented control: one choice out of a few, the selected one
// marked, arrow keys moving the choice and the focus together.
import { useId, useRef, type KeyboardEvent, type ReactNode } from "react";
import { cx } from "./cx";
import styles from "./Tabs.module.css";

export interface TabItem<Id extends string> {
  id: Id;
  label: ReactNode;
  /** A count or badge shown after the label, apart from it. */
  extra?: ReactNode;
  disabled?: boolean;
}

export interface TabsProps<Id extends string> {
  items: ReadonlyArray<TabItem<Id>>;
  value: Id;
  onChange: (id: Id) => void;
  /** The accessible name of the whole list, for example "Role". */
  label: string;
  look?: "tabs" | "segmented";
  size?: "sm" | "md";
  /** The panel the tabs control, when the page renders one with `tabPanelId`. */
  panelId?: string;
  className?: string;
}

/** The id of the tab for `id` in a list whose panel is `panelId`, for the panel's aria-labelledby. */
const tabId = (panelId: string, id: string) => `${panelId}-tab-${id}`;

const NEXT_KEYS: Readonly<Record<string, number>> = {
  ArrowRight: 1,
  ArrowDown: 1,
  ArrowLeft: -1,
  ArrowUp: -1,
};

export function Tabs<Id extends string>({
  items,
  value,
  onChange,
  label,
  look = "tabs",
  size = "md",
  panelId,
  className,
}: TabsProps<Id>) {
  const ownId = useId();
  const base = panelId ?? ownId;
  const list = useRef<HTMLDivElement>(null);
  const enabled = items.filter((item) => !item.disabled);

  const choose = (id: Id) => {
    onChange(id);
    const tabs = list.current?.querySelectorAll<HTMLElement>('[role="tab"]') ?? [];
    [...tabs].find((tab) => tab.dataset.tab === id)?.focus();
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (enabled.length === 0) return;
    const at = Math.max(
      0,
      enabled.findIndex((item) => item.id === value),
    );
    let target: TabItem<Id> | undefined;
    if (event.key in NEXT_KEYS) {
      const step = NEXT_KEYS[event.key] ?? 0;
      target = enabled[(at + step + enabled.length) % enabled.length];
    } else if (event.key === "Home") {
      target = enabled[0];
    } else if (event.key === "End") {
      target = enabled[enabled.length - 1];
    }
    if (!target) return;
    event.preventDefault();
    choose(target.id);
  };

  return (
    <div
      ref={list}
      role="tablist"
      aria-label={label}
      className={cx(styles.list, styles[look], styles[size], className)}
      onKeyDown={onKeyDown}
    >
      {items.map((item) => {
        const selected = item.id === value;
        return (
          <button
            key={item.id}
            type="button"
            role="tab"
            id={tabId(base, item.id)}
            data-tab={item.id}
            aria-selected={selected}
            aria-controls={panelId}
            tabIndex={selected ? 0 : -1}
            disabled={item.disabled}
            className={styles.tab}
            onClick={() => onChange(item.id)}
          >
            <span className={styles.label}>{item.label}</span>
            {item.extra !== undefined && item.extra !== null ? (
              <span className={styles.extra}>{item.extra}</span>
            ) : null}
          </button>
        );
      })}
    </div>
  );
}

/** The same control drawn as joined segments, for filters that switch what one view shows. */
export function SegmentedControl<Id extends string>(props: Omit<TabsProps<Id>, "look">) {
  return <Tabs {...props} look="segmented" />;
}

export interface TabPanelProps {
  /** The `panelId` given to the tabs. */
  id: string;
  /** The selected tab's id. */
  selected: string;
  children: ReactNode;
  className?: string;
}

export function TabPanel({ id, selected, children, className }: TabPanelProps) {
  return (
    <div role="tabpanel" id={id} aria-labelledby={tabId(id, selected)} className={className}>
      {children}
    </div>
  );
}
