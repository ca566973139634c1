// Orix DMA levels: register loads, the start that hooks the end vector for one transfer, the end
// handlers and the busy query, with the BIOS vector services as a small table of their own.
#include <gtest/gtest.h>
#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Tests the Orix DMA routines with the bus and the BIOS vector services replaced by maps. The orix
// object swaps in bus handlers that record register writes, and bios_vectors stubs the four
// services so that the vectors set by the code can be read back. The start test follows one
// transfer: hook the end vector, query busy, run the end handler, query again. The maps are
// globals emptied by these two helpers, so previous handlers must be seeded after bios_vectors.
std::map<uint32_t, uint32_t> g_regs;  // orix register writes (last value)
std::vector<uint32_t> g_order;
uint32_t odma_rd(uint32_t a, int) {
    return g_regs.count(a) ? g_regs[a] : 0;
}
// Only 32-bit writes are recorded; a narrower one leaves no trace in g_regs or g_order.
void odma_wr(uint32_t a, uint32_t v, int size) {
    if (size == 4) {
        g_regs[a] = v;
        g_order.push_back(a);
    }
}
struct orix {
    // Initialised before the constructor body runs, so it holds the previous handlers, which the
    // destructor puts back when the test's scope ends.
    sh2_bus_ops saved = bus;
    orix() {
        g_regs.clear();
        g_order.clear();
        bus = {odma_rd, odma_wr};
    }
    ~orix() { bus = saved; }
};

constexpr uint32_t SET_ORIX = 0x06001000u, GET_ORIX = 0x06001010u, SET_SH2 = 0x06001020u,
                   GET_SH2 = 0x06001030u;
std::map<uint32_t, uint32_t> g_orix_vec, g_sh2_vec;

void bios_vectors(guest_fixture &f) {
    g_orix_vec.clear();
    g_sh2_vec.clear();
    f.put32(k0::BIOS_SET_ORIX_INT, SET_ORIX);
    f.put32(k0::BIOS_GET_ORIX_INT, GET_ORIX);
    f.put32(k0::BIOS_SET_SH2_INT, SET_SH2);
    f.put32(k0::BIOS_GET_SH2_INT, GET_SH2);
    f.stub(SET_ORIX, [](sh2_ctx &x) { g_orix_vec[x.r[4]] = x.r[5]; });
    f.stub(GET_ORIX,
           [](sh2_ctx &x) { x.r[0] = g_orix_vec.count(x.r[4]) ? g_orix_vec[x.r[4]] : 0x06000800u; });
    f.stub(SET_SH2, [](sh2_ctx &x) { g_sh2_vec[x.r[4]] = x.r[5]; });
    f.stub(GET_SH2, [](sh2_ctx &x) { x.r[0] = g_sh2_vec.count(x.r[4]) ? g_sh2_vec[x.r[4]] : 0; });
}

constexpr uint32_t REC = 0x06080000u;

TEST(OrixDma, RegisterLoad) {
    struct {
        const char *name;
        uint32_t flags, level;
        bool src, dst;
    } cases[] = {{"flags 3, level 0", 3, 0, true, true},
                 {"flags 0 keeps the addresses", 0, 1, false, false},
                 {"flags 2", 2, 2, false, true}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        orix o;
        // Words 3 and 4 combine into 0x102 at +0x0C; words 5 to 7 pack into 0x00010107 at +0x14,
        // with 7 in the low byte and a 1 at bits 8 and 16. In the last word bit 0 allows the write
        // to +0 and bit 1 the one to +4, so flags 2 loads only the second address.
        const uint32_t v[10] = {0x06001000u, 0x25C00000u, 0x800, 0x100, 0x002, 0x07, 0x01, 0x01, 0, t.flags};
        for (int k = 0; k < 10; ++k) f.put32(REC + 4 * k, v[k]);
        f.c.r[4] = REC;
        f.c.r[5] = t.level;
        f.run(0x0601A4C0);
        uint32_t base = 0x25FE0000u + 0x20 * t.level;
        EXPECT_EQ(g_regs.count(base), t.src ? 1u : 0u);
        EXPECT_EQ(g_regs.count(base + 4), t.dst ? 1u : 0u);
        EXPECT_EQ(g_regs[base + 8], 0x800u);
        EXPECT_EQ(g_regs[base + 0x0C], 0x102u);
        EXPECT_EQ(gt_hex(g_regs[base + 0x14]), gt_hex(0x00010107u));
    }
}

TEST(OrixDma, StartHooksTheEndVectorForOneTransfer) {
    // The vector number falls as the level rises: 0x4B minus the level.
    struct {
        uint32_t level, vector, handler, end;
    } cases[] = {{0, 0x4B, 0x0601A648, 0x0601A648},
                 {1, 0x4A, 0x0601A6B8, 0x0601A6B8},
                 {2, 0x49, 0x0601A728, 0x0601A728}};
    for (auto t : cases) {
        SCOPED_TRACE("level " + std::to_string(t.level));
        guest_fixture f(&m_0krnl_module);
        orix o;
        bios_vectors(f);
        g_orix_vec[t.vector] = 0x06033000u;
        g_sh2_vec[t.vector] = 0x06034000u;
        f.c.r[4] = t.level;
        // A mask other than 0 or 15 shows that the start leaves the caller's value in place at the
        // end, not a fixed one.
        f.c.i = 2;
        f.run(0x0601A520);
        EXPECT_EQ(f.c.i, 2u);
        EXPECT_EQ(g_orix_vec[t.vector], t.handler);
        EXPECT_EQ(g_sh2_vec[t.vector], 0u);
        EXPECT_EQ(f.get8(k0::ODMA_BUSY + t.level), 1u);
        EXPECT_EQ(g_regs[0x25FE0010u + 0x20 * t.level], 0x101u);
        const uint32_t D = 0x06081000u;
        f.c.r[4] = D;
        f.c.r[5] = t.level;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x0601A5F0);
        EXPECT_EQ(f.get32(D), 1u);
        // The end interrupt.
        f.c.pr = SH2_SENTINEL_PR;
        f.c.i = 15;
        f.run(t.end);
        EXPECT_EQ(g_orix_vec[t.vector], 0x06033000u) << "the previous handler back";
        EXPECT_EQ(g_sh2_vec[t.vector], 0x06034000u);
        EXPECT_EQ(f.get_bytes(k0::ODMA_BUSY, 3), std::vector<uint8_t>(3, 0));
        f.c.r[4] = D;
        f.c.r[5] = t.level;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x0601A5F0);
        EXPECT_EQ(f.get32(D), 0u);
    }
}

TEST(OrixDma, OtherLevelsAreRefused) {
    guest_fixture f(&m_0krnl_module);
    orix o;
    bios_vectors(f);
    // Level 3 is the first past the three valid ones; the start must return before any register
    // write, BIOS call or RAM store.
    f.c.r[4] = 3;
    f.run(0x0601A520);
    EXPECT_TRUE(g_order.empty());
    EXPECT_TRUE(f.calls.empty());
    f.expect_ram_only({});
}

}  // namespace
