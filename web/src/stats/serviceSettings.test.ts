import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { isStatsServiceConfigured, statsServiceSettings } from "./serviceSettings";

let bridge: FakeBridgeHandle | null = null;
afterEach(() => {
  bridge?.uninstall();
  bridge = null;
});

describe("statistics service settings", () => {
  it("take the desktop shell's address over the build's, with the same address rules", () => {
    // Vitest builds without the definitions: not configured outside the shell.
    expect(statsServiceSettings().baseUrl).toBe("");
    bridge = installFakeBridge({ statsServiceUrl: " http://127.0.0.1:7/ " });
    expect(statsServiceSettings().baseUrl).toBe("http://127.0.0.1:7");
    expect(isStatsServiceConfigured()).toBe(true);
    bridge.uninstall();
    bridge = installFakeBridge({ statsServiceUrl: "http://stats.example.test" });
    expect(isStatsServiceConfigured()).toBe(false);
  });

  it("take the desktop shell's token, and no token where it names none", () => {
    expect(statsServiceSettings().token).toBe("");
    bridge = installFakeBridge({ statsServiceUrl: "http://127.0.0.1:7", statsServiceToken: " run-token " });
    expect(statsServiceSettings().token).toBe("run-token");
    bridge.uninstall();
    bridge = installFakeBridge({ statsServiceUrl: "http://127.0.0.1:7", statsServiceToken: "" });
    expect(statsServiceSettings().token).toBe("");
  });
});
