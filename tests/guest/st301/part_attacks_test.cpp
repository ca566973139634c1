// The part objects' attack modes 1 to 3: the target search, the approach and the closeness by mode, the
// attack ticks (effects, projectiles, the child kept at the object, the ground object), the gauge drain
// and the end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// Runs one tick of the three attack entries on a part object at O and compares the calls made and
// the guest memory left behind. The object reaches its owner through the pointer at O + 8, gets
// its opponent from a stubbed search, and drains the gauge kept in the owner's record. Phase 0 is
// the approach and phase 1 the attack, whose mode timer selects what a tick spawns. Each table row
// builds a fresh attack_rig, so no state passes from one row to the next.
constexpr uint32_t O = 0x060C2000u, OWNER = 0x060C1000u, TARGET = 0x060C3000u, PB = 0x060C4000u,
                   NEW = 0x060C5000u, REQ = game::SPAWN_REQUEST;
using addrs = std::vector<uint32_t>;
const uint32_t EFFECT = game::F_060780CA, REST = st301::F_0609D8B6, ALLOC = k0::F_06009478,
               SOUND = k0::F_060082B4, ATTRS = game::F_0606F434;

// The stubs capture this, so the rig must not move once built. Everything starts as zero, and the
// constructor then sets the fields the tests rely on.
struct attack_rig {
    guest_fixture f{&st301_module};
    addrs log;
    uint32_t target = TARGET, alloc = NEW, handler = 0;
    attack_rig() {
        f.fill(O, O + 320, 0);
        f.fill(OWNER, OWNER + 440, 0);
        f.fill(TARGET, TARGET + 440, 0);
        f.fill(NEW, NEW + 320, 0);
        f.fill(PB, PB + 64, 0);
        f.put32(O + 8, OWNER);
        // The opponent's parameter block is left all zero, so nothing read from it shifts the
        // distances the rows are built on.
        f.put32(TARGET + act::PARAMS, PB);
        f.put32(O + act::X, 0x01000000);
        f.put32(O + act::HEIGHT, 0x00800000);
        f.put32(O + act::FLOOR, 0x00C00000);
        f.put32(TARGET + act::X, 0x01100000);
        f.put32(TARGET + act::HEIGHT, 0x00C00000);
        for (uint32_t o : {148u, 152u, 156u}) f.put32(O + o, 0x2000);
        f.put16(O + act::SCALE, 0x100);
        f.put16(OWNER + act::GAUGE, 5);
        f.put8(O + act::BIT, 3);
        st301_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The comparison is unsigned, so a negative argument would win over any positive one.
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] > c.r[5] ? c.r[4] : c.r[5]; });
        // Sine and cosine are constants whatever the angle, which makes the projectile's speeds
        // fixed numbers: 6144 is 24 times 256 and 3072 is 24 times 128.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0xFFFFFF00u; });  // sine -256
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x80; });         // cosine 128
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(ALLOC, [this](sh2_ctx &c) {
            log.push_back(ALLOC);
            handler = c.r[7];
            c.r[0] = alloc;
        });
        // The five block resets are stubbed but kept out of the log, so the rows' call lists leave
        // them out.
        for (uint32_t s : {EFFECT, REST, SOUND, ATTRS, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s, [this, s](sh2_ctx &) {
                if (s != game::F_0606CCFC && s != game::F_0606CD04 && s != game::F_0606CD3A &&
                    s != game::F_0606CD5C && s != game::F_0606CDB8)
                    log.push_back(s);
            });
    }
    void run(uint32_t entry) {
        f.c.r[4] = O;
        f.run(entry);
    }
};

TEST(St301PartAttack, ApproachAndCloseness) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t phase;
        bool target;
        uint32_t tx, ty;
        addrs calls;
        uint8_t phase_after;
        bool moved;
    };
    const uint32_t M1 = st301::F_0609DCFE, M2 = st301::F_0609E126, M3 = st301::F_0609E4A4;
    // clang-format off
    const std::vector<row> rows = {
        {"no opponent: mode 0", M1, 0, false, 0, 0, {REST}, 0, false},
        {"mode 1 within 128.0 everywhere", M1, 0, true, 0x01100000, 0x00C00000, {}, 1, true},
        {"mode 1 too far in height", M1, 0, true, 0x01100000, 0x01100000, {}, 0, true},
        {"mode 2 ignores the height", M2, 0, true, 0x01100000, 0x01100000, {}, 1, true},
        {"mode 2 too far in X", M2, 0, true, 0x01500000, 0x00C00000, {}, 0, true},
        {"mode 3 within 16.0", M3, 0, true, 0x01080000, 0x00C00000, {}, 1, true},
        {"mode 3 attacking stands still", M3, 1, true, 0x01080000, 0x00C00000, {}, 1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.target = w.target ? TARGET : 0;
        r.f.put8(O + act::PHASE, w.phase);
        // Facing starts at 1 so that the expected 0 must have been written by the run, in the row
        // without an opponent too.
        r.f.put8(O + act::FACING, 1);
        // A timer of 5 makes the reset visible: entering phase 1 has to bring it back to 0, since
        // the attack ticks count from there.
        r.f.put16(O + act::MODE_TIMER, 5);
        r.f.put32(O + act::VX, 0x10000);
        r.f.put32(TARGET + act::X, w.tx);
        r.f.put32(TARGET + act::HEIGHT, w.ty);
        r.run(w.entry);
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(r.f.get8(O + act::FACING), 0u);
        EXPECT_EQ(r.f.get8(O + act::PHASE), w.phase_after);
        if (w.phase_after == 1 && w.phase == 0) {
            EXPECT_EQ(r.f.get16(O + act::MODE_TIMER), 0u);
        }
        // One tick at speed 0x10000 carries X from 0x01000000 to 0x01010000. The tick that starts
        // the attack still moves; one already in the attack phase does not.
        if (w.target) {
            EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), w.moved ? "01010000" : "01000000");
        }
    }
}

// Each row plants a timer value in phase 1 and runs a single tick. The timer goes up by one except
// on the ending tick, where the stubbed rest setter leaves it as it was. The gauge drops from 5 to
// 4 even on that last tick, and a gauge of 0 stays 0 instead of going negative while the timer
// still advances.
TEST(St301PartAttack, AttackTicks) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t tick, gauge;
        uint32_t alloc;
        addrs calls;
        uint16_t tick_after;
        int16_t gauge_after;
    };
    const uint32_t M1 = st301::F_0609DCFE, M2 = st301::F_0609E126, M3 = st301::F_0609E4A4;
    // clang-format off
    const std::vector<row> rows = {
        {"mode 1 tick 32: an effect only", M1, 32, 5, NEW, {EFFECT}, 33, 4},
        {"mode 1 tick 36: a projectile", M1, 36, 5, NEW, {EFFECT, ALLOC, SOUND, ATTRS}, 37, 4},
        {"mode 1 tick 37: nothing launched", M1, 37, 5, NEW, {}, 38, 4},
        {"mode 1 no record: no sound", M1, 40, 5, 0, {EFFECT, ALLOC}, 41, 4},
        {"mode 1 past tick 288: mode 0", M1, 289, 5, NEW, {REST}, 289, 4},
        {"mode 1 with no gauge", M1, 33, 0, NEW, {}, 34, 0},
        {"mode 2 tick 32: the child", M2, 32, 5, NEW, {EFFECT, ALLOC, ATTRS}, 33, 4},
        {"mode 2 past tick 96", M2, 97, 5, NEW, {REST}, 97, 4},
        {"mode 3 tick 32: the ground object", M3, 32, 5, NEW, {EFFECT, ALLOC, ATTRS}, 33, 4},
        {"mode 3 past tick 64", M3, 65, 5, NEW, {REST}, 65, 4},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.alloc = w.alloc;
        r.f.put8(O + act::PHASE, 1);
        r.f.put16(O + act::MODE_TIMER, (uint16_t)w.tick);
        r.f.put16(OWNER + act::GAUGE, (uint16_t)w.gauge);
        r.f.put32(O + act::DEPTH, 0x00030000);
        // Mode 3 gets a record full of 0x5A, because the checks below expect zeros at + 176 and in
        // the facing, which a cleared record would pass without any write.
        if (w.entry == M3) r.f.fill(NEW, NEW + 320, 0x5A);
        r.run(w.entry);
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(r.f.get16(O + act::MODE_TIMER), w.tick_after);
        EXPECT_EQ((int16_t)r.f.get16(OWNER + act::GAUGE), w.gauge_after);
        // The request is shared by the modes and only its colour at + 50 tells them apart here. It
        // is read after the run, so it shows the last state written.
        if (!w.calls.empty() && w.calls[0] == EFFECT) {
            EXPECT_EQ(r.f.get8(REQ + 52), 11u);
            EXPECT_EQ(r.f.get16(REQ + 50), w.entry == M1 ? 0x1840u : w.entry == M2 ? 0x1850u : 0x1870u);
            EXPECT_EQ(r.f.get16(REQ + 42), 0x80u);
            EXPECT_EQ(r.f.get32(REQ + 4), 0x01000000u);
        }
        // Four calls single out the one row where a projectile was really made: the row with no
        // record stops after two, and modes 2 and 3 make three, without the sound.
        if (w.calls.size() == 4) {
            EXPECT_EQ(gt_hex(r.handler), "0607B5EA");
            EXPECT_EQ(r.f.get8(NEW + act::MOTION), 10u);
            EXPECT_EQ(r.f.get8(NEW + act::KIND), 1u);
            EXPECT_EQ(gt_hex(r.f.get32(NEW + act::VX)), gt_hex(0u - 6144u));
            EXPECT_EQ(gt_hex(r.f.get32(NEW + act::VHEIGHT)), gt_hex(0u - 3072u));
            EXPECT_EQ(r.f.get16(NEW + act::SCALE), 0x180u);
            EXPECT_EQ(r.f.get32(NEW + 8), 0u) << "no owner";
            EXPECT_EQ(r.f.get32(NEW + act::X), 0x01000000u);
            EXPECT_EQ(r.f.get32(NEW + act::DEPTH), 0x00030000u);
        }
        // The link runs both ways: the object stores the child at + 12 and the child stores the
        // object at + 8. Both have to be set for later ticks to keep the child in place.
        if (w.entry == M2 && w.tick == 32) {
            EXPECT_EQ(gt_hex(r.handler), "0607E040");
            EXPECT_EQ(r.f.get32(O + 12), NEW);
            EXPECT_EQ(r.f.get32(NEW + act::X), r.f.get32(O + act::X)) << "kept at the part object";
            EXPECT_EQ(r.f.get16(NEW + 176), 512u);
            EXPECT_EQ(r.f.get16(NEW + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get32(NEW + 8), O);
        }
        if (w.entry == M3 && w.tick == 32) {
            EXPECT_EQ(gt_hex(r.handler), "0607D306");
            EXPECT_EQ(gt_hex(r.f.get32(NEW + act::HEIGHT)), "00C00000") << "on the part object's floor";
            EXPECT_EQ(r.f.get16(NEW + act::MODE_TIMER), 32u);
            EXPECT_EQ(r.f.get16(NEW + 176), 0u);
            EXPECT_EQ(r.f.get8(NEW + act::FACING), 0u);
        }
    }
}

// Tick 40 spawns no new child, so what happens to the pointer at O + 12 depends on the state of
// the child already there. With state 2 the pointer is cleared, yet the child still receives the
// object's position on that same tick.
TEST(St301PartAttack, ChildKeptUntilItEnds) {
    struct row {
        const char *name;
        uint16_t child_state;
        uint32_t alloc;
        bool kept;
    };
    for (const row &w : std::vector<row>{{"running: kept and moved", 1, NEW, true},
                                         {"ending: cleared, moved once more", 2, NEW, false}}) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.f.put8(O + act::PHASE, 1);
        r.f.put16(O + act::MODE_TIMER, 40);
        r.f.put32(O + 12, NEW);
        r.f.put16(NEW + act::STATE, w.child_state);
        r.run(st301::F_0609E126);
        EXPECT_EQ(r.f.get32(O + 12), w.kept ? NEW : 0u);
        // The child starts at 0, so these values can only have been copied from the object.
        EXPECT_EQ(r.f.get32(NEW + act::X), 0x01000000u);
        EXPECT_EQ(r.f.get32(NEW + act::HEIGHT), 0x00800000u);
    }
    attack_rig r;
    r.alloc = 0;
    r.f.put8(O + act::PHASE, 1);
    r.f.put16(O + act::MODE_TIMER, 32);
    // A junk pointer is planted to prove that the failed allocation overwrites it; if it stayed, a
    // later tick would treat it as a live child.
    r.f.put32(O + 12, 0x12345678);
    r.run(st301::F_0609E126);
    EXPECT_EQ(r.f.get32(O + 12), 0u) << "a failed child is stored as 0";
    EXPECT_EQ(r.log, (addrs{EFFECT, ALLOC}));
}

}  // namespace
