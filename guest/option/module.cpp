// The options module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's OPTION.BIN while the table does not know it.
#include "guest/option/module.h"

#include "funcs.inc"

const sh2_module option_module = {"OPTION.BIN", opt::IMAGE, opt::IMAGE_END - opt::IMAGE, 0, option_funcs};
