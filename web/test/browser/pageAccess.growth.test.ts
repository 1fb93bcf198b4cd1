// Axe and the Tab walk on the growth pages of the rail; the suite is in pageAccessSuite.ts.
import { describePageAccess } from "./pageAccessSuite";

describePageAccess("growth");
