// The page audit on the system pages of the rail at every size, language and account; the suite
// is in pageMatrixSuite.ts.
import { describePageMatrix } from "./pageMatrixSuite";

describePageMatrix("system");
