// Pictures of the system pages of the rail against their goldens; the suite is in pageGoldensSuite.ts.
import { describePageGoldens } from "./pageGoldensSuite";

describePageGoldens("system");
