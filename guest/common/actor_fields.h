// An actor's position fields and gauge as the computer players' decisions compare them: signed 16.16
// positions, the signed gauge halfword.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace actf {

inline int32_t x(uint32_t a) {
    return (int32_t)rd32(a + act::X);
}
inline int32_t height(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT);
}
inline int32_t floor(uint32_t a) {
    return (int32_t)rd32(a + act::FLOOR);
}
inline int32_t gauge(uint32_t a) {
    return (int32_t)rds16(a + act::GAUGE);
}

}  // namespace actf
