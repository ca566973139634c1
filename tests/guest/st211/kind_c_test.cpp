// Kind C's checks, ground and air attacks, request check, motion and reaction steps and setters (its
// movement handler's rules are tested with kind A's).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the module's routines on one record at this address, with the routines they call replaced
// by stubs. Each case takes a fresh fixture, fills the record with a known byte, sets the fields
// that matter, passes the record's address in R4 and runs one entry. The results are then read
// from the recorded calls, R0 and the record itself, so a case never depends on what an earlier
// one left behind.
constexpr uint32_t A = 0x060C1000u;
// Slot n's byte lies at COMMANDS + 4n + 2: slot 1 at +6, slot 4 at +18, slot 11 at +46.
constexpr uint32_t SLOT1 = act::COMMANDS + 6, SLOT2 = act::COMMANDS + 10, SLOT3 = act::COMMANDS + 14,
                   SLOT4 = act::COMMANDS + 18, SLOT11 = act::COMMANDS + 46;

// Keeps the order of the calls, so comparing the result with a list checks sequence and count as
// well as the targets.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St211KindC, ChecksByFlag) {
    const uint32_t MOVE = st211::F_0609C0D4, GROUND = st211::F_0609C276, AIR = st211::F_0609C3BE;
    struct row {
        const char *name;
        uint8_t flags, reaction;
        // The handler whose stub reports success; 0 matches none of them, so they all report
        // failure.
        uint32_t succeeds;
        std::vector<uint32_t> calls;
    };
    // 0x0B is 0x01, 0x02 and 0x08, one bit for each of the three handlers; 0x14 is 0x04 and 0x10,
    // the bits between and above them.
    const row rows[] = {
        {"every flag", 0x0B, 0, 0, {MOVE, GROUND, AIR}},
        {"a started ground attack ends them", 0x0B, 0, GROUND, {MOVE, GROUND}},
        {"0x04 and 0x10 select nothing", 0x14, 0, 0, {}},
        {"a pending reaction", 0x0B, 1, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // Failure is 0x100, not 0: its low byte is zero but the whole register is not. The first
        // row reaches all three handlers only if the routine tests the low byte alone. h is
        // captured by value because it changes with each turn of the loop.
        for (uint32_t h : {MOVE, GROUND, AIR})
            f.stub(h, [&w, h](sh2_ctx &c) { c.r[0] = h == w.succeeds ? 1u : 0x100u; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(st211::F_0609C06A);
        EXPECT_EQ(addrs(f), w.calls);
    }
}

TEST(St211KindC, Attacks) {
    using namespace game;
    const uint32_t G = st211::F_0609C276, AIR = st211::F_0609C3BE, REQ = 0x0609C454u;
    const uint32_t DASH = st211::F_0609C4EC, HOP = st211::F_0609C550;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed;
        std::vector<uint32_t> slots;
        // 0 means that nothing may start, and R0 must then be 0.
        uint32_t started;
        // -1 means that the facing byte must keep its initial 7.
        int facing;
        std::vector<uint32_t> cleared;
        bool box = false;
    };
    // Several rows set competing inputs to fix the priority. Slot 2 wins over slot 3 and over
    // buttons 5; held 0x0060 counts as down although 0x0040 is also set; in the air, 5 picks
    // 0x01's attack before 0x04's. While dashing (action 23), slot 2 is passed over and left set,
    // and slot 4 is taken.
    const row rows[] = {
        {"slot 2: facing 0, action 23", G, 16, 0, 5, {SLOT2, SLOT3}, DASH, 0, {SLOT2}},
        {"slot 3: facing 1", G, 16, 0, 0, {SLOT3}, DASH, 1, {SLOT3}},
        {"dashing: slot 4's hop", G, 23, 0, 0, {SLOT2, SLOT4}, HOP, -1, {SLOT4}},
        {"hopping: slot 4 waits", G, 24, 0, 0, {SLOT4}, 0, -1, {}},
        {"one direction, 0x01: 162", G, 16, 0x0080, 1, {}, F_0606AF70, -1, {}},
        {"one direction, 0x04: 160 and its box", G, 16, 0x0040, 4, {}, F_0606AF0C, -1, {}, true},
        {"down, 0x01: 170", G, 16, 0x0020, 1, {}, F_0606B058, -1, {}},
        {"down, 0x04: 168", G, 16, 0x0060, 4, {}, F_0606AFD4, -1, {}},
        {"no direction, 0x04: 160 without the box", G, 16, 0x0000, 4, {}, F_0606AF0C, -1, {}},
        {"up, 0x01: 162", G, 16, 0x0010, 1, {}, F_0606AF70, -1, {}},
        {"no button", G, 16, 0x0080, 2, {}, 0, -1, {}},
        {"air, down, 0x01: 178", AIR, 16, 0x0020, 1, {}, F_0606B100, -1, {}},
        {"air, 0x01: 178", AIR, 16, 0, 5, {}, F_0606B100, -1, {}},
        {"air, down, 0x04: 177", AIR, 16, 0x0020, 4, {}, F_0606B0DE, -1, {}},
        {"air, 0x04: 176", AIR, 16, 0, 4, {}, F_0606B0BC, -1, {}},
        {"air, nothing", AIR, 16, 0, 2, {}, 0, -1, {}},
        {"request, slot 1: action 46", REQ, 16, 0, 0, {SLOT1, SLOT11}, F_0606C55E, -1, {SLOT1}},
        {"request, slot 11: action 218", REQ, 16, 0, 0, {SLOT11}, F_06081174, -1, {SLOT11}},
        {"request, none", REQ, 16, 0, 0, {}, 0, -1, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // Every possible start is stubbed in every row, so a wrong choice shows up as a different
        // address in the call list.
        for (uint32_t a : {F_0606AF0C, F_0606AF70, F_0606B058, F_0606AFD4, F_0606B100, F_0606B0DE, F_0606B0BC,
                           F_0606E0E0, F_0606C55E, F_06081174, DASH, HOP})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // A nonzero pattern lets the rows without a box prove that the request was left unwritten.
        f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0xA5);
        f.put8(A + act::ACTION, w.action);
        // 7 is neither of the facings a dash sets, so a write of 0 or 1 is always visible.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t k : w.slots) f.put8(A + k, 1);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
        // The attack starts first and the box call follows it, which is why the box's registers
        // are read from the second call below.
        std::vector<uint32_t> want;
        if (w.started) want.push_back(w.started);
        if (w.box) want.push_back(F_0606E0E0);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        // A slot that was set but not taken must still be 1: in the first row slot 2 is used up
        // and slot 3 stays.
        for (uint32_t k : w.slots) {
            const bool cleared = std::find(w.cleared.begin(), w.cleared.end(), k) != w.cleared.end();
            EXPECT_EQ(f.get8(A + k), cleared ? 0u : 1u) << k;
        }
        if (w.box) {
            // The comparison starts at +4, so the request's first four bytes are not checked. Read
            // as a big-endian halfword, 0xFF 0xF8 is -8.
            const std::vector<uint8_t> box{0xB8, 0x1A, 0, 8, 0xFF, 0xF8, 0, 0, 0, 24,
                                           0,    8,    0, 8, 0,    32,   0, 0, 0, 0};
            EXPECT_EQ(f.get_bytes(BOX_REQUEST + 4, 20), box);
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX_REQUEST));
        } else {
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 0xA5u);
        }
    }
}

TEST(St211KindC, MotionReactionAndSetters) {
    // The motion step, the checks again only when the flag is exactly 1.
    for (uint8_t rerun : {0, 1, 2}) {
        guest_fixture f{&st211_module};
        f.stub(game::F_0606943C);
        f.stub(st211::F_0609C06A);
        f.fill(A, A + 440, 0);
        f.put8(A + act::RERUN, rerun);
        f.c.r[4] = A;
        f.run(st211::F_0609C0AC);
        EXPECT_EQ(f.calls.size(), rerun == 1 ? 2u : 1u);
        EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
    }
    // The reaction step: the counter, then the landing or GAME.BIN's reactions.
    for (uint8_t reaction : {0, 184}) {
        guest_fixture f{&st211_module};
        for (uint32_t a : {game::F_0606B144, st211::F_0609C036, game::F_06069540}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 98);
        f.put32(A + act::AX, 0xFFFFFFFFu);
        f.put16(A + act::PRESSED, 4);
        f.put8(A + act::REACTION, reaction);
        f.c.r[4] = A;
        f.run(st211::F_0609C49A);
        EXPECT_EQ(addrs(f),
                  (std::vector<uint32_t>{game::F_0606B144, reaction ? st211::F_0609C036 : game::F_06069540}));
    }
    // The setters: the accelerations and (action 24) the carried speed kept.
    struct row {
        uint32_t entry;
        uint8_t action, mode, crouch;
        uint32_t vx, carry;
        bool on_floor;
    };
    // 184 is the action the landing setter writes. As a signed value 0xFFFD0000 is -0x30000,
    // against the dash's positive 0x00040000.
    const row rows[] = {{st211::F_0609C036, 184, 2, 0, 0, 0, true},
                        {st211::F_0609C4EC, 23, 20, 0, 0x00040000, 0, false},
                        {st211::F_0609C550, 24, 19, 1, 0xFFFD0000, 0x11111111, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st211_module};
        f.stub(game::F_0606C5F0);
        // Stands in for the motion clear by zeroing the words from VX through MOTION_WORD, so a
        // setter that calls it leaves a visible trace.
        f.stub(game::F_0606C612, [&f](sh2_ctx &c) {
            for (uint32_t k = act::VX; k <= act::MOTION_WORD; k += 4) f.put32(c.r[4] + k, 0);
        });
        // A word that no one writes reads 0x11111111. The hop's carry must still hold it, while
        // the dash's carry of 0 has to be written by the setter, since no clear runs there.
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, 0x00500000);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        // Only the landing copies the floor's value into the height; the other two leave the fill
        // in place.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.on_floor ? "00500000" : "11111111");
        // The landing's speeds and number of calls are not checked; the rest applies to the dash
        // and the hop.
        if (w.on_floor) continue;
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        EXPECT_EQ(f.get32(A + act::AX), 0x11111111u) << "no motion clear";
        EXPECT_EQ(f.calls.size(), 1u);
    }
}

}  // namespace
