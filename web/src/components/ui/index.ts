// The shared interface pieces: pages build from these instead of styling their own.
export { Badge, TierBadge, type BadgeProps, type BadgeTone, type TierBadgeProps } from "./Badge";
export { Button, IconButton, type ButtonProps, type ButtonVariant, type IconButtonProps } from "./Button";
export { Card, CardGrid, type CardGridProps, type CardProps } from "./Card";
export { ChampionPortrait, type ChampionPortraitProps, type PortraitSize } from "./ChampionPortrait";
export { Chip, ChipRow, type ChipProps } from "./Chip";
export { cx } from "./cx";
export { Dialog, type DialogProps } from "./Dialog";
export { Checkbox, Field, Input, Range, Select, Textarea, Toggle, type FieldProps } from "./Field";
export { GameIcon, type GameIconProps } from "./GameIcon";
export { Kbd } from "./Kbd";
export { ItemToken, itemInitials, type ItemTokenProps } from "./ItemToken";
export { Stat, StatRow, type StatProps, type StatRowProps } from "./Stat";
export { EmptyState, ErrorState, LoadingState, type ErrorStateProps } from "./States";
export { SegmentedControl, TabPanel, Tabs, type TabItem, type TabPanelProps, type TabsProps } from "./Tabs";
export { Truncate, type TruncateProps } from "./Truncate";
export { Icon, LockIcon, type IconName } from "../icons";
