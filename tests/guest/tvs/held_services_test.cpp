// TVS.BIN's copies of VS.BIN's loaders, colour-offset task, layout, projection and message services, run
// at TVS.BIN's addresses: the tables and variables they read and write are TVS.BIN's (VS.BIN's 0x3D8,
// or from the display-effect pointer on 0x3F8, higher).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t FILE_AT = 0x060C0000, OBJ = 0x060C8000;
constexpr uint32_t RESOURCE_DIR = 0x060DFD98;   // 16 bytes per entry
constexpr uint32_t KIND_TABLE = 0x060DC380;     // 14 bytes per kind: s16 +2, +6, +10 the entries
constexpr uint32_t VARIANT_NAMES = 0x060D3244;  // u32 per variant + 2 x kind
constexpr uint32_t KIND_NAMES = 0x060D32BC;     // u32 per kind
constexpr uint32_t QUEUE = 0x060E0632, MESSAGE_TABLE = 0x060E0644;
constexpr uint32_t RECORD_A = 0x060DFD34, RECORD_B = 0x060DFD64, PLACE_X = 0x060E0608, PLACE_Y = 0x060E061A;

// Entries R5, R6 and R7 (when not 0) from groups 0, 1 and 2 of the file's offsets.
TEST(TvsHeldServices, RegisterTheLoadedFile) {
    guest_fixture f(&tvs_module);
    for (uint32_t k = 0; k < 12; ++k) f.put32(FILE_AT + 4 * k, 0x100 * (k + 1));
    f.c.r[4] = FILE_AT;
    f.c.r[5] = 5;
    f.c.r[6] = 0;
    f.c.r[7] = 12;
    f.run(0x060605CA);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.get32(RESOURCE_DIR + 16 * 5 + 4 * i), FILE_AT + 0x100 * (i + 1));
        EXPECT_EQ(f.get32(RESOURCE_DIR + 16 * 12 + 4 * i), FILE_AT + 0x100 * (8 + i + 1));
    }
    EXPECT_EQ(f.c.r[0], RESOURCE_DIR + 16 * 5);
    f.expect_ram_only(
        {{RESOURCE_DIR + 16 * 5, RESOURCE_DIR + 16 * 6}, {RESOURCE_DIR + 16 * 12, RESOURCE_DIR + 16 * 13}});
}

// The two loads by kind: the name from TVS.BIN's tables, the kind's three entries handed to the
// registration, R0 = the end of the file.
TEST(TvsHeldServices, KindFileLoads) {
    struct row {
        const char *name;
        uint32_t entry, r5, name_at;
    } rows[] = {
        {"06060674: variant 1 of kind 3", 0x06060674, 1, VARIANT_NAMES + 4 * (1 + 2 * 3)},
        {"060606CA: kind 3", 0x060606CA, 3, KIND_NAMES + 4 * 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put32(r.name_at, 0x060D9000);
        f.put16(KIND_TABLE + 14 * 3 + 2, 20);
        f.put16(KIND_TABLE + 14 * 3 + 6, 21);
        f.put16(KIND_TABLE + 14 * 3 + 10, 0xFFFF);
        uint32_t name = 0;
        f.stub(k0::F_06009124, [&](sh2_ctx &c) {
            name = c.r[4];
            EXPECT_EQ(c.r[5], FILE_AT);
            c.r[0] = 0x400;
        });
        std::vector<uint32_t> reg;
        f.stub(0x060605CA, [&](sh2_ctx &c) { reg = {c.r[4], c.r[5], c.r[6], c.r[7]}; });
        f.c.r[4] = FILE_AT;
        f.c.r[5] = r.r5;
        f.c.r[6] = 3;
        f.run(r.entry);
        EXPECT_EQ(name, 0x060D9000u);
        EXPECT_EQ(reg, (std::vector<uint32_t>{FILE_AT, 20, 21, 0xFFFFFFFFu}));
        EXPECT_EQ(f.c.r[0], FILE_AT + 0x400);
    }
}

// The colour-offset task of an object: one record of 0x210..0x23F under TVS.BIN's handler, +8 = the
// object, R0 = the task (both copies).
TEST(TvsHeldServices, ColourOffsetTask) {
    for (uint32_t e : {0x060613A0u, 0x060613CCu}) {
        SCOPED_TRACE(gt_hex(e));
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 1);
        uint32_t handler = 0;
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x210u);
            EXPECT_EQ(c.r[5], 0x240u);
            EXPECT_EQ(c.r[6], 1u);
            handler = c.r[7];
            c.r[0] = k0::TASKS + 0x210 * k0::TASK_SIZE;
        });
        f.c.r[4] = OBJ;
        f.run(e);
        EXPECT_EQ(handler, 0x0607743Cu);
        EXPECT_EQ(f.get32(k0::TASKS + 0x210 * k0::TASK_SIZE + 8), OBJ);
        EXPECT_EQ(f.c.r[0], k0::TASKS + 0x210 * k0::TASK_SIZE);
    }
}

// The message services: the table pointer, and a message queued in the first free entry of five (the
// busy ones kept, a full queue left as it is).
TEST(TvsHeldServices, MessageTableAndQueue) {
    {
        guest_fixture f(&tvs_module);
        f.c.r[4] = 0x060C1230;
        f.run(0x060657C8);
        EXPECT_EQ(f.get32(MESSAGE_TABLE), 0x060C1230u);
        f.expect_ram_only({{MESSAGE_TABLE, MESSAGE_TABLE + 4}});
    }
    for (uint32_t busy : {2u, 5u}) {
        SCOPED_TRACE(busy);
        guest_fixture f(&tvs_module);
        for (uint32_t k = 0; k < busy; ++k) f.put16(QUEUE + 2 * k, 0x8000 | (k + 1));
        f.c.r[4] = 0x123;
        f.run(0x06065880);
        for (uint32_t k = 0; k < busy; ++k) EXPECT_EQ(f.get16(QUEUE + 2 * k), 0x8000u | (k + 1));
        if (busy < 5) {
            EXPECT_EQ(f.get16(QUEUE + 2 * busy), 0x8123u);
        }
        f.expect_ram_only({{QUEUE, QUEUE + 10}});
    }
}

// The places of the status layout and the two projection records' views.
TEST(TvsHeldServices, PlacesAndProjectionViews) {
    {
        guest_fixture f(&tvs_module);
        f.run(0x060649C2);
        EXPECT_EQ(f.get16(PLACE_X + 0), 96u);
        EXPECT_EQ(f.get16(PLACE_X + 2 * 8), 240u);
        EXPECT_EQ(f.get16(PLACE_Y + 2 * 2), 52u);
        f.expect_ram_only({{PLACE_X, PLACE_Y + 18}});
    }
    guest_fixture f(&tvs_module);
    constexpr uint32_t V = 0x060C2000;  // four view descriptions, 16 bytes apart
    for (uint32_t k = 0; k < 4; ++k) {
        f.put16(V + 16 * k + 4, 0x40 + k);
        f.put32(V + 16 * k, 0x1000 * (k + 1));
    }
    f.c.r[4] = V;
    f.c.r[5] = V + 16;
    f.c.r[6] = V + 32;
    f.c.r[7] = V + 48;
    // The view copy 0x3D8 higher than VS.BIN's has no row of its own: each view goes to it as a call (the
    // fourth as the routine's jump), view R4 from the description R5.
    constexpr uint32_t VIEW_COPY = 0x06064848;
    f.stub(VIEW_COPY);
    f.run(0x06064860);
    EXPECT_EQ(f.get16(RECORD_A + 4), 0x40u);
    EXPECT_EQ(f.get16(RECORD_B + 4), 0x42u);
    const uint32_t views[4][2] = {
        {RECORD_A + 8, V}, {RECORD_A + 28, V + 16}, {RECORD_B + 8, V + 32}, {RECORD_B + 28, V + 48}};
    ASSERT_EQ(f.calls.size(), 4u);
    for (uint32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.calls[k].addr, VIEW_COPY);
        EXPECT_EQ(f.calls[k].r[4], views[k][0]);
        EXPECT_EQ(f.calls[k].r[5], views[k][1]);
    }
}

}  // namespace
