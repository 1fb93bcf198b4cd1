// Pictures of the play pages of the rail against their goldens; the suite is in pageGoldensSuite.ts.
import { describePageGoldens } from "./pageGoldensSuite";

describePageGoldens("play");
