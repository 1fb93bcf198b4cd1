// One window that a suite's cases take turns on: a case whose look (size, language, account, stage)
// matches the open window's moves that window on, as a player does, instead of opening and loading a
// window of its own. Order the cases so those that share a look follow each other.
import type { Page } from "playwright-core";
import { afterAll } from "vitest";

interface WindowTurn<T> {
  /** What the window must share with the case's; another look opens a new window. */
  look: string;
  open(): Promise<Page>;
  /** Brings the open window to the case (another page, another size). */
  move(page: Page): Promise<void>;
  check(page: Page): Promise<T>;
}

/** Call inside the suite, after what opens its session, so the window closes before the session. */
export function suiteSharedWindow() {
  let open: { look: string; page: Page } | null = null;
  const close = async () => {
    const closing = open;
    open = null;
    await closing?.page.close();
  };
  afterAll(close);
  return async function onWindow<T>(turn: WindowTurn<T>): Promise<T> {
    try {
      let page = open?.look === turn.look ? open.page : null;
      if (page) {
        await turn.move(page);
      } else {
        await close();
        page = await turn.open();
        open = { look: turn.look, page };
      }
      return await turn.check(page);
    } catch (error) {
      // A failed case leaves the next one a fresh window.
      await close();
      throw error;
    }
  };
}
