// Runtime-private glue between the runtime's own source files.
#pragma once
#include "runtime/sh2_types.h"

void sh2_mem_reset(void);
void sh2_call_reset(void);
void sh2_module_reset(void);
void sh2_profile_report(void);
// Name of the registered module whose range holds the address, or "-".
const char *sh2_module_name_at(uint32_t addr);
// The steps of sh2_call_slow before interpretation (host address, test hook, lazy module match, the
// slot, the miss profile): true when the target is to be interpreted, false when it has run.
bool sh2_call_slow_prepare(sh2_ctx *c, uint32_t target);
