// Axe and the Tab walk on the play pages of the rail; the suite is in pageAccessSuite.ts.
import { describePageAccess } from "./pageAccessSuite";

describePageAccess("play");
