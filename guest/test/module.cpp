// The ending test module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's TEST.BIN while the table does not know it.
#include "guest/test/module.h"

#include "funcs.inc"

const sh2_module test_module = {"TEST.BIN", tst::IMAGE, tst::IMAGE_END - tst::IMAGE, 0, test_funcs};
