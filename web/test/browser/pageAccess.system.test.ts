// Axe and the Tab walk on the system pages of the rail; the suite is in pageAccessSuite.ts.
import { describePageAccess } from "./pageAccessSuite";

describePageAccess("system");
