// VS.BIN's fighter type AD404: the three action starters, the checks of bits 1 and 2, motion mode 26
// (the lightning strikes, frame 34's aura and the turn into type 64) and motion mode 27 (the copies and
// the thrown object).
#include <memory>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kindad404_b299c_rig.h"

namespace {

using namespace p22c;

// One expected value in a guest record: an offset from a base address, a width in bytes and the
// value. Widths 1 and 2 are read at that size and any other width as 32 bits, so rows hold 1, 2 or
// 4.
struct field {
    uint32_t off, width, value;
};

// Reads each field at its own width and compares it as hex text. When ok is given, the field's
// range, from base + off up to base + off + width, is appended to it. Starters hands that list to
// expect_ram_only, so there a table row states both the value wanted and the leave to write it.
void check_fields(const guest_fixture &f, uint32_t base, const std::vector<field> &fields,
                  std::vector<ram_range> *ok = nullptr) {
    for (const field &w : fields) {
        const uint32_t got = w.width == 1   ? f.get8(base + w.off)
                             : w.width == 2 ? f.get16(base + w.off)
                                            : f.get32(base + w.off);
        EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
        if (ok) ok->push_back({base + w.off, base + w.off + w.width});
    }
}

// The return point of each call, in order.
std::vector<uint32_t> prs(const guest_fixture &f) {
    // Runs index for index with addrs, so a test can check separately which routine was called and
    // from which site. A PR equal to SH2_SENTINEL_PR marks a routine entered by a jump, after the
    // code under test had put back its own return address.
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.pr);
    return v;
}

// ---- Starters

TEST(VsKindAD404, Starters) {
    // The calls are compared as an ordered list. The fields double as the list of permitted
    // writes, so a field that a starter leaves alone must stay out of its row: the third row has
    // no VX or CARRY.
    struct Case {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
    } cases[] = {
        {"71/26",
         vs::F_060AD412,
         {RESET, CLEAR},
         {{act::ACTION, 1, 71}, {act::MOTION, 1, 26}, {act::CROUCH, 1, 0}, {act::CARRY, 4, 0}}},
        {"24/19 at -5.0",
         vs::F_060AD43E,
         {RESET, CLEAR},
         {{act::ACTION, 1, 24},
          {act::MOTION, 1, 19},
          {act::CROUCH, 1, 0},
          {act::VX, 4, 0xFFFB0000u},
          {act::CARRY, 4, 0}}},
        {"163/27 momentum, facing",
         vs::F_060AD470,
         {KEEP, RESET, CLEAR, FACE},
         {{act::ACTION, 1, 163}, {act::MOTION, 1, 27}, {act::CROUCH, 1, 0}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // These callees overwrite R0 to R7, so a starter that relied on R4 surviving a call would
        // pass 0x0600DE04 to the next one and fail the R4 check below.
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
        f.stub(FACE);
        // The pattern differs from every value in the tables. A field expected to be 0, such as
        // CROUCH, therefore proves that the starter wrote it.
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(addrs(f), k.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        // Only the 163/27 starter ends in FACE. It gets there by a jump: the return address must
        // be the test's own sentinel and the stack back at its top, which a normal call would not
        // give.
        if (f.calls.back().addr == FACE) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        }
        std::vector<ram_range> ok;
        check_fields(f, A, k.fields, &ok);
        f.expect_ram_only(ok);
    }
}

// ---- Checks

constexpr uint32_t SLOT1 = 294, SLOT4 = 306;

TEST(VsKindAD404, CheckBit2) {
    // The value 2 shows that the check compares the slot with exactly 1 and does not just test for
    // non-zero.
    for (uint32_t flag : {1u, 0u, 2u}) {
        SCOPED_TRACE(flag);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D656, spend);
        f.put8(A + SLOT1, flag);
        f.c.r[4] = A;
        f.run(vs::F_060ADC0C);
        // The stub leaves 0x0600DE00 in R0, so the result 1 has to be set after the call, not
        // before it.
        EXPECT_EQ(f.c.r[0], flag == 1 ? 1u : 0u);
        EXPECT_EQ(f.calls.size(), flag == 1 ? 1u : 0u);
        EXPECT_EQ(f.get8(A + SLOT1), flag == 1 ? 0u : flag);
        // With flag 1 the slot itself is cleared, so the check for untouched memory applies to the
        // other two values.
        if (flag != 1) f.expect_ram_only({});
    }
}

// A decision table. Slot 4 comes first, unless the action is already 24; then it stays set and the
// buttons are looked at. A press counts on bits 0x01 and 0x04, not on 0x02 or 0x1000. With a
// press, 0x20 alone or nothing held leads to F_0606C068, one side or 0x20 with another bit to
// F_060AD470, and 0x10 alone or both sides to nothing.
TEST(VsKindAD404, CheckBit1) {
    struct Case {
        const char *name;
        uint8_t action, slot4;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
        // Differs from slot4 in the first row only, where the request is used up. With action 24
        // it stays 1 even when another starter runs.
        uint8_t slot4_after;
    } cases[] = {
        {"slot 4 wins over a press", 16, 1, 0x80, 0x01, vs::F_060AD43E, 0},
        {"slot 4 pending while hopping", 24, 1, 0x80, 0x01, vs::F_060AD470, 1},
        {"slot 4 pending, no press", 24, 1, 0x00, 0x00, 0, 1},
        {"side 0x80 with 0x04", 16, 0, 0x80, 0x04, vs::F_060AD470, 0},
        {"side 0x40 with 0x01", 16, 0, 0x40, 0x01, vs::F_060AD470, 0},
        {"down alone", 16, 0, 0x20, 0x01, vs::F_0606C068, 0},
        {"nothing held", 16, 0, 0x00, 0x04, vs::F_0606C068, 0},
        {"down among others 0xA0", 16, 0, 0xA0, 0x01, vs::F_060AD470, 0},
        {"down among others 0x30", 16, 0, 0x30, 0x04, vs::F_060AD470, 0},
        {"0x10 alone", 16, 0, 0x10, 0x01, 0, 0},
        {"both sides 0xC0", 16, 0, 0xC0, 0x01, 0, 0},
        {"side without a press", 16, 0, 0x80, 0x02, 0, 0},
        {"down without a press", 16, 0, 0x20, 0x1000, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // As these stubs spoil R0, the 1 expected below must be loaded after the starter returns.
        for (uint32_t a : {vs::F_060AD43E, vs::F_060AD470, vs::F_0606C068}) f.stub(a, spend);
        f.put8(A + act::ACTION, k.action);
        f.put8(A + SLOT4, k.slot4);
        f.put16(A + act::HELD, k.held);
        f.put16(A + act::PRESSED, k.pressed);
        f.c.r[4] = A;
        f.run(vs::F_060ADAAE);
        EXPECT_EQ(f.c.r[0], k.starter ? 1u : 0u);
        // An exact list, so a check that started two actions in one run would fail as well.
        EXPECT_EQ(addrs(f), k.starter ? std::vector<uint32_t>{k.starter} : std::vector<uint32_t>{});
        if (k.starter) {
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        EXPECT_EQ(f.get8(A + SLOT4), k.slot4_after);
        // The row that uses up slot 4 changes memory, so it is left out here. In the other rows
        // the check itself must write nothing, since the starters are stubs.
        if (k.slot4_after == k.slot4) f.expect_ram_only({});
    }
}

// Where each call of the starters and the checks returns: the points of the guest's own call sites (the
// third check has one call per start).
TEST(VsKindAD404, CallReturnPoints) {
    // Return points tell apart calls that the address list cannot. For example, 0x20 held with
    // 0x01 and with 0x04 both reach F_0606C068, but return to 0x060ADB44 and 0x060ADB68.
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t action, slot1, slot4;
        uint16_t held, pressed;
        std::vector<uint32_t> prs;  // PR of each call, in order
    } cases[] = {
        {"71/26", vs::F_060AD412, 16, 0, 0, 0, 0, {0x060AD41C, 0x060AD422}},
        {"24/19", vs::F_060AD43E, 16, 0, 0, 0, 0, {0x060AD448, 0x060AD44E}},
        {"163/27", vs::F_060AD470, 16, 0, 0, 0, 0, {0x060AD47A, 0x060AD480, 0x060AD486, SH2_SENTINEL_PR}},
        {"bit 2: slot 1", vs::F_060ADC0C, 16, 1, 0, 0, 0, {0x060ADC20}},
        {"bit 1: slot 4", vs::F_060ADAAE, 16, 0, 1, 0, 0x01, {0x060ADADA}},
        {"bit 1: none, 0x01", vs::F_060ADAAE, 16, 0, 0, 0x00, 0x01, {0x060ADB02}},
        {"bit 1: none, 0x04", vs::F_060ADAAE, 16, 0, 0, 0x00, 0x04, {0x060ADB0E}},
        {"bit 1: side, 0x01", vs::F_060ADAAE, 16, 0, 0, 0x80, 0x01, {0x060ADB26}},
        {"bit 1: side, 0x04", vs::F_060ADAAE, 16, 0, 0, 0x40, 0x04, {0x060ADB32}},
        {"bit 1: down, 0x01", vs::F_060ADAAE, 16, 0, 0, 0x20, 0x01, {0x060ADB44}},
        {"bit 1: down, 0x04", vs::F_060ADAAE, 16, 0, 0, 0x20, 0x04, {0x060ADB68}},
        {"bit 1: down among others, 0x01", vs::F_060ADAAE, 16, 0, 0, 0xA0, 0x01, {0x060ADB7C}},
        {"bit 1: down among others, 0x04", vs::F_060ADAAE, 16, 0, 0, 0x30, 0x04, {0x060ADB88}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // F_060AD43E and F_060AD470 are entries in some rows and callees in others. The entry of
        // the current row must stay unstubbed, or the stub would run in place of the code under
        // test.
        for (uint32_t a :
             {RESET, CLEAR, KEEP, vs::F_0606D656, vs::F_060AD43E, vs::F_060AD470, vs::F_0606C068})
            if (a != k.entry) f.stub(a, spend);
        f.stub(FACE);
        f.put8(A + act::ACTION, k.action);
        f.put8(A + SLOT1, k.slot1);
        f.put8(A + SLOT4, k.slot4);
        f.put16(A + act::HELD, k.held);
        f.put16(A + act::PRESSED, k.pressed);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ(prs(f), k.prs);
    }
}

// ---- Mode 26

constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000, FLOOR0 = 0x00B00000;
// Stand apart from the fighter and from OBJ, so the address in R4 shows which record a call was
// given.
constexpr uint32_t CHILD = GT_SCRATCH + 0x1800, PART = GT_SCRATCH + 0x1C00;

// Gives similar fields different values so that a mix-up shows: the height is 160.0 and the floor
// 176.0, and the three scales are 0x100, 0x120 and 0x140. It does not set R4, so each test does
// that before the run. A test that needs another scale writes it after this call.
void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put32(A + act::FLOOR, FLOOR0);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x120);
    f.put16(A + act::SCALE_Y, 0x140);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put16(A + act::COLOUR, 0x1234);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
}

// The strikes: two draws per run on frames 1 to 33, a line for each draw whose low 4 bits are 0, with
// its colour from one more draw (unsigned remainder by 6: 86 at most); nothing on frames 0 and 35.
TEST(VsKindAD404, Mode26Strikes) {
    struct Case {
        const char *name;
        uint8_t frame;
        // Fed to the random routine in order. A colour draw comes straight after the draw that
        // struck: in the frame 33 row 0x00 strikes, 11 gives 81 + 5 = 86, 0x30 strikes and 6 gives
        // 81 + 0 = 81. The value 0xFFFFFFFF leaves remainder 3 unsigned, so 84; a signed remainder
        // of -1 would give 80.
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> colours;  // of the lines drawn, in order
        int draws;
    } cases[] = {
        {"frame 1, no strike", 1, {0x11, 0x0F}, {}, 2},
        {"frame 1, the second strikes", 1, {0x01, 0x20, 0xFFFFFFFFu}, {81 + 0xFFFFFFFFu % 6}, 3},
        {"frame 33, both strike", 33, {0x00, 11, 0x30, 6}, {86, 81}, 4},
        {"frame 0", 0, {0x00, 0x00}, {}, 0},
        {"frame 35", 35, {0x00, 0x00}, {}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        kernel_math(f);
        std::vector<uint32_t> colours;
        std::vector<snap> lines;
        // The line is copied out during the call because both strikes of a run fill the same
        // request record. Read after the run, it would show the last line alone.
        f.stub(vs::F_06070ABA, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            lines.push_back({f.get_bytes(LINE, 28)});
            colours.push_back(f.get16(LINE + 24));
        });
        // The script, as a list.
        auto pos = std::make_shared<size_t>(0);
        const std::vector<uint32_t> rs = k.randoms;
        int draws = 0;
        // Draws past the end of the script return 0x1234567, whose low 4 bits are 7, so they
        // cannot strike; the counter still shows them as too many.
        f.stub(k0::F_06012336, [&, rs, pos](sh2_ctx &c) {
            ++draws;
            c.r[0] = *pos < rs.size() ? rs[(*pos)++] : 0x1234567u;
        });
        put_fighter(f, k.frame, 0);
        // Must follow put_fighter, which writes 0x140 here. 0xFFC0 is -64 as a signed word, so the
        // first end lies 64 x 0x3000 = 0xC0000, or 12.0, beyond Y0. Reading the scale as unsigned
        // would give another height.
        f.put16(A + act::SCALE_Y, 0xFFC0);  // negative: the line starts below the fighter
        f.c.r[4] = A;
        f.run(vs::F_060AD4C4);
        EXPECT_EQ(draws, k.draws);
        EXPECT_EQ(colours, k.colours);
        for (const snap &s : lines) {
            EXPECT_EQ(s.l(0), X0);
            EXPECT_EQ(gt_hex(s.l(4)), gt_hex(Y0 + 64 * 0x3000));
            EXPECT_EQ(s.l(8), Z0);
            EXPECT_EQ(s.l(12), X0);
            EXPECT_EQ(s.l(16), Y0);
            EXPECT_EQ(s.l(20), Z0);
            EXPECT_EQ(s.w(26), 4u);
        }
        // Rows with a line write the request record, so unchanged memory can be asked of the other
        // rows only. That includes frame 1 without a strike: drawing random numbers alone must
        // leave no trace.
        if (k.colours.empty()) f.expect_ram_only({});
    }
}

// Frame 34's first tick: the sound, the ramp to the base + 255 and the aura; a later tick nothing; no
// free records: the sound and the ramp only.
TEST(VsKindAD404, Mode26Frame34) {
    // The field first says whether the tick does any work, not whether an aura appears. The row
    // without room has first true and obj 0: sound and ramp are expected, and the calls stop after
    // the allocator's answer.
    struct Case {
        const char *name;
        int16_t timer;
        uint32_t obj;
        bool first;
    } cases[] = {{"first tick", 0, OBJ, true}, {"later tick", 1, OBJ, false}, {"no room", 0, 0, true}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        kernel_math(f);
        allocator(f, {k.obj});
        f.stub(SOUND);
        f.stub(vs::F_06064084, spend);
        f.stub(vs::F_060640BA, spend);
        // Set so that the zero FACING must be a real write, and so that ANIMATION still reading
        // 0x33 at the end shows that this byte was left alone.
        f.fill(OBJ, OBJ + 0x140, 0x33);
        put_fighter(f, 34, k.timer);
        f.c.r[4] = A;
        f.run(vs::F_060AD4C4);
        if (!k.first) {
            EXPECT_TRUE(f.calls.empty());
            f.expect_ram_only({});
            continue;
        }
        // The order is part of the check, and the indexed argument checks below rely on it. The
        // aura uses four of the five set-up services that the rig stubs; F_0606DEB0 must not be
        // called.
        std::vector<uint32_t> want = {SOUND, vs::F_06064084, vs::F_060640BA, k0::F_060094F4, k0::F_06009478};
        if (k.obj)
            for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54})
                want.push_back(a);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(f.calls[0].r[4], 38u);
        EXPECT_EQ(f.calls[1].r[4], 255u);
        EXPECT_EQ(f.calls[1].r[5], 255u);
        EXPECT_EQ(f.calls[1].r[6], 255u);
        EXPECT_EQ(f.calls[2].r[5], 120u);
        EXPECT_EQ(f.calls[2].r[6], k0::COLOUR_OFFSET_A);
        EXPECT_EQ(f.calls[2].r[7], k0::COLOUR_OFFSET_TARGET);
        EXPECT_EQ(f.calls[3].r[4], 212u);
        EXPECT_EQ(f.calls[4].r[4], 176u);
        EXPECT_EQ(f.calls[4].r[5], 528u);
        EXPECT_EQ(f.calls[4].r[6], 3u);
        EXPECT_EQ(f.calls[4].r[7], vs::F_06078DFE);
        // Checked before the row without room is dropped, since this word is written whether or
        // not a record was free.
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x6300u);
        if (!k.obj) continue;
        EXPECT_EQ(prs(f), (std::vector<uint32_t>{0x060AD6A6, 0x060AD6B8, 0x060AD6C4, 0x060AD6CC, 0x060AD6D8,
                                                 0x060AD6E4, 0x060AD6EC, 0x060AD742, 0x060AD74A}));
        EXPECT_EQ(f.calls[6].r[4], OBJ + 76);
        // The height comes from the fighter's floor, 176.0, and not from its height of 160.0. The
        // depth bias is the fighter's 7 less 1.
        check_fields(f, OBJ,
                     {{obj::X, 4, X0},
                      {obj::HEIGHT, 4, FLOOR0},
                      {obj::DEPTH, 4, Z0},
                      {obj::COLOUR, 2, 0x1850},
                      {obj::SCALE, 2, 0x400},
                      {obj::FACING, 1, 0},
                      {obj::DEPTH_BIAS, 2, 6},
                      {obj::COUNTER, 2, 0x100},
                      {obj::ANIMATION, 1, 0x33}});
    }
}

// The turn at the end of the animation, with and without the slot's sub-task and the part record.
TEST(VsKindAD404, Mode26Turn) {
    // The two optional parts are independent, so all four combinations run; each one lengthens the
    // call list at a different place.
    for (bool sub : {true, false})
        for (bool part : {true, false}) {
            SCOPED_TRACE(testing::Message() << "sub-task " << sub << ", part " << part);
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_06064084, vs::F_060640BA, k0::F_060093FA, vs::F_060614D2, k0::F_06005D28,
                               RESET, CLEAR})
                f.stub(a, spend);
            put_fighter(f, 40, 3);
            f.put8(A + act::ANIM_END, 1);
            f.put8(A + act::SLOT, 5);
            // The sub-task table holds one 32-bit entry per slot: slot 5 is at 5 x 4 = 20. A zero
            // entry skips the two calls that deal with the sub-task.
            f.put32(k0::STORY_SUBTASKS + 20, sub ? CHILD : 0);
            f.put32(A + act::PART2, part ? PART : 0);
            // STATE, and CROUCH below, start at 1 so that the zeros expected at the end must have
            // been written.
            f.put16(A + act::STATE, 1);
            f.put16(vs::AD404_TURN_COLOUR, 0x8765);
            f.put8(A + act::CROUCH, 1);
            f.c.r[4] = A;
            f.run(vs::F_060AD4C4);
            std::vector<uint32_t> want = {vs::F_06064084, vs::F_060640BA};
            if (sub) want.insert(want.end(), {k0::F_060093FA, vs::F_060614D2});
            want.push_back(k0::F_06005D28);
            if (part) want.insert(want.end(), {k0::F_06005D28, k0::F_060093FA});
            want.insert(want.end(), {RESET, CLEAR});
            // Stops the test at a mismatch, since the checks below index into the calls.
            ASSERT_EQ(addrs(f), want);
            std::vector<uint32_t> ret = {0x060AD4EE, 0x060AD4FA};
            if (sub) ret.insert(ret.end(), {0x060AD510, 0x060AD518});
            ret.push_back(0x060AD520);
            if (part) ret.insert(ret.end(), {0x060AD54E, 0x060AD554});
            ret.insert(ret.end(), {0x060AD55E, 0x060AD564});
            EXPECT_EQ(prs(f), ret);
            // The ramp goes to 0, 0, 0 here, where frame 34 asked for 255 three times; the second
            // argument of the next call, 120, is the same in both.
            EXPECT_EQ(f.calls[0].r[4], 0u);
            EXPECT_EQ(f.calls[0].r[5], 0u);
            EXPECT_EQ(f.calls[0].r[6], 0u);
            EXPECT_EQ(f.calls[1].r[5], 120u);
            // The first call after the ramp's two. With a sub-task two more calls come in between,
            // and the index moves on to 4.
            size_t i = 2;
            if (sub) {
                EXPECT_EQ(f.calls[i].r[4], CHILD);
                EXPECT_EQ(f.calls[i + 1].r[4], A);
                EXPECT_EQ(f.calls[i + 1].r[5], 38u);
                i += 2;
            }
            EXPECT_EQ(f.calls[i].r[4], A + 16);
            if (part) {
                // The part is treated like the fighter, at its own offset 16, and then its record
                // goes to F_060093FA. PART2 must read 0 afterwards, so the fighter keeps no
                // pointer to it.
                EXPECT_EQ(f.calls[i + 1].r[4], PART + 16);
                EXPECT_EQ(f.calls[i + 2].r[4], PART);
            }
            EXPECT_EQ(f.calls.back().r[4], A);
            check_fields(f, A,
                         {{act::KIND, 1, 64},
                          {act::COLOUR, 2, 0x8765},
                          {act::BASE_COLOUR, 2, 0x8765},
                          {act::GAUGE_MAX, 2, 0xFFFF},
                          {act::POINTS_MAX, 2, 0xFFFF},
                          {act::STATE, 2, 0},
                          {act::PART2, 4, 0},
                          {act::ACTION, 1, 71},
                          {act::MOTION, 1, 2},
                          {act::CROUCH, 1, 0}});
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x6300u);
        }
}

// ---- Mode 27

TEST(VsKindAD404, Mode27Copies) {
    for (uint8_t frame : {0, 1, 2}) {
        SCOPED_TRACE((int)frame);
        guest_fixture f(&vs_module);
        std::vector<snap> seen;
        // The request is captured as the callee sees it, in the shared record at REQ.
        f.stub(vs::F_060792C8, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            seen.push_back({f.get_bytes(REQ, 56)});
        });
        // Makes a skipped field visible: the long at offset 16 must still read 0x77777777 when the
        // callee is entered.
        f.fill(REQ, REQ + 56, 0x77);
        // Timer 5 shows that a copy is requested on a later tick too, unlike the throw on frame 3,
        // which needs timer 0.
        put_fighter(f, frame, 5);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(vs::F_060AD78E);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(f.calls[0].pr, 0x060AD822u);
        const snap &s = seen[0];
        EXPECT_EQ(s.l(0), A);
        EXPECT_EQ(s.l(4), X0);
        EXPECT_EQ(s.l(8), Y0);
        EXPECT_EQ(s.l(12), Z0);
        EXPECT_EQ(s.l(16), 0x77777777u);  // not written
        // The size is SCALE, 0x100, and not SCALE_X or SCALE_Y. The word at 46 is the fighter's
        // depth bias plus 1, 7 + 1 = 8.
        EXPECT_EQ(s.w(42), 0x100u);
        EXPECT_EQ(s.w(46), 8u);
        EXPECT_EQ(s.w(50), 0x1234u);
        // Frames 0, 1 and 2 give 251, 252 and 253.
        EXPECT_EQ(s.b[52], 251u + frame);
        EXPECT_EQ(s.b[54], 0u);
        EXPECT_EQ(s.b[55], 1u);
    }
}

TEST(VsKindAD404, Mode27Throw) {
    struct Case {
        const char *name;
        uint8_t facing;
        uint16_t scale_y;
        int16_t timer;
        uint32_t obj;
    } cases[] = {
        {"facing 0", 0, 0x140, 0, OBJ},
        {"facing 1", 1, 0x140, 0, OBJ},
        {"height scale negative", 0, 0xFF00, 0, OBJ},
        {"later tick", 0, 0x140, 2, OBJ},
        {"no room", 0, 0x140, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        allocator(f, {k.obj});
        f.stub(vs::F_0607052C);
        f.fill(OBJ, OBJ + 0x140, 0x33);
        put_fighter(f, 3, k.timer);
        f.put8(A + act::FACING, k.facing);
        f.put16(A + act::SCALE_Y, k.scale_y);
        f.put8(A + act::BIT, 9);
        f.put8(A + act::SAVED_SIDE, 2);
        f.c.r[4] = A;
        f.run(vs::F_060AD78E);
        // Frame 3 throws on its first tick alone. On a later tick it makes no call at all, not
        // even for a copy as frames 0 to 2 do.
        if (k.timer != 0) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        if (!k.obj) {
            // Without a free record the code stops after asking, and the final jump to F_0607052C
            // is not made either.
            EXPECT_EQ(addrs(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            continue;
        }
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[1].r[7], vs::F_0607C6E2);
        EXPECT_EQ(f.calls[6].r[4], OBJ + 196);
        EXPECT_EQ(prs(f), (std::vector<uint32_t>{0x060AD83C, 0x060AD848, 0x060AD854, 0x060AD85C, 0x060AD864,
                                                 0x060AD86C, 0x060AD874, SH2_SENTINEL_PR}));
        // The attributes by a jump with the frame popped.
        const call_rec &last = f.calls.back();
        EXPECT_EQ(last.addr, vs::F_0607052C);
        EXPECT_EQ(last.r[4], A);
        EXPECT_EQ(last.r[5], OBJ);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        // The sign s is -1 for facing 0 and 1 for facing 1. With w = 0x120 the offset is 0x120 x
        // 0x2800 = 45.0, so X is 145.0 or 55.0. The height scale is signed: 0x140 puts the object
        // 75.0 above the fighter at 85.0, and 0xFF00, or -256, puts it 60.0 below at 220.0.
        const int32_t s = 2 * k.facing - 1, w = 0x120, h = (int16_t)k.scale_y;
        check_fields(f, OBJ,
                     {{obj::KIND, 1, 3},
                      {obj::ANIMATION, 1, 254},
                      {act::MOTION, 1, 51},
                      {obj::COLOUR, 2, 64},
                      {obj::X, 4, X0 - (uint32_t)(s * w) * 0x2800u},
                      {obj::HEIGHT, 4, Y0 - (uint32_t)(h * 0x3C00)},
                      {obj::DEPTH, 4, Z0},
                      {obj::VX, 4, 0x80000},
                      {obj::VHEIGHT, 4, 0},
                      {obj::VDEPTH, 4, 0},
                      {obj::AX, 4, 0},
                      {obj::AHEIGHT, 4, 0},
                      {obj::ADEPTH, 4, 0},
                      {obj::FACING, 1, k.facing},
                      {obj::DEPTH_BIAS, 2, 8},
                      {obj::SCALE, 2, 0x100},
                      {obj::LIFE, 2, 32},
                      {obj::BIT, 1, 9},
                      {obj::SAVED_SIDE, 1, 2},
                      {obj::PARENT, 4, A}});
    }
}

TEST(VsKindAD404, Mode27EndAndOtherFrames) {
    for (uint8_t end : {1, 0}) {
        SCOPED_TRACE((int)end);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        // With the end flag set, frame 1 would otherwise request a copy; the list holding STAND
        // alone shows that the end is tested first. Without the flag, frame 4 is past the throw
        // and must do nothing.
        put_fighter(f, end ? 1 : 4, 0);
        f.put8(A + act::ANIM_END, end);
        f.c.r[4] = A;
        f.run(vs::F_060AD78E);
        EXPECT_EQ(addrs(f), end ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
        if (end) {
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
        f.expect_ram_only({});
    }
}

}  // namespace
