import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { render, waitFor, type Rendered } from "../../test/render";
import { useGatedImport } from "./gatedImport";

let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
});

describe("gated import", () => {
  it("imports nothing while the gate stays shut, once when it opens, and keeps the module after it shuts", async () => {
    let loads = 0;
    const engine = { name: "engine" };
    const load = () => {
      loads += 1;
      return Promise.resolve(engine);
    };
    const seen: Array<typeof engine | null> = [];
    let setOpen: (open: boolean) => void = () => {};
    function Probe() {
      const [open, setState] = useState(false);
      setOpen = setState;
      seen.push(useGatedImport(open, load));
      return null;
    }
    rendered = await render(<Probe />);
    expect(loads).toBe(0);
    expect(seen.at(-1)).toBeNull();

    await act(async () => setOpen(true));
    await waitFor(() => expect(seen.at(-1)).toBe(engine));
    await act(async () => setOpen(false));
    await act(async () => setOpen(true));
    expect(seen.at(-1)).toBe(engine);
    expect(loads).toBe(1);
  });

  it("tries a failed import again the next time the gate opens", async () => {
    let loads = 0;
    const load = () => {
      loads += 1;
      return loads === 1 ? Promise.reject(new Error("offline")) : Promise.resolve("engine");
    };
    const seen: Array<string | null> = [];
    let setOpen: (open: boolean) => void = () => {};
    function Probe() {
      const [open, setState] = useState(true);
      setOpen = setState;
      seen.push(useGatedImport(open, load));
      return null;
    }
    rendered = await render(<Probe />);
    await waitFor(() => expect(loads).toBe(1));
    expect(seen.at(-1)).toBeNull();
    await act(async () => setOpen(false));
    await act(async () => setOpen(true));
    await waitFor(() => expect(seen.at(-1)).toBe("engine"));
    expect(loads).toBe(2);
  });
});
