// Effect, large and model object steps whose code is VS.BIN's or TVS.BIN's (guest/common/eng_obj_steps.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x060761FC, vs_060772F4)
SH2_SAME(0x0607651C, vs_06077614)
SH2_SAME(0x0607698C, vs_06077A84)
SH2_SAME(0x06076328, vs_06077420)
SH2_SAME(0x06078BB6, vs_06079CAE)
SH2_SAME(0x0607AED4, vs_0607BFCC)
SH2_SAME(0x0607AF38, tvs_0607C408)
SH2_SAME(0x0607B582, vs_0607C67A)
// The effect kind setters after the beam's code (guest/common/eng_effect_setters.cpp).
SH2_SAME(0x0607E884, vs_0607F97C)
SH2_SAME(0x0607E88C, vs_0607F984)
