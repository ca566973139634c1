// The whole runtime interface for host-side code (translated units include sh2_unit.h instead).
#pragma once
#include "runtime/sh2_call.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_ops.h"
#include "runtime/sh2_runtime.h"
#include "runtime/sh2_types.h"
