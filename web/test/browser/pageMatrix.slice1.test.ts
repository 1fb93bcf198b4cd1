// Slice 1 of the page audit over every page, size, language and account; the suite is in
// pageMatrixSuite.ts.
import { describePageMatrix } from "./pageMatrixSuite";

describePageMatrix(1);
