// VS.BIN's object types 55 and 57: the inner entries of the motion step's action-3 burst (each lands
// inside the request or one companion's stretch and finishes the burst, the sparkle and the mode
// dispatch), and the dispatch and the burst run under a stage's map that shifts the module.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_module.h"
#include "runtime/sh2_unit.h"

// Runs the burst routine under stubbed callees and judges it by the calls it makes, the records it
// writes and the stack it leaves. The inner-entry test first records one whole burst as a
// reference, then starts the code at points inside it with the registers and stack words each
// point needs, and compares every companion field with that reference. The request test does the
// same for two entries that come before the spawner call. The last two tests run the routine
// through an address map and expect calls, return points, tables and the request at shifted
// addresses. All four share burst_rig, which prepares the fighter, the stubs and the four record
// runs.
void eng_060A885E(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

constexpr uint32_t A = GT_SCRATCH;
// The runs lie 0x400 bytes apart and 320 bytes of each are filled, so one companion's fill does
// not reach the next.
constexpr uint32_t RUN[4] = {0x060C4000u, 0x060C4400u, 0x060C4800u, 0x060C4C00u};
// Positions are 16.16 fixed point: 0x00640000 is 100.0, 0x00A00000 is 160.0 and 0x00140000 is
// 20.0.
constexpr uint32_t FX = 0x00640000, FY = 0x00A00000, FZ = 0x00140000;
constexpr uint32_t SAVE = 0x0A000000u;  // the saved registers' words: R14's first

// Keeps the order of the calls, so the tests can check the first and last callee as well as the
// counts.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The kernel's math as a readable rule: sine(a) = 2a, cosine(a) = -a, the division truncating.
int32_t sine(uint32_t k) {
    // Companion k has the angle 128 + 256k. For k = 3 that is 896 and the result 1792, which fits
    // the signed 16 bits the stub cuts its result to, so the helper and the stub agree.
    return 2 * (128 + 256 * (int32_t)k);
}
int32_t cosine(uint32_t k) {
    return -(128 + 256 * (int32_t)k);
}

// The callees of the burst under map m (nullptr: VS's own addresses); the allocations hand out the
// runs from companion `next` on.
struct burst_rig {
    // Two things hang on this member: stubs are registered on it, and the allocation stub captures
    // the rig's own address. A rig therefore has to stay where it was built.
    guest_fixture f{&vs_module};
    int next;
    explicit burst_rig(int next_alloc, const sh2_reloc *m = nullptr) : next(next_alloc) {
        // Only VS's callees go through the map. The kernel stubs below keep their fixed addresses
        // under a stage's map too.
        auto at = [m](uint32_t a) { return m ? img(m, a) : a; };
        // These stubs overwrite R4, so a routine that wrongly counted on R4 surviving a call would
        // go on with 0x0600DEAD and fail the comparisons.
        for (uint32_t a : {vs::F_060A998E, vs::F_0606A534, vs::F_060A87F4, vs::F_060790F4, vs::F_0606DDF4,
                           vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            f.stub(at(a), [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
        // The divisor comes in R0 and the dividend in R1. A zero divisor gives 0 here, which keeps
        // the host from dividing by zero.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] * 2); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t) - (int32_t)c.r[4]; });
        f.stub_ret(k0::F_060094F4, 3);
        // Hands out RUN[next] and moves on; once the fourth run is gone it returns 0, the answer
        // for no room.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < 4 ? RUN[next++] : 0; });
        f.put32(A + act::X, FX);
        f.put32(A + act::FLOOR, FY);
        f.put32(A + act::HEIGHT, FY);
        f.put32(A + act::DEPTH, FZ);
        f.put8(A + act::KIND, 57);
        f.put8(A + act::ACTION, 3);
        f.put8(A + act::FRAME, 3);
        f.put16(A + act::COLOUR, 0x1FF0);
        // The three scale words differ, so a field computed from the wrong one shows up as a wrong
        // value.
        f.put16(A + act::SCALE, 0x180);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x200);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::SLOT, 3);
        f.put8(A + act::BIT, 4);
        f.put8(A + act::SAVED_SIDE, 5);
        f.put8(A + act::LEVEL, 9);
        // The 0x5A pattern marks bytes nobody has written; the inner-entry test relies on it to
        // prove that skipped fields stay untouched.
        for (uint32_t r : RUN) f.fill(r, r + 320, 0x5A);
    }
};

// The companion's fields in the order the routine writes them.
struct field {
    uint32_t off, width;
};
const field FIELDS[] = {{208, 4}, {86, 1},  {263, 1}, {160, 2}, {124, 4}, {128, 4}, {132, 4},
                        {136, 4}, {140, 4}, {144, 4}, {156, 4}, {152, 4}, {148, 4}, {187, 1},
                        {174, 2}, {164, 2}, {259, 1}, {258, 1}, {261, 1}, {265, 1}, {8, 4}};
// Each name is the index of that offset in FIELDS, so both lists must keep the same order. F136 is
// 7, for example, and FIELDS[7] is {136, 4}.
enum : int {
    F208,
    F86,
    F263,
    F160,
    F124,
    F128,
    F132,
    F136,
    F140,
    F144,
    F156,
    F152,
    F148,
    F187,
    F174,
    F164,
    F259,
    F258,
    F261,
    F265,
    F8
};

uint32_t get(const guest_fixture &f, uint32_t a, uint32_t w) {
    return w == 1 ? f.get8(a) : w == 2 ? f.get16(a) : f.get32(a);
}

// Each inner entry with the registers it expects: the fields of its companion from `first` on come out
// as in a whole burst, the fields before stay unwritten, the later companions are made whole, and the
// motion step goes on to the mode dispatch and pops its frame.
TEST(VsKind55Burst, InnerEntriesFinishTheBurst) {
    // The reference: the whole burst from the routine's start.
    burst_rig ref(0);
    // The reference enters at the routine's start with only the fighter in R4; the routine builds
    // its own frame and registers.
    ref.f.c.r[4] = A;
    ref.f.run(vs::F_060A885E);

    // 0x200 << 14 is 0x00800000, so Y0 is 0x00200000, or 32.0. The entries inside the y
    // computation expect it in R2.
    const uint32_t Y0 = FY - (0x200u << 14);
    // k is the companion the entry falls in (4 when none is left), first the index in FIELDS of
    // the first field still to be written, and next_alloc the run the next allocation returns. The
    // registers hold intermediate results: 8DFC gets sine(3) << 2, while 8E02 gets the finished
    // sum FX + (1792 << 6) = 0x0065C000, and both must end with the same +124.
    struct Case {
        const char *name;
        uint32_t entry;
        int k, first, next_alloc;
        uint32_t r0, r1, r2, r3, r4, r5;
        bool t;
    } cases[] = {
        {"8924 test on T", vs::F_060A8924, 0, F208, 1, 0, 0, 0, 0, 0, 0, false},
        {"8986 x division", vs::F_060A8986, 0, F124, 1, 0, 0, k0::F_0601B6A0, FX, (uint32_t)cosine(0), 0x100,
         false},
        {"8A38 speeds", vs::F_060A8A38, 0, F136, 1, (uint32_t)sine(0), RUN[0] + 136, 0, 0,
         (uint32_t)cosine(0) << 2, 0, false},
        {"8A74 +261 on", vs::F_060A8A74, 0, F261, 1, 258, 0, 0, 0, 0, 0, false},
        {"8A94 second count", vs::F_060A8A94, 1, F208, 1, 0, 0, 0, 0, 320, 0, false},
        {"8ADE slot", vs::F_060A8ADE, 1, F86, 2, 0, 0, 0, 253, 0, 0, false},
        {"8AEA colour", vs::F_060A8AEA, 1, F160, 2, 160, 0, 384, 0, 0, 0, false},
        {"8AF8 sine's return", vs::F_060A8AF8, 1, F124, 2, (uint32_t)sine(1), 0, 0, 0, 0, 0, false},
        {"8B06 x", vs::F_060A8B06, 1, F124, 2, 166, 0, 0, 0, (uint32_t)cosine(1), 0, false},
        {"8B44 y's return", vs::F_060A8B44, 1, F128, 2, (uint32_t)(2 * cosine(1)), 0, Y0, 0,
         (uint32_t)cosine(1), 0, false},
        {"8B58 +132 on", vs::F_060A8B58, 1, F132, 2, 128, 0, 0, 0, (uint32_t)cosine(1), 0, false},
        {"8BF0 level", vs::F_060A8BF0, 1, F265, 2, 265, 0, 9, 0, 0, 0, false},
        {"8C0A third allocation", vs::F_060A8C0A, 2, F208, 2, 3, 0, 0, 0, 0, 0, false},
        {"8C96 y on", vs::F_060A8C96, 2, F128, 3, 124, 0, 0, 0, (uint32_t)cosine(2), 0, false},
        {"8D70 level", vs::F_060A8D70, 2, F265, 3, 265, 0, 3, 0, 0, 0, false},
        {"8DFC x shift", vs::F_060A8DFC, 3, F124, 4, (uint32_t)sine(3) << 2, 0, 0, FX, (uint32_t)cosine(3), 0,
         false},
        {"8E02 x store", vs::F_060A8E02, 3, F124, 4, 0, 0, 0, FX + ((uint32_t)sine(3) << 6),
         (uint32_t)cosine(3), 0, false},
        {"8E2C y shift", vs::F_060A8E2C, 3, F128, 4, (uint32_t)(2 * cosine(3)) << 2, 0, Y0, 0,
         (uint32_t)cosine(3), 0, false},
        {"8E30 y store", vs::F_060A8E30, 3, F128, 4, (uint32_t)(2 * cosine(3)) << 6, 0, Y0, 0,
         (uint32_t)cosine(3), 0, false},
        {"8E48 x speed", vs::F_060A8E48, 3, F136, 4, (uint32_t)sine(3) << 3, RUN[3] + 136, 0, 0,
         (uint32_t)cosine(3) << 2, 0, false},
        {"8E4C y speed", vs::F_060A8E4C, 3, F140, 4, 0, 0x0BADBAD0u, 0, 0, (uint32_t)cosine(3) << 3, 0,
         false},
        {"8D8E no fourth", vs::F_060A8D8E, 4, 0, 4, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        burst_rig r(k.next_alloc);
        // Nine saved words go first and two working words on top, the frame the routine's exit
        // will pop. The first pushed, SAVE itself, is popped last, into R14.
        for (int i = 0; i < 9; ++i) r.f.push_arg(SAVE + i);
        // With no companion left, the working words still hold the last angle, so index 3 stands
        // in for 4.
        const uint32_t kk = k.k < 4 ? (uint32_t)k.k : 3;
        r.f.push_arg((uint32_t)sine(kk) << 16);
        r.f.push_arg((128u + 256u * kk) << 16);
        // These entries lie past the code that fills the request, so its 56 bytes are taken from
        // the reference run.
        for (uint32_t i = 0; i < 56; ++i) r.f.put8(vs::SPAWN_REQUEST + i, ref.f.get8(vs::SPAWN_REQUEST + i));
        // From here on come the registers the routine keeps for the whole burst: the fighter, the
        // request, constants 0 and 256, the two kernel routines and, in R11, the current
        // companion.
        r.f.c.r[14] = A;
        r.f.c.r[13] = vs::SPAWN_REQUEST;
        r.f.c.r[12] = 0;
        r.f.c.r[10] = 256;
        r.f.c.r[9] = k0::F_06009772;
        r.f.c.r[8] = k0::F_06009764;
        r.f.c.r[11] = k.k < 4 ? RUN[k.k] : 0;
        r.f.c.r[0] = k.r0;
        r.f.c.r[1] = k.r1;
        r.f.c.r[2] = k.r2;
        r.f.c.r[3] = k.r3;
        r.f.c.r[4] = k.r4;
        r.f.c.r[5] = k.r5;
        r.f.c.t = k.t;
        r.f.run_raw(k.entry);
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < (int)std::size(FIELDS); ++i) {
                const field &fd = FIELDS[i];
                const uint32_t got = get(r.f, RUN[c] + fd.off, fd.width);
                const uint32_t fill = fd.width == 1 ? 0x5Au : fd.width == 2 ? 0x5A5Au : 0x5A5A5A5Au;
                // For 8C96, k is 2 and first is F128, index 5: companions 0 and 1 must be all
                // fill, and so must +208, +86, +263, +160 and +124 of companion 2. Everything
                // after that must equal the reference.
                if (c < k.k || (c == k.k && i < k.first))
                    EXPECT_EQ(got, fill) << "companion " << c << " +" << fd.off << " written";
                else
                    EXPECT_EQ(got, get(ref.f, RUN[c] + fd.off, fd.width))
                        << "companion " << c << " +" << fd.off;
            }
        const std::vector<uint32_t> v = addrs(r.f);
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.back(), vs::F_0606A534);
        // Allocations made before the entry are not repeated: an entry with next_alloc 1 makes
        // three more, and the one with 4 makes none.
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_06009478), 4 - k.next_alloc);
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        // R14 gets SAVE back only if exactly the eleven pushed words were popped in the right
        // places.
        EXPECT_EQ(r.f.c.r[14], SAVE);
    }
}

// The request's entries: the facing's store from R0 = 187, the words +46, +44 and the owner from R0 =
// 55; then the spawner and the four companions.
TEST(VsKind55Burst, RequestEntries) {
    for (uint32_t entry : {vs::F_060A88E4, vs::F_060A88EC}) {
        SCOPED_TRACE(gt_hex(entry));
        burst_rig r(0);
        // Eleven words match the full frame of nine saved registers and two working words.
        for (int i = 0; i < 11; ++i) r.f.push_arg(SAVE + i);
        r.f.fill(vs::SPAWN_REQUEST, vs::SPAWN_REQUEST + 56, 0x77);
        r.f.c.r[14] = A;
        r.f.c.r[13] = vs::SPAWN_REQUEST;
        r.f.c.r[12] = 0;
        r.f.c.r[10] = 256;
        r.f.c.r[9] = k0::F_06009772;
        r.f.c.r[8] = k0::F_06009764;
        // R0 carries a byte offset left by the preceding instructions, so each entry needs its own
        // value.
        r.f.c.r[0] = entry == vs::F_060A88E4 ? 187 : 55;
        r.f.c.r[4] = vs::SPAWN_REQUEST;
        r.f.run_raw(entry);
        const std::vector<uint32_t> v = addrs(r.f);
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.front(), vs::F_060A998E);
        EXPECT_EQ(r.f.calls[0].r[4], vs::SPAWN_REQUEST);
        EXPECT_EQ(std::count(v.begin(), v.end(), vs::F_0606DEB0), 4);
        // The later entry starts after the facing's store, so byte +55 keeps the 0x77 fill there.
        EXPECT_EQ(r.f.get8(vs::SPAWN_REQUEST + 55), entry == vs::F_060A88E4 ? 1u : 0x77u);
        EXPECT_EQ(r.f.get16(vs::SPAWN_REQUEST + 46), 7u);
        EXPECT_EQ(r.f.get16(vs::SPAWN_REQUEST + 44), 0u);
        EXPECT_EQ(r.f.get32(vs::SPAWN_REQUEST + 0), A);
        EXPECT_EQ(r.f.get32(vs::SPAWN_REQUEST + 4), 0x77777777u) << "written before the entry";
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
    }
}

// A stage that holds the routine 0x3EDC lower, the engine at GAME.BIN's place, the module data and the
// records at their own shifts: every call, return point, table, record and request moves with the map.
const sh2_reloc::range SHIFT_IMG[] = {{0x0606A534u, 0x06092C60u, -0x10F8},
                                      {0x060A5ED8u, 0x060AB7D6u, -0x3EDC},
                                      {0x060D7000u, 0x060D9000u, -0x44B94}};
// The request moves by this range: 0x060E1F2C - 0x4A65C = 0x060978D0, the address the burst test
// asserts.
const sh2_reloc::range SHIFT_BSS[] = {{0x060E1000u, 0x060E2000u, -0x4A65C}};
// The counts 3 and 1 must follow the lengths of the two range arrays.
const sh2_reloc SHIFTED = {SHIFT_IMG, 3, SHIFT_BSS, 1};
// Binds the map to the engine function, since an override takes only the context. The last
// argument stays VS's own address; the map does the shifting.
void shifted_885E(sh2_ctx *c) {
    eng_060A885E(c, &SHIFTED, vs::F_060A885E);
}

TEST(VsKind55Shifted, DispatchUnderAStageMap) {
    struct Case {
        const char *name;
        uint8_t mode;
        int16_t word;
        uint32_t routine, ret;
    } cases[] = {
        {"mode 42", 42, 124, vs::F_0606A534, 0x060A9134},
        {"block 124", 5, 124, vs::F_060A66C0, 0x060A9080},
        {"block 234", 20, 234, vs::F_060A7510, 0x060A90EE},
        {"block 304", 9, 304, vs::F_0606A534, 0x060A9134},
    };
    const uint32_t entry = img(&SHIFTED, vs::F_060A885E);
    // 0x060A885E falls in the second range, and minus 0x3EDC it gives 0x060A4982.
    ASSERT_EQ(entry, 0x060A4982u);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        burst_rig r(0, &SHIFTED);
        sh2_override(entry, shifted_885E);
        // The rig has already stubbed F_0606A534, so only the other mode routines need a stub
        // here.
        if (k.routine != vs::F_0606A534) r.f.stub(img(&SHIFTED, k.routine));
        // Any action but 3 would do to keep the burst out, leaving exactly two calls to check.
        r.f.put8(A + act::ACTION, 0);
        r.f.put8(A + act::MOTION, k.mode);
        // The table has 37 words, for modes 5 to 41. Filling it with 134, which no case expects,
        // makes a read from the wrong entry visible. Mode 42 lies past the table, so its word is
        // never stored.
        for (uint32_t i = 0; i < 37; ++i) r.f.put16(img(&SHIFTED, vs::KIND55_MODES) + 2 * i, 134);
        if (k.mode >= 5 && k.mode <= 41)
            r.f.put16(img(&SHIFTED, vs::KIND55_MODES) + 2 * (k.mode - 5), (uint16_t)k.word);
        // With the flag set the step makes the second call, to F_060A87F4, and must clear the
        // flag.
        r.f.put8(A + act::RERUN, 1);
        r.f.c.r[4] = A;
        r.f.run(entry);
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(r.f.calls[0].addr, img(&SHIFTED, k.routine));
        EXPECT_EQ(r.f.calls[0].pr, img(&SHIFTED, k.ret));
        EXPECT_EQ(r.f.calls[1].addr, img(&SHIFTED, vs::F_060A87F4));
        EXPECT_EQ(r.f.calls[1].pr, img(&SHIFTED, 0x060A9140u));
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
}

TEST(VsKind55Shifted, BurstUnderAStageMap) {
    burst_rig r(0, &SHIFTED);
    const uint32_t entry = img(&SHIFTED, vs::F_060A885E);
    sh2_override(entry, shifted_885E);
    const uint32_t req = bss(&SHIFTED, vs::SPAWN_REQUEST);
    ASSERT_EQ(req, 0x060978D0u);
    r.f.c.r[4] = A;
    r.f.run(entry);
    const std::vector<uint32_t> v = addrs(r.f);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front(), img(&SHIFTED, vs::F_060A998E));
    EXPECT_EQ(r.f.calls[0].r[4], req);
    EXPECT_EQ(r.f.calls[0].pr, img(&SHIFTED, 0x060A88FAu));
    EXPECT_EQ(v.back(), img(&SHIFTED, vs::F_0606A534));
    EXPECT_EQ(std::count(v.begin(), v.end(), img(&SHIFTED, vs::F_0606DEB0)), 4);
    for (const call_rec &c : r.f.calls) {  // every return point inside the stage's copy of the routine
        if (c.addr == k0::F_06009478) {
            EXPECT_EQ(c.r[7], img(&SHIFTED, vs::F_060AAD98));
        }
        // The bounds are the second range's ends after the shift: 0x060A5ED8 - 0x3EDC = 0x060A1FFC
        // and 0x060AB7D6 - 0x3EDC = 0x060A78FA, the end excluded.
        EXPECT_TRUE(c.pr >= 0x060A1FFCu && c.pr < 0x060A78FAu)
            << gt_hex(c.addr) << " returns to " << gt_hex(c.pr);
    }
    EXPECT_EQ(r.f.get32(req + 0), A);
    EXPECT_EQ(r.f.get32(req + 4), FX);
    EXPECT_EQ(r.f.get8(req + 52), 255u);
    for (uint32_t k = 0; k < 4; ++k) {
        // The parameter blocks are 0x40 bytes apart and move with the third range: companion 0
        // gets 0x06093D4C and companion 3 gets 0x06093E0C.
        EXPECT_EQ(r.f.get32(RUN[k] + act::PARAMS), 0x060D88E0u - 0x44B94u + 0x40u * k);
        EXPECT_EQ(r.f.get8(RUN[k] + act::ACTION), 252u + k);
        EXPECT_EQ(r.f.get32(RUN[k] + 8), A);
    }
    // The burst writes 255 to this byte of the shifted request, so a store that missed the map
    // would leave 255 here.
    EXPECT_EQ(r.f.get8(vs::SPAWN_REQUEST + 52), 0u) << "VS's own request untouched";
}

}  // namespace
