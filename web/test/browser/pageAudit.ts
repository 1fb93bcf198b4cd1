// A look at a rendered page for the faults a player sees at once and a text assertion never does:
// texts that run into each other, controls in the browser's own grey look, message keys shown as
// text, broken pictures, boxes wider than the window, text cut without an ellipsis and page text
// that shows through a dialog, a popover or the sticky header, and a page that says its name twice.
//
// Run it on one page (findings are printed per page, with selectors and texts):
//   cd web && AUDIT_PAGE=home npx vitest run test/browser/pageAudit.test.ts
// AUDIT_SIZE=1100x720, AUDIT_LOCALE=de and AUDIT_ACCOUNT=filled pick the case; without AUDIT_PAGE
// the test only checks the audit itself against its small fixtures.
//
// In a test: `const findings = await runPageAudit(page)`; each finding names its kind, a selector
// that finds the element and the text concerned.
import type { Page } from "playwright-core";

export type FindingKind =
  | "touching"
  | "default-control"
  | "raw-key"
  | "broken-image"
  | "overflow"
  | "cut-text"
  | "see-through"
  | "repeated-title";

export interface Finding {
  kind: FindingKind;
  selector: string;
  text: string;
}

export interface AuditOptions {
  /** Only elements inside this selector; the whole body unless given. */
  root?: string;
  /** Only these checks; all unless given. */
  kinds?: readonly FindingKind[];
}

/**
 * The audit inside the page. Self-contained, so Playwright can ship it with `page.evaluate`:
 * nothing outside this function is reachable there.
 */
export function auditDocument(options: AuditOptions = {}): Finding[] {
  const root = (options.root ? document.querySelector(options.root) : document.body) ?? document.body;
  const wanted = new Set(
    options.kinds ?? [
      "touching",
      "default-control",
      "raw-key",
      "broken-image",
      "overflow",
      "cut-text",
      "see-through",
      "repeated-title",
    ],
  );
  const findings: Finding[] = [];
  const add = (kind: FindingKind, element: Element, text: string) =>
    findings.push({
      kind,
      selector: selectorOf(element),
      text: text.replace(/\s+/g, " ").trim().slice(0, 120),
    });

  function selectorOf(element: Element): string {
    if (element === document.documentElement) return "html";
    const parts: string[] = [];
    for (
      let node: Element | null = element;
      node && node !== document.documentElement;
      node = node.parentElement
    ) {
      if (node.id) {
        parts.unshift(`#${CSS.escape(node.id)}`);
        break;
      }
      let part = node.tagName.toLowerCase();
      for (const name of [...node.classList].slice(0, 2)) part += `.${CSS.escape(name)}`;
      for (const attribute of ["data-testid", "data-page"]) {
        const value = node.getAttribute(attribute);
        if (value) part += `[${attribute}="${value}"]`;
      }
      parts.unshift(part);
      if (parts.length >= 4 || node.hasAttribute("data-testid")) break;
    }
    return parts.join(" > ");
  }

  // Drawn on screen: laid out, not hidden, not faded out, not squeezed into a screen-reader-only box.
  function shown(element: Element): boolean {
    if (!element.checkVisibility({ opacityProperty: true, visibilityProperty: true })) return false;
    for (let node: Element | null = element; node; node = node.parentElement) {
      const style = getComputedStyle(node);
      const box = node.getBoundingClientRect();
      if (style.overflow !== "visible" && (box.width <= 1 || box.height <= 1)) return false;
      if (style.clip !== "auto" && style.position === "absolute") return false;
    }
    return true;
  }

  function textNodes(under: Element = root): Text[] {
    const walker = document.createTreeWalker(under, NodeFilter.SHOW_TEXT);
    const nodes: Text[] = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!parent || ["SCRIPT", "STYLE", "NOSCRIPT", "TEMPLATE"].includes(parent.tagName)) continue;
      if ((node as Text).data.trim() !== "") nodes.push(node as Text);
    }
    return nodes;
  }

  // The boxes of a text's visible glyphs, without the white space at either end.
  function glyphRects(node: Text): DOMRect[] {
    const start = node.data.search(/\S/);
    const end = node.data.length - (node.data.length - node.data.trimEnd().length);
    const range = document.createRange();
    range.setStart(node, start);
    range.setEnd(node, end);
    return [...range.getClientRects()].filter((rect) => rect.width > 0 && rect.height > 0);
  }

  // Two texts of different elements, one right after the other on a line, less than 2px apart.
  // A joining mark at the seam ("6/7", "Ada#TR1", "12%") reads as meant; letters and digits do not.
  function touching(): void {
    const joinsAfter = /[([{/#@+\-–—·:'"‘“]$/;
    const joinsBefore = /^[)\]}.,;:!?%/#\-–—·'"’”…]/;
    let previous: { node: Text; rect: DOMRect } | null = null;
    for (const node of textNodes()) {
      const parent = node.parentElement as Element;
      const rects = shown(parent) ? glyphRects(node) : [];
      const first = rects[0];
      if (!first) continue;
      if (previous && previous.node.parentElement !== parent) {
        const left = previous.rect;
        const overlap = Math.min(left.bottom, first.bottom) - Math.max(left.top, first.top);
        const gap = first.left - left.right;
        const before = previous.node.data.trimEnd();
        const after = node.data.trimStart();
        if (
          overlap >= 0.5 * Math.min(left.height, first.height) &&
          gap < 2 &&
          first.right > left.right &&
          !joinsAfter.test(before) &&
          !joinsBefore.test(after)
        ) {
          add("touching", parent, `${before.slice(-30)}|${after.slice(0, 30)}`);
        }
      }
      previous = { node, rect: rects[rects.length - 1] as DOMRect };
    }
  }

  // A control whose background or border is the one the browser gives a fresh control of its kind.
  // The fresh one lives in a shadow root, out of the page's style rules but with its colour scheme.
  function defaultControls(): void {
    const host = document.createElement("div");
    host.style.cssText = "position:absolute;left:-10000px;top:0";
    document.body.append(host);
    const shadow = host.attachShadow({ mode: "open" });
    const fresh = new Map<string, CSSStyleDeclaration>();
    const freshOf = (element: Element): CSSStyleDeclaration => {
      const type = element instanceof HTMLInputElement ? element.type : "";
      const name = `${element.tagName}:${type}`;
      let style = fresh.get(name);
      if (!style) {
        const control = document.createElement(
          element.tagName === "DIV" || element.tagName === "SPAN" ? "button" : element.tagName,
        );
        if (control instanceof HTMLInputElement) control.type = type;
        shadow.append(control);
        style = getComputedStyle(control);
        fresh.set(name, style);
      }
      return style;
    };
    const border = (style: CSSStyleDeclaration) =>
      `${style.borderTopStyle} ${style.borderTopWidth} ${style.borderTopColor} ${style.borderRadius}`;
    const looksPlain = (control: Element): boolean => {
      const style = getComputedStyle(control);
      // A progress bar keeps the browser's grey track and green fill until its appearance is none.
      if (control instanceof HTMLProgressElement) return style.appearance !== "none";
      const choice =
        control instanceof HTMLInputElement &&
        ["checkbox", "radio", "range", "color", "file"].includes(control.type);
      if (choice) return style.appearance !== "none" && style.accentColor === "auto";
      const base = freshOf(control);
      const boxed = control.tagName !== "DIV" && control.tagName !== "SPAN";
      return (boxed && style.backgroundColor === base.backgroundColor) || border(style) === border(base);
    };
    const controls = root.querySelectorAll("button, input, select, textarea, progress, [role=button]");
    for (const control of controls) {
      if (control instanceof HTMLInputElement && control.type === "hidden") continue;
      if (!shown(control)) continue;
      const label =
        control.getAttribute("aria-label") ??
        (control instanceof HTMLSelectElement ? control.selectedOptions[0]?.text : control.textContent);
      if (looksPlain(control)) add("default-control", control, label ?? "");
    }
    host.remove();
  }

  // Message keys such as "ban.reason.meta": two or more dotted lower-camel words. A file name or a
  // host ("map11.png", "riotgames.com") ends in a known suffix and is left alone.
  function rawKeys(): void {
    const key = /^[a-z][a-zA-Z0-9]+(\.[a-zA-Z][a-zA-Z0-9]+)+$/;
    const suffixes =
      /\.(com|net|org|gg|io|app|test|json|png|jpg|jpeg|webp|webm|svg|js|ts|tsx|css|html|exe|dll|txt|log|ndjson|zip)$/;
    const keysIn = (text: string) =>
      text
        .split(/\s+/)
        .map((word) => word.replace(/^[("'“‘[]+|[)"'”’\]:,;!?]+$/g, "").replace(/\.$/, ""))
        .filter((word) => key.test(word) && !suffixes.test(word));
    for (const node of textNodes()) {
      const parent = node.parentElement as Element;
      const found = keysIn(node.data);
      if (found.length > 0 && shown(parent)) add("raw-key", parent, found.join(" "));
    }
    for (const element of root.querySelectorAll("[aria-label], [title], [placeholder], img[alt]")) {
      for (const attribute of ["aria-label", "title", "placeholder", "alt"]) {
        const found = keysIn(element.getAttribute(attribute) ?? "");
        if (found.length > 0) add("raw-key", element, `${attribute}=${found.join(" ")}`);
      }
    }
  }

  // A picture that failed and still stands where it failed; a fallback in its place is fine.
  function brokenImages(): void {
    for (const image of root.querySelectorAll("img")) {
      if (image.getAttribute("src") && image.complete && image.naturalWidth === 0 && shown(image))
        add("broken-image", image, image.getAttribute("src") ?? "");
    }
  }

  // The page scrolls sideways, or a box reaches past the window without a clipping box around it.
  function overflow(): void {
    const width = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > width + 1) {
      add(
        "overflow",
        document.documentElement,
        `page ${document.documentElement.scrollWidth}px in ${width}px`,
      );
    }
    const reported: Element[] = [];
    for (const element of root.querySelectorAll("*")) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 || (box.right <= width + 1 && box.left >= -1)) continue;
      if (reported.some((outer) => outer.contains(element))) continue;
      let clipped = false;
      for (let node = element.parentElement; node && node !== document.body; node = node.parentElement) {
        const style = getComputedStyle(node);
        if (style.overflowX !== "visible" && node.getBoundingClientRect().right <= width + 1) clipped = true;
      }
      if (clipped || !shown(element)) continue;
      reported.push(element);
      add("overflow", element, `${Math.round(box.left)}..${Math.round(box.right)}px in ${width}px`);
    }
  }

  // Text cut by a box that hides its overflow: glyphs past the box's edge, unless the box ends the
  // line with an ellipsis (or clamps its lines) and a title tells the whole text. A box that scrolls
  // shows the rest on scrolling and is left alone.
  function cutText(): void {
    const hides = (overflow: string) => overflow === "hidden" || overflow === "clip";
    const reported = new Set<Text>();
    for (const element of root.querySelectorAll("*")) {
      const style = getComputedStyle(element);
      const wide = hides(style.overflowX) && element.scrollWidth > element.clientWidth + 1;
      const tall = hides(style.overflowY) && element.scrollHeight > element.clientHeight + 2;
      if (!(wide || tall) || !shown(element)) continue;
      const box = element.getBoundingClientRect();
      const marked = wide ? style.textOverflow === "ellipsis" : style.webkitLineClamp !== "none";
      for (const node of textNodes(element)) {
        if (reported.has(node)) continue;
        const past = glyphRects(node).some(
          (rect) =>
            (wide && (rect.right > box.right + 1 || rect.left < box.left - 1)) ||
            (tall && rect.bottom > box.bottom + 2),
        );
        if (!past) continue;
        const titled = Boolean(node.parentElement?.closest("[title]")?.getAttribute("title")?.trim());
        if (marked && titled) continue;
        reported.add(node);
        add("cut-text", node.parentElement ?? element, node.data);
      }
    }
  }

  // A surface floating over the page (a dialog, a popover, a sticky or fixed bar) under which page
  // text lies, and which hides less of it than a reader needs: the colours painted over the text
  // at that spot, its own and those of anything between, stack up to less than almost opaque, and
  // nothing over it blurs what lies behind. A scrim over the whole window dims the page on purpose
  // and is not a surface of its own.
  function seeThrough(): void {
    const hiding = 0.95;
    const covers = [...document.querySelectorAll("body *")].filter((element) => {
      const style = getComputedStyle(element);
      const floating =
        style.position === "fixed" ||
        style.position === "sticky" ||
        ["dialog", "alertdialog", "tooltip", "menu", "listbox"].includes(element.getAttribute("role") ?? "");
      if (!floating || !shown(element)) return false;
      const box = element.getBoundingClientRect();
      return (
        box.width > 0 && box.height > 0 && !(box.width >= innerWidth - 1 && box.height >= innerHeight - 1)
      );
    });
    const outermost = covers.filter(
      (cover) => !covers.some((other) => other !== cover && other.contains(cover)),
    );
    const blurs = (style: CSSStyleDeclaration) => /blur\((?!0px)/.test(style.backdropFilter || "");
    const alphaOf = (colour: string): number => {
      if (colour === "transparent") return 0;
      const parts = colour.match(/[\d.]+/g)?.map(Number) ?? [];
      if (colour.includes("/")) return parts[parts.length - 1] ?? 1;
      return colour.startsWith("rgba") ? (parts[3] ?? 1) : 1;
    };
    for (const node of textNodes()) {
      const parent = node.parentElement as Element;
      if (!shown(parent) || outermost.every((candidate) => candidate.contains(parent))) continue;
      for (const rect of glyphRects(node)) {
        const over = outermost.find((candidate) => {
          if (candidate.contains(parent)) return false;
          const box = candidate.getBoundingClientRect();
          return (
            rect.left < box.right && rect.right > box.left && rect.top < box.bottom && rect.bottom > box.top
          );
        });
        if (!over) continue;
        const box = over.getBoundingClientRect();
        const x = (Math.max(rect.left, box.left) + Math.min(rect.right, box.right)) / 2;
        const y = (Math.max(rect.top, box.top) + Math.min(rect.bottom, box.bottom)) / 2;
        const stack = document.elementsFromPoint(x, y);
        const at = stack.findIndex((element) => element === parent || element.contains(parent));
        if (at <= 0 || !stack.slice(0, at).some((element) => over.contains(element))) continue;
        let clear = 1;
        for (const element of stack.slice(0, at)) {
          if (element.contains(parent)) continue;
          const style = getComputedStyle(element);
          if (blurs(style)) clear = 0;
          clear *= 1 - alphaOf(style.backgroundColor) * Number(style.opacity);
        }
        if (1 - clear < hiding) {
          add(
            "see-through",
            over,
            `${node.data.trim().slice(0, 40)} under ${Math.round((1 - clear) * 100)}%`,
          );
          break;
        }
      }
    }
  }

  // The page's name is its one top heading; another heading that says the same again is a repeat.
  function repeatedTitle(): void {
    const name = (element: Element) =>
      (element.textContent ?? "").replace(/\s+/g, " ").trim().toLocaleLowerCase();
    const title = document.querySelector("h1");
    if (!title || name(title) === "") return;
    for (const heading of root.querySelectorAll("h1, h2, h3, h4, h5, h6, [role=heading]")) {
      if (heading !== title && name(heading) === name(title) && shown(heading))
        add("repeated-title", heading, heading.textContent ?? "");
    }
  }

  if (wanted.has("touching")) touching();
  if (wanted.has("default-control")) defaultControls();
  if (wanted.has("raw-key")) rawKeys();
  if (wanted.has("broken-image")) brokenImages();
  if (wanted.has("overflow")) overflow();
  if (wanted.has("cut-text")) cutText();
  if (wanted.has("see-through")) seeThrough();
  if (wanted.has("repeated-title")) repeatedTitle();
  return findings;
}

/**
 * Runs the audit once every picture has settled (loaded or failed). A lazy picture below the fold
 * would never start, and so never show as broken: each is asked for now, and waited for too.
 */
export async function runPageAudit(page: Page, options: AuditOptions = {}): Promise<Finding[]> {
  await page.evaluate(() => {
    for (const image of document.querySelectorAll<HTMLImageElement>("img[loading=lazy]"))
      image.loading = "eager";
  });
  await page.waitForFunction(
    () => [...document.images].every((image) => !image.getAttribute("src") || image.complete),
    undefined,
    { timeout: 20_000, polling: 100 },
  );
  return page.evaluate(auditDocument, options);
}

/** "kind: count" per kind present, for a short line per page in a report. */
export function countByKind(findings: readonly Finding[]): Partial<Record<FindingKind, number>> {
  const counts: Partial<Record<FindingKind, number>> = {};
  for (const finding of findings) counts[finding.kind] = (counts[finding.kind] ?? 0) + 1;
  return counts;
}
