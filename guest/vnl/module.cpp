// The developer logo module's descriptor. Its hash stays 0 here: the wiring takes it from the disc-facts
// table, or from the checked disc's VNL.BIN while the table does not know it.
#include "guest/vnl/module.h"

#include "funcs.inc"

const sh2_module vnl_module = {"VNL.BIN", vnl::IMAGE, vnl::IMAGE_END - vnl::IMAGE, 0, vnl_funcs};
