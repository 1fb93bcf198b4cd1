// Style sheet rules: the standard set, with the conventions this code base already follows.
export default {
  extends: ["stylelint-config-standard"],
  ignoreFiles: ["dist/**", "node_modules/**"],
  rules: {
    // Blank lines between rules are Prettier's business, not a lint failure.
    "rule-empty-line-before": null,
    "at-rule-empty-line-before": null,
    "declaration-empty-line-before": null,
    "comment-empty-line-before": null,
    // Colours are built from channel tokens (rgba(var(--accent-rgb), 0.4)), which only the comma
    // notation can take; alpha stays a number to match.
    "color-function-notation": "legacy",
    "alpha-value-notation": "number",
    // Off: with a channel token (rgb(var(--accent-rgb))) it cannot count the arguments.
    "color-function-alias-notation": null,
    // Font family names keep their own spelling, and so do the two camel-case keywords in use.
    "value-keyword-case": [
      "lower",
      { ignoreKeywords: ["currentColor", "optimizeSpeed"], ignoreProperties: ["font-family", "/^--/"] },
    ],
    // Media queries keep the min-width form the windows' style sheets use throughout.
    "media-feature-range-notation": "prefix",
    // Off: it compares selectors that never meet the same element (".a img" against ".b .c img")
    // and would order unrelated rules by specificity instead of by what they style.
    "no-descending-specificity": null,
    // Global classes are kebab-case with the frame's "lv-" and page prefixes.
    "selector-class-pattern": [
      "^[a-z][a-z0-9]*(-[a-z0-9]+)*$",
      { message: "Global class names are kebab-case; camelCase belongs in CSS modules" },
    ],
  },
  overrides: [
    {
      // CSS modules are camelCase, so the classes read as properties of the imported styles object.
      files: ["**/*.module.css"],
      rules: {
        "selector-class-pattern": ["^[a-z][a-zA-Z0-9]*$", { message: "CSS module classes are camelCase" }],
        "selector-pseudo-class-no-unknown": [true, { ignorePseudoClasses: ["global"] }],
      },
    },
  ],
};
