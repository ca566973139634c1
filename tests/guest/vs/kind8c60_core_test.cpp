// VS.BIN's fighter kind 8C60: the move-input check and command groups C and D (which slot or button
// wins, the facing each sets, the done flag each clears, the lunge's hit box), and their inner entries
// entered with the frame and registers the routine has there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind8c60_cases.h"

using namespace k8c60;

// The ten own slots after the standard recognisers, each with its table and return point; the inner
// entries go on from their slot (0609A4A4 past slot 9's call, 0609A4BC past slot 12's, 0609A4D4 past
// slot 15's) and 0609A4E8 only pops R13 and R14.
TEST(VsKind8C60Core, MoveInputCheck) {
    const uint32_t T[][3] = {{0x060D77E4, 8, 0x0609A49E},  {0x060D7880, 9, 0x0609A4A6},
                             {0x060D776C, 10, 0x0609A4AE}, {0x060D779C, 11, 0x0609A4B6},
                             {0x060D78AA, 12, 0x0609A4BE}, {0x060D78B6, 13, 0x0609A4C6},
                             {0x060D7A2A, 14, 0x0609A4CE}, {0x060D7A42, 15, 0x0609A4D6},
                             {0x060D78CE, 20, 0x0609A4DE}, {0x060D78C2, 21, 0x0609A4E6}};
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606DF66);
        f.stub(vs::F_06069058);
        f.c.r[4] = A;
        f.run(vs::F_0609A488);
        ASSERT_EQ(f.calls.size(), 11u);
        EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, 0x0609A494u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.calls[1 + i].addr, vs::F_06069058);
            EXPECT_EQ(f.calls[1 + i].r[4], A);
            EXPECT_EQ(f.calls[1 + i].r[5], T[i][0]);
            EXPECT_EQ(f.calls[1 + i].r[6], T[i][1]);
            EXPECT_EQ(f.calls[1 + i].pr, T[i][2]);
        }
    }
    const sh2_saves SM{14, 13, SH2_PR}, S2{14, 13};
    struct row {
        uint32_t entry;
        int first;  // index into T of the first matcher call; 10: none
        bool pr;    // PR in the frame
    };
    for (const row &r : {row{0x0609A4A4, 2, true}, row{0x0609A4BC, 5, true}, row{0x0609A4D4, 8, true},
                         row{0x0609A4E8, 10, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&vs_module);
        f.stub(vs::F_06069058);
        run_inside(f, r.pr ? SM : S2, 0, r.entry, [](sh2_ctx &c) {
            c.r[13] = vs::F_06069058;
            c.r[14] = A;
        });
        ASSERT_EQ(f.calls.size(), 10u - r.first);
        for (size_t i = 0; i < f.calls.size(); ++i) {
            EXPECT_EQ(f.calls[i].r[4], A);
            EXPECT_EQ(f.calls[i].r[5], T[r.first + i][0]);
            EXPECT_EQ(f.calls[i].r[6], T[r.first + i][1]);
        }
    }
}

// Group C: the dashes by the action, the pad moves by dir and the new buttons 0x0001 / 0x0004, the low
// stance's moves; the first that applies wins.
TEST(VsKind8C60Core, GroupC) {
    const pick rows[] = {
        {"slots 2 and 3: slot 2, facing 0", {2, 3}, 0, 0, 0, 16, DF2, 0, 2},
        {"slot 3: facing 1", {3, 4}, 0, 0, 0, 16, DF2, 1, 3},
        {"slot 4: the hop back, facing kept", {4}, 0x80, 1, 0, 16, E24, -1, 4},
        {"action 23: slot 2 ignored, slot 4", {2, 4}, 0, 0, 0, 23, E24, -1, 4},
        {"action 23: slot 3 ignored, pad move", {3}, 0, 1, 0, 23, vs::F_0606C068, -1, -1},
        {"action 24: slot 4 kept, pad move", {4}, 0, 1, 0, 24, vs::F_0606C068, -1, -1},
        {"action 24: slot 3", {3, 4}, 0, 0, 0, 24, DF2, 1, 3},
        {"flag 2 is not done", {}, 0, 4, 0, 16, vs::F_0606C004, -1, -1},
        {"dir 0, b1 and b4: 162", {}, 0, 5, 0, 16, vs::F_0606C068, -1, -1},
        {"dir 0, b4: 160", {}, 0x0100, 4, 0, 16, vs::F_0606C004, -1, -1},
        {"dir 0x80, b1 and b4: 163", {}, 0x80, 5, 0, 16, vs::F_0606C09A, -1, -1},
        {"dir 0x40, b1: 163", {}, 0x40, 1, 0, 16, vs::F_0606C09A, -1, -1},
        {"dir 0x80, b4: the lunge", {}, 0x80, 4, 0, 16, E92, -1, -1},
        {"dir 0x40, b4: the lunge", {}, 0x40, 4, 0, 16, E92, -1, -1},
        {"dir 0xC0: nothing", {}, 0xC0, 5, 0, 16, 0, -1, -1},
        {"dir 0x30, b4: 168", {}, 0x30, 4, 0, 16, vs::F_0606C0CC, -1, -1},
        {"dir 0x20, b4: 168", {}, 0x20, 4, 0, 16, vs::F_0606C0CC, -1, -1},
        {"dir 0x20, b1 and b4: 170", {}, 0x20, 5, 0, 16, vs::F_0606C150, -1, -1},
        {"dir 0x60, b1: 170", {}, 0x60, 1, 0, 16, vs::F_0606C150, -1, -1},
        {"dir 0xE0, b4: 168", {}, 0xE0, 4, 0, 16, vs::F_0606C0CC, -1, -1},
        {"dir 0x20, no button", {}, 0x20, 2, 0, 16, 0, -1, -1},
        {"dir 0x10, b1: nothing", {}, 0x10, 1, 0, 16, 0, -1, -1},
        {"dir 0, new 0x0002 only", {}, 0, 2, 0, 16, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(GC, r);
}

// The lunge raises its hit box through the one-box request: +4..+23 written, +0..+3 kept, the request
// handed to the box routine in R5.
TEST(VsKind8C60Core, GroupCLungeBox) {
    guest_fixture f(&vs_module);
    stub_starters(f);
    for (uint32_t o = 0; o < 24; o += 4) f.put32(BOX + o, 0xA5A5A5A5u);
    f.put16(A + act::HELD, 0x80);
    f.put16(A + act::PRESSED, 4);
    f.c.r[4] = A;
    f.run(GC);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{E92, vs::F_0606F1D8}));
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], BOX);
    EXPECT_EQ(f.calls[1].pr, 0x0609A7CEu);
    EXPECT_EQ(f.get32(BOX), 0xA5A5A5A5u);
    EXPECT_EQ(f.get8(BOX + 4), 184u);
    EXPECT_EQ(f.get8(BOX + 5), 28u);
    const int16_t words[] = {8, -48, 0, 32, 16, 8, 2, -64, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)f.get16(BOX + 6 + 2 * i), words[i]) << 6 + 2 * i;
}

// Group D: the guard on held 0x0002 whatever is new; with held 0x20 in the low byte 178 / 177, else
// 178 / 176, on the new 0x0001 / 0x0004.
TEST(VsKind8C60Core, GroupD) {
    const pick rows[] = {
        {"guard", {}, 0x0002, 5, 0, 16, vs::F_0606BFD0, -1, -1},
        {"guard in the low stance", {}, 0x0022, 0, 0, 16, vs::F_0606BFD0, -1, -1},
        {"low, b1 and b4: 178", {}, 0x0020, 5, 0, 16, vs::F_0606C1F8, -1, -1},
        {"low, b4: 177", {}, 0x0020, 4, 0, 16, vs::F_0606C1D6, -1, -1},
        {"low, nothing new", {}, 0x0020, 2, 0, 16, 0, -1, -1},
        {"standing, b1: 178", {}, 0x0080, 1, 0, 16, vs::F_0606C1F8, -1, -1},
        {"standing, b4: 176", {}, 0x0000, 4, 0, 16, vs::F_0606C1B4, -1, -1},
        {"0x2000 is not the low stance: 176", {}, 0x2000, 4, 0, 16, vs::F_0606C1B4, -1, -1},
        {"standing, nothing new", {}, 0x0040, 0, 0, 16, 0, -1, -1},
    };
    for (const pick &r : rows) run_pick(GD, r);
}

// Inner entries of groups C and D with the frame built (group C: R14, R13, R12, R11, PR and the dir
// word; group D: PR and the held word, 0609A86A after the word's release).
TEST(VsKind8C60Core, GroupInnerEntries) {
    const sh2_saves SC{14, 13, 12, 11, SH2_PR}, SD{SH2_PR};
    struct row {
        const char *name;
        uint32_t entry;
        bool group_c;
        int locals;
        std::function<void(sh2_ctx &)> set;
        std::vector<int> slots;
        uint32_t starter, result;
        int cleared;
    };
    const row rows[] = {
        {"6D4: slot 2 from R0", 0x0609A6D4, true, 1, [](sh2_ctx &c) { c.r[0] = 298; }, {2}, DF2, 1, 2},
        {"6D4: slot 2 not done, slot 3",
         0x0609A6D4,
         true,
         1,
         [](sh2_ctx &c) { c.r[0] = 298; },
         {3},
         DF2,
         1,
         3},
        {"72E: R0 = 1, the hop back", 0x0609A72E, true, 1, [](sh2_ctx &c) { c.r[0] = 1; }, {4}, E24, 1, 4},
        {"73C: the end with 1", 0x0609A73C, true, 1, nullptr, {}, 0, 1, -1},
        {"75E: the end with 1", 0x0609A75E, true, 1, nullptr, {}, 0, 1, -1},
        {"770: the horizontal case, b1",
         0x0609A770,
         true,
         1,
         [](sh2_ctx &c) { c.r[5] = 1; },
         {},
         vs::F_0606C09A,
         1,
         -1},
        {"7C8: the box's last word and its call",
         0x0609A7C8,
         true,
         1,
         [](sh2_ctx &c) {
             c.r[3] = vs::F_0606F1D8;
             c.r[4] = BOX;
             c.r[5] = BOX;
         },
         {},
         vs::F_0606F1D8,
         1,
         -1},
        {"7E4: R4 clear, low and b1",
         0x0609A7E4,
         true,
         1,
         [](sh2_ctx &c) {
             c.r[4] = 0;
             c.r[5] = 1;
             c.r[6] = 0x20;
         },
         {},
         vs::F_0606C150,
         1,
         -1},
        {"7E4: R4 clear, standing",
         0x0609A7E4,
         true,
         1,
         [](sh2_ctx &c) {
             c.r[4] = 0;
             c.r[5] = 1;
             c.r[6] = 0;
         },
         {},
         0,
         0,
         -1},
        {"884: low, b1 in R7",
         0x0609A884,
         false,
         1,
         [](sh2_ctx &c) {
             c.r[4] = A;
             c.r[5] = 4;
             c.r[6] = 4;
             c.r[7] = 1;
         },
         {},
         vs::F_0606C1F8,
         1,
         -1},
        {"8AC: T set, b4 in R6",
         0x0609A8AC,
         false,
         1,
         [](sh2_ctx &c) {
             c.r[4] = A;
             c.t = 1;
             c.r[6] = 4;
         },
         {},
         vs::F_0606C1B4,
         1,
         -1},
        {"8AC: T set, nothing",
         0x0609A8AC,
         false,
         1,
         [](sh2_ctx &c) {
             c.r[4] = A;
             c.t = 1;
             c.r[6] = 0;
         },
         {},
         0,
         0,
         -1},
        {"8A0: the end with 1", 0x0609A8A0, false, 1, nullptr, {}, 0, 1, -1},
        {"86A: the end with 1", 0x0609A86A, false, 0, nullptr, {}, 0, 1, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_starters(f);
        set_slots(f, r.slots);
        run_inside(f, r.group_c ? SC : SD, r.locals, r.entry, [&r](sh2_ctx &c) {
            c.r[14] = A;
            c.r[13] = 0;
            c.r[11] = 1;
            if (r.set) r.set(c);
        });
        EXPECT_EQ(f.c.r[0], r.result);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        for (int s : r.slots) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0u : 1u) << "slot " << s;
    }
}
