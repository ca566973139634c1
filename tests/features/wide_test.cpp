// The widescreen camera: the guest camera routine runs from the module's own table, then the edges widen.
#include <stdlib.h>

#include "ft_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t REC = 0x060976FC;

// The guest camera stand-in: writes fresh edges unless told to hold them.
int32_t g_left, g_right;
// When true the routine leaves the record alone, so the edges in memory are those already widened.
bool g_hold;
void camera_task(sh2_ctx *c) {
    if (!g_hold) {
        sh2_bus_wr32(REC + 408, (uint32_t)g_left);
        sh2_bus_wr32(REC + 412, (uint32_t)g_right);
    }
    // frame() looks for this value afterwards, which proves that the routine ran and that its r0
    // survives the widening.
    c->r[0] = 0x99;
    c->next = c->pr;
}
const sh2_func_entry kGame[] = {{0x06068F20, 0, camera_task}, {0, 0, nullptr}};

// Prepares the module and limits for one camera. The switch is cleared and the module put in place
// before hle_wide_install runs.
struct cam_env : ft_env {
    cam_env(int32_t lo, int32_t hi) {
        unsetenv("BV_WIDE_NOCAM");
        module("GAME.BIN", 0x06060000, 0x40000, kGame);
        hle_wide_install();
        put32(REC + 400, (uint32_t)lo);
        put32(REC + 404, (uint32_t)hi);
        g_hold = false;
    }
    void frame(int32_t l, int32_t r) {
        g_left = l, g_right = r;
        run(0x06068F20);
        EXPECT_EQ(c.r[0], 0x99u);
    }
    int32_t left() { return (int32_t)get32(REC + 408); }
    int32_t right() { return (int32_t)get32(REC + 412); }
};

TEST(WideCamera, WideningTable) {
    struct row {
        const char *name;
        int wide;
        int32_t lo, hi, l, r, want_l, want_r;
    } rows[] = {
        {"53 columns", 53, -0x10000000, 0x10000000, 0x00400000, 0x01800000, 0x000B0000, 0x01B50000},
        {"32 columns", 32, -0x10000000, 0x10000000, 0x00400000, 0x01800000, 0x00200000, 0x01A00000},
        {"no extra columns", 0, -0x10000000, 0x10000000, 0x00400000, 0x01800000, 0x00400000, 0x01800000},
        {"left clamps to the limit", 53, 0x00200000, 0x10000000, 0x00400000, 0x01800000, 0x00200000,
         0x01B50000},
        {"left already beyond the limit stays", 53, 0x00500000, 0x10000000, 0x00400000, 0x01800000,
         0x00400000, 0x01B50000},
        {"right clamps to the limit", 53, -0x10000000, 0x01A00000, 0x00400000, 0x01800000, 0x000B0000,
         0x01A00000},
        {"negative edges round toward zero", 53, -0x10000000, 0x10000000, -0x00A00001, 0x00A00000,
         -0x00D50000, 0x00D50000},
    };
    // Each edge moves by wide << 16: 53 columns are 0x00350000, so 0x00400000 becomes 0x000B0000.
    // The low 16 bits are dropped toward zero first: -0x00A00001 counts as -0xA0, and less 0x35
    // that is -0xD5. A limit stops the move but never pulls an edge back inward.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        cam_env f(r.lo, r.hi);
        sh2_wide_x = r.wide;
        f.frame(r.l, r.r);
        EXPECT_EQ(f.left(), r.want_l);
        EXPECT_EQ(f.right(), r.want_r);
    }
}

TEST(WideCamera, HeldEdgesAreNotWidenedAgain) {
    cam_env f(-0x10000000, 0x10000000);
    sh2_wide_x = 53;
    f.frame(0x00400000, 0x01800000);
    g_hold = true;  // the kernel byte set: the guest leaves the edges as they were
    // The zeros are not written while held. Five more widenings would shift each edge by
    // 0x01090000, still within the limits, so clamping could not hide them.
    for (int i = 0; i < 5; ++i) f.frame(0, 0);
    EXPECT_EQ(f.left(), 0x000B0000);
    EXPECT_EQ(f.right(), 0x01B50000);
    g_hold = false;
    f.frame(0x00400000, 0x01800000);
    EXPECT_EQ(f.left(), 0x000B0000) << "fresh edges widen again";
}

TEST(WideCamera, NoCamSwitchOnlyHasToExist) {
    // The value "0" disables the camera change too, because only the variable's presence matters.
    setenv("BV_WIDE_NOCAM", "0", 1);
    ft_env f;
    static const sh2_func_entry vs[] = {{0x06068D1C, 0, camera_task}, {0, 0, nullptr}};
    f.module("VS.BIN", 0x06060000, 0x80000, vs);
    hle_wide_install();
    sh2_wide_x = 53;
    g_hold = true;
    f.put32(0x060E1D58 + 408, 0x00400000);
    f.put32(0x060E1D58 + 412, 0x01800000);
    f.put32(0x060E1D58 + 404, 0x10000000);
    f.run(0x06068D1C);
    // With widening active, 53 columns would have moved this edge away from 0x00400000.
    EXPECT_EQ(f.get32(0x060E1D58 + 408), 0x00400000u);
    unsetenv("BV_WIDE_NOCAM");
}

}  // namespace
