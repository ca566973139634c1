// The team-versus module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's TVS.BIN while the table does not know it.
#include "guest/tvs/module.h"

#include "funcs.inc"

const sh2_module tvs_module = {"TVS.BIN", tvs::IMAGE, tvs::IMAGE_END - tvs::IMAGE, 0, tvs_funcs};
