// The backup-memory check module's descriptor. Its hash stays 0 here: the wiring takes it from the
// disc-facts table, or from the checked disc's KESP_CHK.BIN while the table does not know it.
#include "guest/kesp_chk/module.h"

#include "funcs.inc"

const sh2_module kesp_chk_module = {"KESP_CHK.BIN", kesp_chk::IMAGE, kesp_chk::IMAGE_END - kesp_chk::IMAGE, 0,
                                    kesp_chk_funcs};
