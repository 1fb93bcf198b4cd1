// Axe and the Tab walk on the intelligence pages of the rail; the suite is in pageAccessSuite.ts.
import { describePageAccess } from "./pageAccessSuite";

describePageAccess("intelligence");
