// The stage overlay's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts table,
// or from the checked disc's ST072.BIN while the table does not know it.
#include "guest/st072/module.h"

#include "funcs.inc"

const sh2_module st072_module = {"ST072.BIN", st072::IMAGE, st072::IMAGE_END - st072::IMAGE, 0, st072_funcs};
