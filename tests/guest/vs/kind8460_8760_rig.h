// The rig of the large motion routines of types 8460/8CE0 and of type 8760's motion routines: the beam
// rig (allocator, spawners, lines, payment, remainders) plus the request as each spawner saw it, the
// sprite child's services and the two maps of the 8460 bodies.
#pragma once
#include "guest/vs/vs.h"
#include "kindaf978_beam_rig.h"

namespace {

constexpr uint32_t Q = vs::SPAWN_REQUEST, L = vs::LINE_REQUEST, CAM = vs::CAMERA;
constexpr uint32_t LINK = 12;
constexpr uint32_t DELTA_8CE0 = 0x2454;  // type 8CE0's copies of type 8460's routines

// The spawn request as a spawner saw it.
struct request_copy {
    uint32_t owner, x, y, z, l16, l20, l24, l28, l32, l36;
    uint32_t w42, w44, w46, w50, b52, b54, b55;
};
inline request_copy copy_request(const guest_fixture &f) {
    return {f.get32(Q),      f.get32(Q + 4),  f.get32(Q + 8),  f.get32(Q + 12), f.get32(Q + 16),
            f.get32(Q + 20), f.get32(Q + 24), f.get32(Q + 28), f.get32(Q + 32), f.get32(Q + 36),
            f.get16(Q + 42), f.get16(Q + 44), f.get16(Q + 46), f.get16(Q + 50), f.get8(Q + 52),
            f.get8(Q + 54),  f.get8(Q + 55)};
}
// The line request as the line drawer saw it.
struct line_copy {
    uint32_t x0, y0, z0, x1, y1, z1, colour, jag;
};
inline line_copy copy_line(const guest_fixture &f) {
    return {f.get32(L),      f.get32(L + 4),  f.get32(L + 8),  f.get32(L + 12),
            f.get32(L + 16), f.get32(L + 20), f.get16(L + 24), f.get16(L + 26)};
}

struct kind8460_charge_rig : kindaf978_beam_rig {
    std::vector<request_copy> seen;  // at every spawner listed in watch()
    std::vector<line_copy> lines;
    explicit kind8460_charge_rig(int objects = 8) : kindaf978_beam_rig(objects) {
        f.stub(vs::F_06070ABA, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], L);
            lines.push_back(copy_line(f));
        });
        f.put16(A + act::GAUGE, 100);
    }
    void watch(std::initializer_list<uint32_t> spawners) {
        for (uint32_t s : spawners)
            f.stub(s, [this](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], Q);
                seen.push_back(copy_request(f));
            });
    }
    // The return point of the n-th call of `a`.
    uint32_t pr_of(uint32_t a, size_t n = 0) const {
        const auto v = calls_to(a);
        return n < v.size() ? v[n].pr : 0;
    }
};

}  // namespace
