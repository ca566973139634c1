// A camera record whose three point lists are full: every list entry and the camera's own position
// after them hold a pattern, the count is 32. A routine that appends a point must leave all of it as it
// was (a full list takes no more points; the entry past the end of one list is the next list's first).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "guest/common/records.h"
#include "harness/guest_fixture.h"

constexpr uint32_t CAMERA_FULL = 32;  // the entries of each point list

inline uint32_t camera_full_word(uint32_t off) {
    return 0x5A000000u | off;
}

inline void camera_full_fill(guest_fixture &f, uint32_t cam) {
    f.put8(cam + cam::COUNT, CAMERA_FULL);
    for (uint32_t o = cam::POINT_X; o < cam::X + 12; o += 4) f.put32(cam + o, camera_full_word(o));
}

inline void camera_full_expect_kept(const guest_fixture &f, uint32_t cam) {
    EXPECT_EQ(f.get8(cam + cam::COUNT), CAMERA_FULL) << "a full list's count stays";
    for (uint32_t o = cam::POINT_X; o < cam::X + 12; o += 4)
        EXPECT_EQ(gt_hex(f.get32(cam + o)), gt_hex(camera_full_word(o))) << "camera record +" << o;
}
