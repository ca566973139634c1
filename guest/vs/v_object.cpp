// The object handler's last state (the handler and its release: guest/common/eng_object_handler.cpp).
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606A50A, vs_0606A50A)
