#pragma once
// The HUD's module switches, each written once, in the order the settings page's record carries
// them (its array form follows this order). Per switch: the field name; the key in the record; how
// the record carries it (Required; Defaulted, taking the start value when missing; Optional, with
// null as absent, stored as the start value); the kind of its value in the record; the type the HUD
// keeps; and the start value. The HUD's state (HudModules), the command's payload
// (NativeHudModulesPayload), its reader and the conversion between them are all made from this
// list, so a switch is added here and nowhere else.
#define LV_HUD_SWITCHES(X)                                      \
  X(cs, "cs", Required, Bool, bool, true)                       \
  X(skill, "skill", Required, Bool, bool, true)                 \
  X(item_value, "itemValue", Required, Bool, bool, true)        \
  X(kda, "kda", Required, Bool, bool, true)                     \
  X(win_prob, "winProb", Defaulted, Bool, bool, true)           \
  X(next_item, "nextItem", Defaulted, Bool, bool, true)         \
  X(objectives, "objectives", Defaulted, Bool, bool, true)      \
  X(relics, "relics", Optional, Bool, bool, true)               \
  X(ward_reminder, "wardReminder", Required, Bool, bool, false) \
  X(jungle_route, "jungleRoute", Defaulted, Bool, bool, true)   \
  X(bench_corner, "benchCorner", Optional, Text, std::uint8_t, 1)
